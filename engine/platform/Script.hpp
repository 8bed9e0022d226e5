#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One line of a headless driver script.
struct ScriptCommand {
    enum class Kind {
        Wait,    // number: ms of game time
        Frames,  // number: frames
        Tap,     // x, y
        TapName, // text: object name
        TapText, // text: the exact text shown
        Down,    // x, y
        Move,    // x, y
        Up,      // x, y
        Shake,   // number: jolts
        Key,     // text: key name ("back")
        Alert,   // number: button, from 1
        Text,    // text: typed into the focused field
        Suspend,
        Resume,
        Screenshot, // text: file
        Dump,       // text: file
    };
    Kind kind = Kind::Frames;
    int line = 0;
    double number = 0.0;
    float x = 0.0f;
    float y = 0.0f;
    std::string text;
};

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    int errorLine = 0; // 1-based line of the first malformed line
    std::string error;
    [[nodiscard]] bool ok() const { return error.empty(); }
};

// One command a line; blank lines and lines starting with '#' are skipped. Strings may
// be given in double quotes with \" \\ \n escapes. Stops at the first malformed line.
ScriptParse parseScript(std::string_view source);

} // namespace engine
