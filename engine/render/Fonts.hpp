#pragma once

#include "engine/display/Text.hpp"

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

struct _TTF_Font;

namespace engine {

class Console;

// The TrueType fonts behind the face names ("pixel", "system", "systemBold"), opened on
// demand per size. Works without a window, so headless runs measure texts exactly as the
// desktop draws them. A font file that cannot be opened is reported once and texts are
// then measured by an estimate (and drawn as boxes).
class Fonts final {
public:
    struct Paths {
        std::string pixel;      // GNU Unifont
        std::string system;     // DejaVu Sans
        std::string systemBold; // DejaVu Sans Bold
    };
    static Paths defaultPaths();

    Fonts(Paths paths, Console& console);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Size of the text as drawn, wrapped at wrapWidth when it is > 0.
    TextMetrics measure(const std::string& face, float size, const std::string& text, float wrapWidth);
    // The lines a wrapped text breaks into (one entry when wrapWidth is 0).
    std::vector<std::string> wrap(const std::string& face, float size, const std::string& text, float wrapWidth);
    // The open font for a face at a pixel size; nullptr when unavailable.
    _TTF_Font* font(const std::string& face, int pixelSize);

private:
    Paths m_paths;
    Console& m_console;
    std::map<std::pair<std::string, int>, _TTF_Font*> m_open;
    std::vector<std::string> m_failed;
    bool m_ttfReady = false;
};

} // namespace engine
