/*
 * Measures and wraps text with the installed fonts, then with a path that does not exist. Fonts
 * loads faces on request and reports trouble to the Console it was given, so the tests read the
 * console's lines to learn whether loading went well. Expected sizes are ratios and bounds, not
 * exact pixels, because the installed faces decide the real numbers.
 */
#include "engine/render/Fonts.hpp"

#include "engine/platform/Console.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Fonts, MeasuresTheInstalledFaces)
{
    Console console;
    Fonts fonts(Fonts::defaultPaths(), console);
    for (const char* face : {font::pixel, font::system, font::systemBold}) {
        SCOPED_TRACE(face);
        ASSERT_NE(fonts.font(face, 24), nullptr);
        const TextMetrics one = fonts.measure(face, 24, "Korvex", 0);
        const TextMetrics two = fonts.measure(face, 24, "Korvex Korvex", 0);
        EXPECT_GT(one.width, 0);
        // Two copies and a space should come to a little over twice the width; 1.8 leaves room for
        // rounding and spacing.
        EXPECT_GT(two.width, one.width * 1.8f);
        EXPECT_NEAR(one.height, two.height, 0.01f);
        // Fractional sizes scale the measure rather than snapping it.
        EXPECT_NEAR(fonts.measure(face, 48, "Korvex", 0).width, one.width * 2, one.width * 0.15f);
    }
    // No face needed a fallback, or the console would hold a message about it.
    EXPECT_TRUE(console.lines().empty());
}

TEST(Fonts, WrapsWithinTheWidthAndKeepsNewlines)
{
    Console console;
    Fonts fonts(Fonts::defaultPaths(), console);
    const std::string text = "The quick brown fox jumps over the lazy dog\nagain";
    const auto lines = fonts.wrap(font::system, 24, text, 200);
    // The newline alone gives two lines, so a third shows that the first sentence was wrapped as
    // well.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "again");
    for (const auto& l : lines) {
        EXPECT_LE(fonts.measure(font::system, 24, l, 0).width, 200.0f) << l;
        EXPECT_TRUE(l.empty() || l.back() != ' ') << "trailing space in [" << l << "]";
    }
    const TextMetrics m = fonts.measure(font::system, 24, text, 200);
    EXPECT_LE(m.width, 200.0f);
    // At least three lines stacked must be taller than two and a half single ones, which shows
    // that measure() wraps by the same width.
    EXPECT_GT(m.height, 2.5f * fonts.measure(font::system, 24, "x", 0).height);

    // Text without spaces (Japanese) breaks between characters; a long word likewise.
    for (const std::string s : {"日本語のテキストはスペースなしで折り返す", "Supercalifragilisticexpialidocious"}) {
        const auto broken = fonts.wrap(font::pixel, 16, s, 60);
        EXPECT_GT(broken.size(), 1u);
        std::string joined;
        for (const auto& l : broken)
            joined += l;
        // Joining the pieces gives back the input, so breaking inside a word neither drops
        // characters nor adds hyphens.
        EXPECT_EQ(joined, s);
    }
}

TEST(Fonts, AMissingFontIsReportedOnceAndEstimated)
{
    Console console;
    Fonts fonts({.pixel = "/nonexistent/font.otf", .system = "", .systemBold = ""}, console);
    const TextMetrics a = fonts.measure(font::pixel, 20, "abcd", 0);
    // A second size of the same face must not bring a second report, which the count of 1 below
    // checks.
    fonts.measure(font::pixel, 30, "abcd", 0);
    // Layout can go on without the font, because the estimate is still larger than zero.
    EXPECT_GT(a.width, 0);
    EXPECT_GT(a.height, 0);
    EXPECT_EQ(std::count_if(console.lines().begin(), console.lines().end(),
                            [](const std::string& l) { return l.find("/nonexistent/font.otf") != std::string::npos; }),
              1);
    // An empty path means the installed default.
    EXPECT_NE(fonts.font(font::system, 20), nullptr);
}

} // namespace
} // namespace engine
