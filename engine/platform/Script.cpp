/*
 * Turns script text into typed commands, or into the first error with its line number. parseScript
 * cuts the source into lines and passes each meaningful one to parseLine, which looks up the verb
 * and checks the arguments for its kind. The pieces are views into the source and are copied into
 * strings when stored, so the source need only outlive the call. Helpers report errors as strings.
 * Commands before a malformed line stay in the result, so callers must check ok() before using
 * them.
 */
#include "engine/platform/Script.hpp"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace engine {

namespace {

using Kind = ScriptCommand::Kind;

// Bounds that keep counts in range of the driver's integers (and runs finite).
constexpr long long maxCount = 1'000'000'000;
constexpr double maxWaitMs = 1e12;

std::string_view trim(std::string_view s)
{
    // Including the carriage return lets files with CRLF line endings parse like any other.
    const auto b = s.find_first_not_of(" \t\r");
    // Without this exit an all-blank string would pass npos to substr, which throws.
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::optional<double> number(std::string_view s)
{
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole word must be used up, so "12px" fails. from_chars also accepts "inf" and "nan",
    // which the last test turns away.
    if (ec != std::errc() || ptr != s.data() + s.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<long long> whole(std::string_view s)
{
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "2.5" and "1e3" stop before the end and fail here, and a value too large for long long sets
    // ec.
    if (ec != std::errc() || ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::vector<std::string_view> words(std::string_view s)
{
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
            ++i;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ' && s[j] != '\t')
            ++j;
        // Trailing blanks leave j equal to i at the end of the input; the test keeps an empty word
        // out.
        if (j > i)
            out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// A double-quoted string taking the whole argument, or nullopt with `error` set.
std::optional<std::string> quoted(std::string_view s, std::string& error)
{
    if (s.size() < 2 || s.front() != '"') {
        error = "expected a string in double quotes";
        return std::nullopt;
    }
    std::string out;
    for (std::size_t i = 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            // The closing quote must be the last character, so "a" b is refused.
            if (i + 1 != s.size()) {
                error = "unexpected characters after the closing quote";
                return std::nullopt;
            }
            return out;
        }
        // Consuming the next character here keeps an escaped quote from ending the string. A
        // backslash at the very end has nothing to escape, so it is copied and the loop ends with
        // the missing quote error.
        if (c == '\\' && i + 1 < s.size()) {
            const char n = s[++i];
            if (n == 'n') {
                out += '\n';
            } else if (n == '"' || n == '\\') {
                out += n;
            } else {
                error = std::string("unknown escape \\") + n;
                return std::nullopt;
            }
        } else {
            out += c;
        }
    }
    error = "missing closing quote";
    return std::nullopt;
}

// A string argument: quoted, or the rest of the line as it stands.
std::optional<std::string> stringArg(std::string_view rest, std::string& error)
{
    if (rest.empty()) {
        error = "expected a value";
        return std::nullopt;
    }
    if (rest.front() == '"')
        return quoted(rest, error);
    // Unquoted text is taken literally: inner spaces stay and backslashes are not escapes.
    return std::string(rest);
}

// Parses one non-blank, non-comment line into `cmd`; returns an error or "".
std::string parseLine(std::string_view line, ScriptCommand& cmd)
{
    const auto space = line.find_first_of(" \t");
    const std::string_view verb = line.substr(0, space);
    // A verb alone leaves space at npos; substr would throw on that, hence the separate case.
    const std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
    const auto args = words(rest);
    std::string error;

    // Built once and kept. The keys are views of string literals, which live as long as the
    // program. TapName and TapText have no verb of their own, since "tap" chooses them from its
    // argument.
    static const std::map<std::string_view, Kind> verbs = {
        {"wait", Kind::Wait},
        {"frames", Kind::Frames},
        {"tap", Kind::Tap},
        {"down", Kind::Down},
        {"move", Kind::Move},
        {"up", Kind::Up},
        {"shake", Kind::Shake},
        {"key", Kind::Key},
        {"alert", Kind::Alert},
        {"text", Kind::Text},
        {"suspend", Kind::Suspend},
        {"resume", Kind::Resume},
        {"screenshot", Kind::Screenshot},
        {"dump", Kind::Dump},
    };
    const auto it = verbs.find(verb);
    if (it == verbs.end())
        return "unknown command \"" + std::string(verb) + "\"";
    cmd.kind = it->second;

    // Returns an error or an empty string, and sets the coordinates only once both words have
    // parsed.
    auto point = [&]() -> std::string {
        if (args.size() != 2)
            return std::string(verb) + " expects X Y";
        const auto x = number(args[0]), y = number(args[1]);
        if (!x || !y)
            return std::string(verb) + ": X and Y must be numbers";
        cmd.x = static_cast<float>(*x);
        cmd.y = static_cast<float>(*y);
        return {};
    };
    // The minimum depends on the verb: "frames 0" passes, while "alert 0" fails. Values up to
    // maxCount fit a double exactly, so storing them in number loses nothing.
    auto count = [&](long long min, const char* what) -> std::string {
        if (args.size() != 1)
            return std::string(verb) + " expects " + what;
        const auto n = whole(args[0]);
        if (!n || *n < min || *n > maxCount)
            return std::string(verb) + ": " + what + " must be a whole number from " + std::to_string(min) + " to " +
                   std::to_string(maxCount);
        cmd.number = static_cast<double>(*n);
        return {};
    };

    switch (cmd.kind) {
    case Kind::Wait: {
        if (args.size() != 1)
            return "wait expects MS";
        const auto ms = number(args[0]);
        if (!ms || *ms < 0.0 || *ms > maxWaitMs)
            return "wait: MS must be a number from 0 to " + std::to_string(static_cast<long long>(maxWaitMs));
        cmd.number = *ms;
        return {};
    }
    case Kind::Frames:
        return count(0, "N");
    case Kind::Alert:
        return count(1, "a button number");
    case Kind::Shake:
        // A bare "shake" means one jolt.
        if (args.empty()) {
            cmd.number = 1.0;
            return {};
        }
        return count(1, "N");
    case Kind::Tap:
        // "tap @play" becomes TapName with the text "play". Blanks after the @ are trimmed, but a
        // name with a blank inside is refused, so such an object cannot be tapped by name.
        if (!rest.empty() && rest.front() == '@') {
            cmd.kind = Kind::TapName;
            cmd.text = std::string(trim(rest.substr(1)));
            if (cmd.text.empty() || cmd.text.find_first_of(" \t") != std::string::npos)
                return "tap @NAME: expected one name";
            return {};
        }
        // "tap "New game"" becomes TapText. The quotes are required here, as an unquoted argument
        // is read as coordinates.
        if (!rest.empty() && rest.front() == '"') {
            cmd.kind = Kind::TapText;
            auto s = quoted(rest, error);
            if (!s)
                return "tap: " + error;
            cmd.text = *s;
            return {};
        }
        return point();
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        return point();
    case Kind::Key:
        if (args.size() != 1)
            return "key expects a key name (back)";
        // Any single word passes; the name itself is not checked at this stage.
        cmd.text = std::string(args[0]);
        return {};
    case Kind::Text:
    case Kind::Screenshot:
    case Kind::Dump: {
        auto s = stringArg(rest, error);
        if (!s)
            return std::string(verb) + ": " + error;
        // An argument of "" gets past stringArg as an empty string. That is allowed for typed text
        // but not for a file name.
        if (cmd.kind != Kind::Text && s->empty())
            return std::string(verb) + ": expected a file name";
        cmd.text = *s;
        return {};
    }
    case Kind::Suspend:
    case Kind::Resume:
        if (!rest.empty())
            return std::string(verb) + " takes no arguments";
        return {};
    // The verb table does not yield these two; they are listed so that the switch names each kind.
    case Kind::TapName:
    case Kind::TapText:
        break;
    }
    return {};
}

} // namespace

ScriptParse parseScript(std::string_view source)
{
    ScriptParse out;
    int lineNo = 0;
    std::size_t start = 0;
    // With <= an empty source, or the end after a final newline, is handled as one more blank
    // line: find returns npos, the line is skipped and the loop breaks.
    while (start <= source.size()) {
        const auto nl = source.find('\n', start);
        const std::string_view raw =
            source.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        // Counted before blank and comment lines are skipped, so reported numbers match those in
        // an editor.
        ++lineNo;
        const std::string_view line = trim(raw);
        if (!line.empty() && line.front() != '#') {
            ScriptCommand cmd;
            cmd.line = lineNo;
            if (std::string e = parseLine(line, cmd); !e.empty()) {
                out.errorLine = lineNo;
                out.error = e;
                return out;
            }
            out.commands.push_back(std::move(cmd));
        }
        if (nl == std::string_view::npos)
            break;
        start = nl + 1;
    }
    return out;
}

} // namespace engine
