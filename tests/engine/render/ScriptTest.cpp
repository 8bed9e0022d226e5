/*
 * Tests parseScript(), which turns script text into a list of commands or an error with its line
 * number. Tables hold the accepted and rejected lines, and one more test fixes how comments, blank
 * lines and line endings affect the numbering. No command is carried out here; only the parsed
 * fields are compared.
 */
#include "engine/platform/Script.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// One accepted line and what it must parse to. Fields a command does not use are expected to be 0
// or empty, so a value put in the wrong field also fails.
struct GoodLine {
    const char* line;
    Kind kind;
    double number;
    float x, y;
    const char* text;
};

TEST(Script, ParsesEveryCommand)
{
    // Bare text runs to the end of the line with its inner spaces, while quotes also keep the
    // outer ones. Inside quotes a backslash escapes a quote or another backslash. A shake without
    // a number means 1, and blanks around a whole command are ignored.
    const GoodLine cases[] = {
        {"wait 500", Kind::Wait, 500, 0, 0, ""},
        {"wait 12.5", Kind::Wait, 12.5, 0, 0, ""},
        {"frames 30", Kind::Frames, 30, 0, 0, ""},
        {"tap 320 576", Kind::Tap, 0, 320, 576, ""},
        {"tap -4.5 10", Kind::Tap, 0, -4.5f, 10, ""},
        {"tap @statsButtonTouch", Kind::TapName, 0, 0, 0, "statsButtonTouch"},
        {"tap \"Start game\"", Kind::TapText, 0, 0, 0, "Start game"},
        {"tap \"say \\\"hi\\\" \\\\ now\"", Kind::TapText, 0, 0, 0, "say \"hi\" \\ now"},
        {"down 1 2", Kind::Down, 0, 1, 2, ""},
        {"move 3 4", Kind::Move, 0, 3, 4, ""},
        {"up 5 6", Kind::Up, 0, 5, 6, ""},
        {"shake 3", Kind::Shake, 3, 0, 0, ""},
        {"shake", Kind::Shake, 1, 0, 0, ""},
        {"key back", Kind::Key, 0, 0, 0, "back"},
        {"alert 2", Kind::Alert, 2, 0, 0, ""},
        {"text Hello there", Kind::Text, 0, 0, 0, "Hello there"},
        {"text \"  padded \"", Kind::Text, 0, 0, 0, "  padded "},
        {"suspend", Kind::Suspend, 0, 0, 0, ""},
        {"resume", Kind::Resume, 0, 0, 0, ""},
        {"screenshot out/home.png", Kind::Screenshot, 0, 0, 0, "out/home.png"},
        {"dump \"with space.json\"", Kind::Dump, 0, 0, 0, "with space.json"},
        {"   tap 1 1   ", Kind::Tap, 0, 1, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ScriptParse p = parseScript(c.line);
        // Without commands, the access to commands[0] below would be out of range, so both checks
        // have to stop the test.
        ASSERT_TRUE(p.ok()) << p.error;
        ASSERT_EQ(p.commands.size(), 1u);
        const ScriptCommand& cmd = p.commands[0];
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_DOUBLE_EQ(cmd.number, c.number);
        EXPECT_FLOAT_EQ(cmd.x, c.x);
        EXPECT_FLOAT_EQ(cmd.y, c.y);
        EXPECT_EQ(cmd.text, c.text);
        EXPECT_EQ(cmd.line, 1);
    }
}

TEST(Script, SkipsCommentsAndBlankLinesKeepingLineNumbers)
{
    const ScriptParse p = parseScript("# start\n\n  # indented comment\r\nwait 100\r\n\ntap 1 2\n");
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.commands.size(), 2u);
    EXPECT_EQ(p.commands[0].line, 4);
    EXPECT_EQ(p.commands[1].line, 6);
}

TEST(Script, ReportsTheFirstMalformedLine)
{
    // Each entry breaks one rule: an unknown command, a wrong number of values, a value out of
    // range or badly formed quotes.
    const char* bad[] = {
        "jump 3",                      // unknown command
        "wait",                        // missing value
        "wait -5",                     // negative time
        "wait soon",                   // not a number
        "frames 2.5",                  // frames are whole
        "frames 99999999999999999999", // out of range
        "shake 5000000000",            // more than an int
        "wait 1e300",                  // longer than any run
        "tap 1",                       // one coordinate
        "tap 1 2 3",                   // three
        "tap x 2",                     // not a number
        "tap @",                       // no name
        "tap @two names",              // a name has no spaces
        "tap \"open",                  // unterminated string
        "tap \"a\" b",                 // junk after the string
        "tap \"bad \\q\"",             // unknown escape
        "shake 0",                     // at least one jolt
        "key",                         // no key name
        "alert 0",                     // buttons count from 1
        "alert one",                   // not a number
        "text",                        // nothing to type
        "suspend now",                 // takes nothing
        "screenshot",                  // no file
        "dump \"\"",                   // empty file name
    };
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        // The bad line is always the third, after a valid command and a comment. The valid line
        // after it must not hide the error or move its line number.
        const std::string source = std::string("wait 10\n# fine so far\n") + line + "\ntap 1 1\n";
        const ScriptParse p = parseScript(source);
        EXPECT_FALSE(p.ok());
        EXPECT_EQ(p.errorLine, 3);
        // The message must say something, but its wording is left open, so it can change without
        // touching this test.
        EXPECT_FALSE(p.error.empty());
    }
}

} // namespace
} // namespace engine
