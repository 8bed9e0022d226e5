/*
 * Turns command-line arguments and environment variables into DriverOptions, and those into an
 * EngineConfig. parseDriverOptions() works in three stages: it reads the arguments, lets the
 * environment fill the gaps, then checks folders and combinations of options. The first error
 * stops it, leaving its message in the result, so callers must look at error before using options.
 * The environment comes in as a function, so a caller can supply any lookup in place of
 * processEnvironment().
 */
#include "engine/platform/DriverOptions.hpp"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

constexpr int maxScreenSide = 16384;

bool parseInt(const std::string& s, std::int64_t& out)
{
    // Succeeds only when the whole string is a decimal number that fits: "12x", " 12", "+12" and
    // overflowing values fail. After a failure out may still have been changed, so callers must
    // not use it.
    if (s.empty())
        return false;
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" with both sides in 1..16384.
bool parseSize(const std::string& s, std::pair<int, int>& out)
{
    // Splits at the first x: "1080x1920" gives "1080" and "1920". In "1x2x3" the second part is
    // "2x3", which parseInt() refuses, as it does an empty side.
    const auto x = s.find_first_of("xX");
    if (x == std::string::npos)
        return false;
    std::int64_t w = 0, h = 0;
    if (!parseInt(s.substr(0, x), w) || !parseInt(s.substr(x + 1), h))
        return false;
    // The range is checked in 64 bits, before the casts to int could lose anything.
    if (w < 1 || h < 1 || w > maxScreenSide || h > maxScreenSide)
        return false;
    out = {static_cast<int>(w), static_cast<int>(h)};
    return true;
}

bool printable(const std::string& s)
{
    // Rejects control characters and DEL. Bytes from 0x80 up pass, so UTF-8 text is accepted; the
    // unsigned type keeps them from comparing as negative. An empty string passes too, so callers
    // that need content test for it themselves.
    for (unsigned char c : s) {
        if (c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

// A folder option: fine when it is a folder or does not exist yet (made on demand).
std::string checkFolder(const std::string& option, const std::filesystem::path& p, bool mustExist)
{
    std::error_code ec;
    // The error_code overloads return false instead of throwing, so a path that cannot be examined
    // counts as absent. An empty result from this function means no objection.
    const bool exists = std::filesystem::exists(p, ec);
    if (exists && !std::filesystem::is_directory(p, ec))
        return option + ": " + p.string() + " is not a folder";
    if (!exists && mustExist)
        return option + ": no such folder " + p.string();
    return {};
}

} // namespace

EnvLookup processEnvironment()
{
    // An unset variable and one set to nothing both give an empty string, so callers cannot tell
    // them apart.
    return [](const std::string& name) {
        const char* v = std::getenv(name.c_str());
        return v ? std::string(v) : std::string();
    };
}

std::string driverUsage(const std::string& program)
{
    return "usage: " + program +
           " [options]\n"
           "  --headless             no window, no sound, virtual clock, as fast as it can\n"
           "  --frames N             stop after exactly N frames\n"
           "  --docs DIR             documents folder for saves      (env KORVEX_DOCS)\n"
           "  --assets DIR           content folder                   (env KORVEX_ASSETS)\n"
           "  --platform NAME        platform name the game sees      (env KORVEX_PLATFORM)\n"
           "  --clock EPOCH_SECONDS  wall clock at frame 0, advancing with the frames\n"
           "  --device-id ID         device id instead of the stored one\n"
           "  --screen WxH           simulated screen in pixels, headless (default 1080x1920)\n"
           "  --window WxH           desktop window size\n"
           "  --script FILE          headless: run the commands in FILE\n"
           "  --screenshot FILE.png  headless: write the last frame as PNG\n"
           "  --dump-scene FILE.json headless: write the display tree as JSON\n"
           "  --help                 this text\n"
           "environment: KORVEX_PIXEL_FONT, KORVEX_SYSTEM_FONT, KORVEX_SYSTEM_BOLD_FONT name other font files\n";
}

DriverOptionsResult parseDriverOptions(const std::vector<std::string>& args, const EnvLookup& env)
{
    DriverOptionsResult r;
    DriverOptions& o = r.options;
    // These record that an option was given, which its value alone cannot show: "--screen
    // 1080x1920" equals the default, and a given folder may be empty.
    bool sawScreen = false, sawDocs = false, sawAssets = false, sawPlatform = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only arguments starting with "--" are split, and only at the first equals sign:
        // "--docs=a=b" gives the name "--docs" and the value "a=b".
        if (const auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        auto flag = [&]() {
            if (inlineValue)
                r.error = name + " takes no value";
            return r.error.empty();
        };
        // Takes the inline value if there is one, otherwise the next argument, moving i past it so
        // the loop does not read it as an option. That argument is taken as it stands: "--frames
        // -5" yields "-5", which the number check then rejects.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
            } else if (i + 1 < args.size()) {
                out = args[++i];
            } else {
                r.error = name + " needs a value";
                return false;
            }
            return true;
        };
        std::string v;
        if (name == "--help" || name == "-h") {
            // Returning here skips the later arguments, the environment and the checks on
            // combinations.
            o.help = true; // whatever else is there, the answer is the usage text
            return r;
        } else if (name == "--headless") {
            if (!flag())
                return r;
            o.headless = true;
        } else if (name == "--frames") {
            if (!value(v))
                return r;
            std::int64_t n = 0;
            // Zero is accepted; a negative or partly numeric value is not.
            if (!parseInt(v, n) || n < 0) {
                r.error = "--frames: expected a whole number of frames, got \"" + v + "\"";
                return r;
            }
            o.frames = n;
        } else if (name == "--docs") {
            if (!value(v))
                return r;
            o.docs = v;
            sawDocs = true;
        } else if (name == "--assets") {
            if (!value(v))
                return r;
            o.assets = v;
            sawAssets = true;
        } else if (name == "--platform") {
            if (!value(v))
                return r;
            o.platform = v;
            sawPlatform = true;
        } else if (name == "--clock") {
            if (!value(v))
                return r;
            std::int64_t t = 0;
            if (!parseInt(v, t) || t < 0) {
                r.error = "--clock: expected seconds since 1970, got \"" + v + "\"";
                return r;
            }
            o.clock = t;
        } else if (name == "--device-id") {
            if (!value(v))
                return r;
            o.deviceId = v;
            // The length is counted in bytes, so a character that UTF-8 encodes in several bytes
            // uses up several of the 128.
            if (v.empty() || v.size() > 128 || !printable(v)) {
                r.error = "--device-id: expected 1 to 128 printable characters";
                return r;
            }
        } else if (name == "--screen" || name == "--window") {
            if (!value(v))
                return r;
            std::pair<int, int> size;
            if (!parseSize(v, size)) {
                r.error = name + ": expected WIDTHxHEIGHT in pixels (1 to 16384), got \"" + v + "\"";
                return r;
            }
            if (name == "--screen") {
                o.screenWidth = size.first;
                o.screenHeight = size.second;
                sawScreen = true;
            } else {
                o.window = size;
            }
        } else if (name == "--script") {
            if (!value(v))
                return r;
            o.script = v;
        } else if (name == "--screenshot") {
            if (!value(v))
                return r;
            o.screenshot = v;
        } else if (name == "--dump-scene") {
            if (!value(v))
                return r;
            o.dumpScene = v;
        } else {
            // Quotes the argument as typed, including any "=value" part that was split off name.
            r.error = "unknown option \"" + args[i] + "\" (try --help)";
            return r;
        }
    }

    // The environment fills in what the command line left out.
    if (!sawDocs && !env("KORVEX_DOCS").empty())
        o.docs = env("KORVEX_DOCS");
    // The flag decides, not the value: an explicitly empty --assets still keeps the environment
    // out.
    if (!sawAssets && !env("KORVEX_ASSETS").empty())
        o.assets = env("KORVEX_ASSETS");
    if (!sawPlatform && !env("KORVEX_PLATFORM").empty())
        o.platform = env("KORVEX_PLATFORM");
    // The fonts have no command-line option, so an unset variable simply leaves the path empty.
    o.pixelFont = env("KORVEX_PIXEL_FONT");
    o.systemFont = env("KORVEX_SYSTEM_FONT");
    o.systemBoldFont = env("KORVEX_SYSTEM_BOLD_FONT");

    // Only the command line can trigger this, since an empty environment value is never copied.
    if (sawPlatform && o.platform.empty()) {
        r.error = "--platform: expected a name";
        return r;
    }
    // Runs after the merge, so it covers a name from either source.
    if (!o.platform.empty() && !printable(o.platform)) {
        r.error = "platform name: expected printable characters";
        return r;
    }
    if (!o.docs.empty()) {
        // The label names the source of the path, so the message points at the setting to change.
        // A missing documents folder is accepted.
        if (auto e = checkFolder(sawDocs ? "--docs" : "KORVEX_DOCS", o.docs, false); !e.empty()) {
            r.error = e;
            return r;
        }
    }
    if (!o.assets.empty()) {
        // A wrong command line stops; a stale environment only warns (missing files
        // then show as placeholders).
        if (auto e = checkFolder(sawAssets ? "--assets" : "KORVEX_ASSETS", o.assets, true); !e.empty()) {
            if (sawAssets) {
                r.error = e;
                return r;
            }
            // The path stays in o.assets even though it is not a usable folder.
            o.warnings.push_back(e);
        }
    }
    if (!o.headless) {
        const char* headlessOnly[] = {"--script", "--screenshot", "--dump-scene"};
        // Matches headlessOnly index by index, so both arrays and the loop bound must change
        // together.
        const bool used[] = {!o.script.empty(), !o.screenshot.empty(), !o.dumpScene.empty()};
        for (int k = 0; k < 3; ++k) {
            if (used[k]) {
                r.error = std::string(headlessOnly[k]) + " needs --headless";
                return r;
            }
        }
        if (sawScreen) {
            r.error = "--screen is the simulated screen of --headless; use --window WxH for the desktop window";
            return r;
        }
    } else if (o.window) {
        r.error = "--window is for the desktop; use --screen WxH with --headless";
        return r;
    }
    return r;
}

EngineConfig engineConfigFor(const DriverOptions& options)
{
    EngineConfig c;
    c.documentsDir = options.docs;
    c.assetRoot = options.assets;
    // With no name given, the default in EngineConfig stays in place.
    if (!options.platform.empty())
        c.platformName = options.platform;
    c.deviceId = options.deviceId;
    c.clockEpoch = options.clock;
    c.echoConsole = true; // the game's console lines go to standard output
    c.pixelFontPath = options.pixelFont;
    c.systemFontPath = options.systemFont;
    c.systemBoldFontPath = options.systemBoldFont;
    // A desktop run without --window leaves the EngineConfig screen size untouched.
    if (options.headless) {
        c.screenWidth = options.screenWidth;
        c.screenHeight = options.screenHeight;
    } else if (options.window) {
        c.screenWidth = options.window->first;
        c.screenHeight = options.window->second;
    }
    return c;
}

} // namespace engine
