/*
 * Parses driver command lines together with a made-up environment and checks the options, warnings
 * and error text that come back. The parse() helper wraps a plain map as the environment lookup,
 * so the real environment plays no part in these parses. Options from a good parse go on through
 * engineConfigFor, which turns them into the engine's settings. Problems are reported as text in
 * the result, so a test looks at error before it trusts the options.
 */
#include "engine/platform/DriverOptions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>

namespace engine {
namespace {

// The map is moved into the returned function, which therefore owns its data and can outlive the
// caller's map. A name that is not in it reads as an empty string, so callers cannot tell unset
// from blank.
EnvLookup envOf(std::map<std::string, std::string> vars)
{
    return [vars = std::move(vars)](const std::string& name) {
        const auto it = vars.find(name);
        return it == vars.end() ? std::string() : it->second;
    };
}

// With env left out, the parse sees no variables at all.
DriverOptionsResult parse(std::vector<std::string> args, std::map<std::string, std::string> env = {})
{
    return parseDriverOptions(args, envOf(std::move(env)));
}

TEST(DriverOptions, ReadsTheHeadlessCommandLine)
{
    const auto tmp = std::filesystem::temp_directory_path();
    // Mixes both spellings of a value, as the next argument and after an equals sign. The assets
    // folder has to exist, so the temporary directory stands in for it.
    const auto r = parse({"--headless",
                          "--frames",
                          "5",
                          "--docs",
                          (tmp / "korvex-docs-x").string(),
                          "--assets",
                          tmp.string(),
                          "--platform=Android",
                          "--clock",
                          "1700000000",
                          "--device-id",
                          "abc-1",
                          "--screen",
                          "720x1280",
                          "--script",
                          "s.txt",
                          "--screenshot",
                          "s.png",
                          "--dump-scene",
                          "d.json"});
    // Stops here with the parser's own message, since checks on half-filled options would just add
    // noise.
    ASSERT_TRUE(r.error.empty()) << r.error;
    const DriverOptions& o = r.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.platform, "Android");
    EXPECT_EQ(o.clock, 1700000000);
    EXPECT_EQ(o.deviceId, "abc-1");
    EXPECT_EQ(o.screenWidth, 720);
    EXPECT_EQ(o.screenHeight, 1280);
    EXPECT_EQ(o.script, "s.txt");

    // Checks the second step, from options to engine settings, where a field could be dropped
    // although it was parsed correctly.
    const EngineConfig c = engineConfigFor(o);
    EXPECT_EQ(c.platformName, "Android");
    EXPECT_EQ(c.screenWidth, 720);
    EXPECT_EQ(c.clockEpoch, 1700000000);
    EXPECT_EQ(c.deviceId, "abc-1");
    // No argument asked for this: a headless run echoes the console by itself.
    EXPECT_TRUE(c.echoConsole);
}

TEST(DriverOptions, EnvironmentFillsInAndCommandLineWins)
{
    const auto tmp = std::filesystem::temp_directory_path().string();
    const std::map<std::string, std::string> env = {
        {"KORVEX_DOCS", tmp + "/env-docs"}, {"KORVEX_ASSETS", tmp}, {"KORVEX_PLATFORM", "iPhone OS"}};

    // With just --headless given, the three values can come from nowhere but the map.
    const auto fromEnv = parse({"--headless"}, env);
    ASSERT_TRUE(fromEnv.error.empty()) << fromEnv.error;
    EXPECT_EQ(fromEnv.options.docs, tmp + "/env-docs");
    EXPECT_EQ(fromEnv.options.assets, tmp);
    EXPECT_EQ(fromEnv.options.platform, "iPhone OS");

    // Same environment as before, so the command line has to beat a variable that is present, in
    // both spellings of the options.
    const auto overridden = parse({"--headless", "--platform", "Android", "--docs", tmp + "/cli"}, env);
    ASSERT_TRUE(overridden.error.empty()) << overridden.error;
    EXPECT_EQ(overridden.options.platform, "Android");
    EXPECT_EQ(overridden.options.docs, tmp + "/cli");

    const auto fonts = parse({"--headless"}, {{"KORVEX_PIXEL_FONT", "/fonts/pixel.ttf"}});
    EXPECT_EQ(engineConfigFor(fonts.options).pixelFontPath, "/fonts/pixel.ttf");
    EXPECT_EQ(engineConfigFor(fonts.options).systemFontPath, ""); // the installed one

    // A stale environment folder warns; it does not stop the game.
    const auto stale = parse({"--headless"}, {{"KORVEX_ASSETS", tmp + "/no-such-folder-here"}});
    // A missing assets folder named on the command line is an error, as the table in the next test
    // shows; from the environment it is a single warning.
    EXPECT_TRUE(stale.error.empty());
    EXPECT_EQ(stale.options.warnings.size(), 1u);
}

TEST(DriverOptions, RejectsWrongValuesWithAMessage)
{
    const auto tmp = std::filesystem::temp_directory_path().string();
    // Grouped by cause: a missing value, numbers out of range or not numeric, malformed sizes,
    // unusable folders, unknown options, a value given to a plain switch, and options that belong
    // to the other mode. Apart from the first and the unknown one, the entries name a mode where
    // needed, so the error comes from the value under test.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"},
        {"--headless", "--frames", "-1"},
        {"--headless", "--frames", "ten"},
        {"--headless", "--clock", "yesterday"},
        {"--headless", "--screen", "1080"},
        {"--headless", "--screen", "0x100"},
        {"--headless", "--screen", "100x99999"},
        {"--window", "axb"},
        {"--headless", "--device-id", ""},
        {"--headless", "--platform", ""},
        {"--headless", "--assets", tmp + "/no-such-folder-here"},
        {"--headless", "--docs", "/etc/hostname"},
        {"--bogus"},
        {"--headless=yes"},
        {"--script", "s.txt"},   // headless only
        {"--screen", "100x100"}, // the desktop uses --window
        {"--headless", "--window", "100x100"},
    };
    for (const auto& args : bad) {
        std::string joined;
        for (const auto& a : args)
            joined += a + " ";
        // Names the failing command line in the report; the trace lasts until the end of this pass
        // of the loop.
        SCOPED_TRACE(joined);
        EXPECT_FALSE(parse(args).error.empty());
    }
}

TEST(DriverOptions, HelpStopsParsing)
{
    // The unknown option would be an error by itself, so a clean result shows that nothing after
    // --help was looked at.
    const auto r = parse({"--help", "--bogus"});
    EXPECT_TRUE(r.error.empty());
    EXPECT_TRUE(r.options.help);
    EXPECT_NE(driverUsage("korvex").find("--dump-scene"), std::string::npos);
}

} // namespace
} // namespace engine
