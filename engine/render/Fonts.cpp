#include "engine/render/Fonts.hpp"

#include "engine/platform/Console.hpp"

#include <SDL2/SDL_ttf.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Measurement opens fonts at whole pixel sizes; fractional sizes scale the result.
int pixelSizeFor(float size)
{
    return std::max(1, static_cast<int>(std::lround(size)));
}

// Length in bytes of the UTF-8 sequence starting with this lead byte.
std::size_t utf8Length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1; // stray continuation byte: step over it alone
}

std::size_t codepointCount(const std::string& s)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); i += utf8Length(static_cast<unsigned char>(s[i])))
        ++n;
    return n;
}

std::vector<std::string> splitParagraphs(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        const auto nl = text.find('\n', start);
        std::string line = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        out.push_back(std::move(line));
        if (nl == std::string::npos)
            break;
        start = nl + 1;
    }
    return out;
}

// Greedy word wrap of one paragraph. `widthOf` gives a string's width in the same units
// as maxWidth. Words wider than a line break between characters, which is also how
// scripts without spaces (Japanese, Chinese) wrap.
template <class WidthOf>
void wrapParagraph(const std::string& para, float maxWidth, const WidthOf& widthOf, std::vector<std::string>& out)
{
    std::string line;
    // Trailing spaces do not count towards a line's width.
    auto push = [&out](std::string l) {
        while (!l.empty() && l.back() == ' ')
            l.pop_back();
        out.push_back(std::move(l));
    };
    std::size_t i = 0;
    while (i < para.size()) {
        // Next token: a run of spaces or a run of non-spaces.
        const bool space = para[i] == ' ';
        std::size_t j = i;
        while (j < para.size() && (para[j] == ' ') == space)
            ++j;
        const std::string token = para.substr(i, j - i);
        i = j;

        if (widthOf(line + token) <= maxWidth) {
            line += token;
            continue;
        }
        if (space) { // spaces at a break vanish
            if (!line.empty())
                push(line);
            line.clear();
            continue;
        }
        if (!line.empty() && widthOf(token) <= maxWidth) {
            push(line);
            line = token;
            continue;
        }
        // Too wide even alone: break it between characters.
        for (std::size_t k = 0; k < token.size();) {
            const std::size_t len = utf8Length(static_cast<unsigned char>(token[k]));
            const std::string ch = token.substr(k, len);
            if (!line.empty() && widthOf(line + ch) > maxWidth) {
                push(line);
                line.clear();
            }
            line += ch;
            k += len;
        }
    }
    push(line);
}

} // namespace

Fonts::Paths Fonts::defaultPaths()
{
    return Paths{
        .pixel = "/usr/share/fonts/opentype/unifont/unifont.otf",
        .system = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        .systemBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    };
}

Fonts::Fonts(Paths paths, Console& console) : m_paths(std::move(paths)), m_console(console)
{
    const Paths defaults = defaultPaths();
    if (m_paths.pixel.empty())
        m_paths.pixel = defaults.pixel;
    if (m_paths.system.empty())
        m_paths.system = defaults.system;
    if (m_paths.systemBold.empty())
        m_paths.systemBold = defaults.systemBold;

    // FreeType alone: no window or video subsystem needed, so headless runs measure too.
    if (TTF_Init() == 0) {
        m_ttfReady = true;
    } else {
        m_console.print(std::string("Fonts: TrueType unavailable (") + TTF_GetError() + "), texts are estimated");
    }
}

Fonts::~Fonts()
{
    for (auto& [key, f] : m_open) {
        if (f)
            TTF_CloseFont(f);
    }
    m_open.clear();
    if (m_ttfReady)
        TTF_Quit(); // reference counted by SDL_ttf
}

_TTF_Font* Fonts::font(const std::string& face, int pixelSize)
{
    if (!m_ttfReady)
        return nullptr;
    pixelSize = std::max(1, pixelSize);
    const auto key = std::make_pair(face, pixelSize);
    if (auto it = m_open.find(key); it != m_open.end())
        return it->second;

    // Unknown face names fall back to the system font, as phones do.
    const std::string& path = face == font::pixel        ? m_paths.pixel
                              : face == font::systemBold ? m_paths.systemBold
                                                         : m_paths.system;
    TTF_Font* f = nullptr;
    if (std::find(m_failed.begin(), m_failed.end(), path) == m_failed.end()) {
        f = TTF_OpenFont(path.c_str(), pixelSize);
        if (!f) {
            m_failed.push_back(path);
            m_console.print("Fonts: cannot open " + path + " (" + TTF_GetError() + "), texts are estimated");
        }
    }
    m_open.emplace(key, f);
    return f;
}

std::vector<std::string> Fonts::wrap(const std::string& face, float size, const std::string& text, float wrapWidth)
{
    const int px = pixelSizeFor(size);
    const float toContent = size / static_cast<float>(px);
    TTF_Font* f = font(face, px);
    auto widthOf = [&](const std::string& s) -> float {
        if (s.empty())
            return 0.0f;
        if (!f)
            return 0.6f * size * static_cast<float>(codepointCount(s));
        int w = 0, h = 0;
        if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0)
            return 0.0f;
        return static_cast<float>(w) * toContent;
    };

    std::vector<std::string> lines;
    for (const auto& para : splitParagraphs(text)) {
        if (wrapWidth > 0.0f) {
            wrapParagraph(para, wrapWidth, widthOf, lines);
        } else {
            lines.push_back(para);
        }
    }
    return lines;
}

TextMetrics Fonts::measure(const std::string& face, float size, const std::string& text, float wrapWidth)
{
    const int px = pixelSizeFor(size);
    const float toContent = size / static_cast<float>(px);
    TTF_Font* f = font(face, px);
    const auto lines = wrap(face, size, text, wrapWidth);

    float widest = 0.0f;
    for (const auto& line : lines) {
        float w = 0.0f;
        if (!f) {
            w = 0.6f * size * static_cast<float>(codepointCount(line));
        } else if (!line.empty()) {
            int iw = 0, ih = 0;
            if (TTF_SizeUTF8(f, line.c_str(), &iw, &ih) == 0)
                w = static_cast<float>(iw) * toContent;
        }
        widest = std::max(widest, w);
    }
    const float lineHeight = f ? static_cast<float>(TTF_FontHeight(f)) * toContent : 1.2f * size;
    const float lineSkip = f ? static_cast<float>(TTF_FontLineSkip(f)) * toContent : 1.2f * size;
    const auto n = static_cast<float>(lines.size());
    return TextMetrics{.width = widest, .height = lineHeight + (n - 1.0f) * lineSkip};
}

} // namespace engine
