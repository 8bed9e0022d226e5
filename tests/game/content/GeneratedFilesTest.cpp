// The build writes every named file; these read them back from the asset folder.

#include "game/content/ContentList.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"

#include <SDL_image.h>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace fs = std::filesystem;
using game::content::ContentFile;

namespace {

// The KORVEX_ASSETS variable overrides the folder in the build tree. If it is set but empty it
// counts as unset; an empty path would otherwise make the files be looked for in the working
// directory.
fs::path assetRoot()
{
    if (const char* env = std::getenv("KORVEX_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    return fs::path(KORVEX_BINARY_DIR) / "assets";
}

// Lets unique_ptr release a surface through SDL, which allocated it, instead of with delete.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The image as 32-bit RGBA, so alpha can be read the same way whatever the file holds.
Surface load(const fs::path& path)
{
    // The loaded surface is freed on return, since the conversion makes a new one. The result is
    // null if either step fails, so callers must test it before use.
    Surface raw(IMG_Load(path.string().c_str()));
    if (!raw) {
        return nullptr;
    }
    return Surface(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

std::uint8_t alphaAt(const SDL_Surface* s, int x, int y)
{
    // Rows are pitch bytes apart, which can be more than four times the width because of padding,
    // so the width must not be used to step down.
    const auto* row = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    // RGBA32 stores the bytes as red, green, blue, alpha on any machine. The alpha of pixel 2 in a
    // row is byte 2 * 4 + 3 = 11.
    return row[x * 4 + 3];
}

struct WavInfo {
    // Stays false when the header cannot be read, and the other fields then keep their zeros.
    bool ok = false;
    int channels = 0, rate = 0, bits = 0;
    std::uint32_t dataBytes = 0;
};

WavInfo readWav(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Reads a header of fixed layout: the data chunk must follow the 16-byte format chunk
    // directly, or the offsets below point at other fields.
    std::vector<unsigned char> h(44);
    in.read(reinterpret_cast<char*>(h.data()), 44);
    // WAV numbers have their low byte first: the bytes 68 and 172 make 68 + 172 * 256 = 44100.
    auto u16 = [&](int at) { return h[at] | (h[at + 1] << 8); };
    auto u32 = [&](int at) { return static_cast<std::uint32_t>(u16(at) | (u16(at + 2) << 16)); };
    WavInfo info;
    // The stream turns false when the file is missing or shorter than 44 bytes, so a short file is
    // rejected before its bytes are trusted.
    if (!in || std::string(h.begin(), h.begin() + 4) != "RIFF" ||
        std::string(h.begin() + 8, h.begin() + 16) != "WAVEfmt ") {
        return info;
    }
    // Format tag 1 is uncompressed PCM.
    info.ok = u16(20) == 1;
    info.channels = u16(22);
    info.rate = static_cast<int>(u32(24));
    info.bits = u16(34);
    info.dataBytes = u32(40);
    return info;
}

class GeneratedFiles : public ::testing::Test {
  protected:
    // Runs once before the first test of the suite, not once per test.
    static void SetUpTestSuite() { IMG_Init(IMG_INIT_PNG); }
    const game::content::ContentList list;
};

} // namespace

TEST_F(GeneratedFiles, EveryImageExistsAtItsSize)
{
    // Checked first so that a missing folder gives one clear message instead of a failure about
    // some image.
    ASSERT_TRUE(fs::is_directory(assetRoot())) << assetRoot() << " is missing: build the assets target";
    for (const ContentFile& f : list.files()) {
        if (!f.isImage()) {
            continue;
        }
        const Surface s = load(assetRoot() / f.path);
        ASSERT_TRUE(s) << f.path << ": " << IMG_GetError();
        EXPECT_EQ(s->w, f.width) << f.path;
        EXPECT_EQ(s->h, f.height) << f.path;
    }
}

TEST_F(GeneratedFiles, EverySoundIsPlayablePcm)
{
    for (const ContentFile& f : list.files()) {
        if (f.isImage()) {
            continue;
        }
        const fs::path wav = assetRoot() / game::content::generatedSoundPath(f.path);
        ASSERT_TRUE(fs::exists(wav)) << f.path << " is served by " << wav << ", which is missing";
        const WavInfo info = readWav(wav);
        EXPECT_TRUE(info.ok) << wav;
        // One channel of 16 bits means two bytes per sample, the 2 in the length check below. At a
        // rate of 22050, a tenth of a second is 2205 * 2 = 4410 bytes.
        EXPECT_EQ(info.channels, 1) << wav;
        EXPECT_EQ(info.bits, 16) << wav;
        EXPECT_GT(info.rate, 8000) << wav;
        // At least a tenth of a second of sound.
        EXPECT_GT(info.dataBytes, static_cast<std::uint32_t>(info.rate / 10 * 2)) << wav;
        // The header's 44 bytes and the promised data must fit in the file, which catches one that
        // was cut short. Further chunks after the data are allowed.
        EXPECT_LE(info.dataBytes + 44, fs::file_size(wav)) << wav;
    }
}

// The pictures lie inside the frame rectangles the game cuts them by: every frame shows
// something, and nothing is drawn between frames.
TEST_F(GeneratedFiles, CreatureArtFillsExactlyItsFrames)
{
    const game::SheetRegistry sheets;
    const auto catalogue = game::buildCreatureCatalogue(sheets);
    for (const std::string& key : catalogue.allCreatures) {
        const game::CreatureSheetSource* source = catalogue.findSheetSource(key);
        ASSERT_NE(source, nullptr) << key;
        // Creatures on an options sheet have no module and so no list of frame rectangles to test
        // against.
        if (source->module.empty()) {
            continue;
        }
        const game::sheetInfo* module = sheets.moduleOf(source->module);
        ASSERT_NE(module, nullptr) << key;
        const Surface s = load(assetRoot() / game::content::creatureSheetPath(key));
        ASSERT_TRUE(s) << key;
        const auto& frames = module->getSheet().frames;
        // One flag per pixel, row after row, so pixel (x, y) is at y * w + x. The cast makes the
        // product a size_t before it can overflow an int.
        std::vector<bool> covered(static_cast<std::size_t>(s->w) * s->h, false);
        for (std::size_t n = 0; n < frames.size(); ++n) {
            const auto& fr = frames[n];
            int opaque = 0;
            // The loops also stop at the right and bottom edges of the image, so a frame reaching
            // past them does not read outside the pixels.
            for (int y = fr.y; y < fr.y + fr.height && y < s->h; ++y) {
                for (int x = fr.x; x < fr.x + fr.width && x < s->w; ++x) {
                    covered[static_cast<std::size_t>(y) * s->w + x] = true;
                    opaque += alphaAt(s.get(), x, y) != 0;
                }
            }
            // More than a twentieth of the frame must be drawn: over 500 pixels for one of 100 by
            // 100. The message adds 1 because frame numbers start at 1.
            EXPECT_GT(opaque, fr.width * fr.height / 20) << key << " frame " << n + 1 << " is (nearly) empty";
        }
        int stray = 0;
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                // Has to run after all frames are marked, or a pixel of a later frame would count
                // as stray. Faint pixels count too, as any alpha above zero does.
                stray += !covered[static_cast<std::size_t>(y) * s->w + x] && alphaAt(s.get(), x, y) != 0;
            }
        }
        EXPECT_EQ(stray, 0) << key << " has pixels outside its frames";
    }
}

TEST_F(GeneratedFiles, SilhouettesAreWhite)
{
    for (const ContentFile& f : list.files()) {
        if (f.group != game::content::ContentGroup::silhouette) {
            continue;
        }
        const Surface s = load(assetRoot() / f.path);
        ASSERT_TRUE(s) << f.path;
        int opaque = 0, white = 0;
        const auto* px = static_cast<const std::uint8_t*>(s->pixels);
        for (int y = 0; y < s->h; ++y) {
            for (int x = 0; x < s->w; ++x) {
                const std::uint8_t* p = px + static_cast<std::ptrdiff_t>(y) * s->pitch + x * 4;
                // Fully transparent pixels are left out, since their colour is not seen and may be
                // anything.
                if (p[3] != 0) {
                    ++opaque;
                    white += p[0] == 255 && p[1] == 255 && p[2] == 255;
                }
            }
        }
        // Needed beside the next check, which an empty image would pass with 0 equal to 0.
        EXPECT_GT(opaque, s->w * s->h / 10) << f.path;
        EXPECT_EQ(white, opaque) << f.path;
    }
}
