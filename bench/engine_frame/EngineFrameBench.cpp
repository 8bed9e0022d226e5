// One engine frame of a busy scene: 2,000 display objects (200 sprites animating, 100
// transitions running, 300 texts, the rest images), updated alone and updated plus drawn
// offscreen at 1080 x 1920, beside a bare SDL loop drawing the same textured quads with
// the same renderer. Goals: update under 0.5 ms; update plus render within 1.5x the bare
// loop.
#include "engine/core/Engine.hpp"
#include "engine/render/SdlRenderer.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace engine;

// The bare loop's surface and the engine config share these sizes, so both render the same number
// of pixels.
constexpr int screenW = 1080, screenH = 1920;
// Objects are laid out by index: 0 to 199 are sprites, 200 to 499 texts and 500 to 1999 images, of
// which the first 100 get transitions.
constexpr int objects = 2000, sprites = 200, texts = 300, transitions = 100;

// Saves an opaque tile whose centre, half as wide and high, has inverted colours at alpha 160, so
// drawing it needs real blending. A 48 x 48 tile of 200, 60, 60 gets a 24 x 24 centre at 12, 12 in
// 55, 195, 195.
void writeTile(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
    SDL_Rect inner{w / 4, h / 4, w / 2, h / 2};
    SDL_FillRect(s, &inner, SDL_MapRGBA(s->format, 255 - r, 255 - g, 255 - b, 160));
    // IMG_SavePNG does not create folders, so the path must exist first.
    fs::create_directories(file.parent_path());
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
}

// The scene and a renderer, built once for all the benchmarks.
struct Scene {
    // The process id keeps two runs at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("korvex-bench-" + std::to_string(::getpid()));
    std::unique_ptr<Engine> engine;
    std::vector<DisplayPtr> all;

    Scene()
    {
        // Clears what an earlier process with the same id may have left behind.
        fs::remove_all(root);
        writeTile(root / "assets" / "tiles" / "a.png", 48, 48, 200, 60, 60);
        writeTile(root / "assets" / "tiles" / "b.png", 48, 48, 60, 200, 60);
        writeTile(root / "assets" / "tiles" / "c.png", 48, 48, 60, 60, 200);
        writeTile(root / "assets" / "sheets" / "pet.png", 256, 64, 220, 200, 40);
        EngineConfig c;
        c.documentsDir = root / "docs";
        c.assetRoot = root / "assets";
        c.screenWidth = screenW;
        c.screenHeight = screenH;
        c.clockEpoch = 1700000000;
        engine = std::make_unique<Engine>(c);
        Display& d = engine->display();

        // Four 64-pixel frames fill the 256 x 64 sheet written above; the two sizes must change
        // together.
        const SheetPtr sheet = ImageSheet::equalFrames("sheets/pet.png", 64, 64, 4, 256, 64);
        const char* tiles[] = {"tiles/a.png", "tiles/b.png", "tiles/c.png"};
        std::vector<GroupPtr> groups;
        // With i % 10 below, each of the ten groups receives 200 objects.
        for (int g = 0; g < 10; ++g)
            groups.push_back(d.newGroup());
        for (int i = 0; i < objects; ++i) {
            Group* parent = groups[static_cast<std::size_t>(i % 10)].get();
            // The multipliers scatter the objects without random numbers, so each run gets the
            // same layout. Object 20 lands at x = 24 + 740 % 592 = 172 and y = 24 + 1060 % 1104 =
            // 1084.
            const float x = 24.0f + static_cast<float>((i * 37) % 592);
            const float y = 24.0f + static_cast<float>((i * 53) % 1104);
            DisplayPtr obj;
            if (i < sprites) {
                auto s =
                    d.newSprite(parent, sheet, {SequenceData{.name = "walk", .start = 1, .count = 4, .time = 400}});
                s->play();
                obj = s;
            } else if (i < sprites + texts) {
                // The 300 texts use 100 labels, three times each. A label's number is odd exactly
                // when i is, so it keeps one font and the bare loop needs 100 text textures.
                obj = d.newText(parent, "Lv " + std::to_string(i % 100), x, y, i % 2 ? font::pixel : font::system, 20);
            } else {
                obj = d.newImageRect(parent, tiles[i % 3], 48, 48);
            }
            // Sprites and images are created without a position, so it is set here for all three
            // kinds.
            obj->x = x;
            obj->y = y;
            all.push_back(obj);
        }
        // Long transitions so they run for the whole benchmark.
        for (int i = 0; i < transitions; ++i) {
            // Skips sprites and texts, so the transitions run on images 500 to 599. At 1e9 ms,
            // more than 11 days, none completes while timing.
            const DisplayPtr& obj = all[static_cast<std::size_t>(sprites + texts + i)];
            engine->transitions().to(obj, TransitionParams{.time = 1e9, .x = obj->x + 100, .alpha = 0.5f});
        }
        // Runs the first frame here, outside the timed loops.
        engine->step();
    }
    ~Scene() { fs::remove_all(root); }
};

Scene& scene()
{
    // Built on the first call, so the setup cost falls before a benchmark's timed loop.
    static Scene s;
    return s;
}

void BM_Update(benchmark::State& state)
{
    Engine& e = *scene().engine;
    // Without a renderer the step measures the update alone, whichever benchmark ran before.
    e.setRenderer(nullptr);
    for (auto _ : state)
        e.step();
}

void BM_UpdateAndRender(benchmark::State& state)
{
    Engine& e = *scene().engine;
    e.setRenderer(SdlRenderer::createOffscreen(e.fonts(), e.console()));
    e.step(); // first frame uploads the textures
    for (auto _ : state)
        e.step();
    // Takes the renderer off again, so the shared engine is left as BM_Update uses it.
    e.setRenderer(nullptr);
}

// The same quads straight through SDL: one texture per file and per text, one copy each.
void BM_BareSdlLoop(benchmark::State& state)
{
    Scene& s = scene();
    Engine& e = *s.engine;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, screenW, screenH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    std::map<std::string, SDL_Texture*> textures;
    // Returns the cached texture for a key or makes it from the surface. It takes ownership of the
    // surface either way: callers load one on each call, and a cache hit frees it unused.
    auto texture = [&](const std::string& key, SDL_Surface* made) {
        auto it = textures.find(key);
        if (it != textures.end()) {
            if (made)
                SDL_FreeSurface(made);
            return it->second;
        }
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, made);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        SDL_FreeSurface(made);
        return textures[key] = t;
    };
    struct Quad {
        SDL_Texture* tex;
        SDL_Rect src;
        SDL_FRect dst;
        Uint8 alpha;
    };
    std::vector<Quad> quads;
    const ContentArea& area = e.display().contentArea();
    // Positions, sizes and textures are worked out once before timing, so the measured loop holds
    // only SDL calls and no engine work.
    for (const DisplayPtr& obj : s.all) {
        const Bounds b = obj->contentBounds();
        const Point p0 = area.contentToScreen({b.xMin, b.yMin}), p1 = area.contentToScreen({b.xMax, b.yMax});
        // Width and height come from the two converted corners, so they are in screen pixels.
        // Alpha is truncated: 0.5 * 255 = 127.5 becomes 127.
        Quad q{nullptr, {0, 0, 0, 0}, {p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, static_cast<Uint8>(obj->alpha * 255)};
        if (obj->kind() == DisplayKind::Sprite) {
            const std::string path = (s.root / "assets" / "sheets" / "pet.png").string();
            q.tex = texture(path, IMG_Load(path.c_str()));
            // Takes the sheet's second frame throughout, since the bare loop draws no animation.
            q.src = {64, 0, 64, 64};
        } else if (obj->kind() == DisplayKind::Text) {
            const auto& t = static_cast<const Text&>(*obj);
            // Rounds to the nearest pixel size: 20 at a scale of 3.375 is 67.5 and gives 68.
            const int px = static_cast<int>(t.fontSize() * area.scale() + 0.5f);
            // Face, pixel size and string together decide how the text looks, so texts that agree
            // in all three share a texture.
            const std::string key = t.face() + std::to_string(px) + t.text();
            q.tex = texture(key, TTF_RenderUTF8_Blended(e.fonts().font(t.face(), px), t.text().c_str(),
                                                        SDL_Color{255, 255, 255, 255}));
            SDL_QueryTexture(q.tex, nullptr, nullptr, &q.src.w, &q.src.h);
        } else {
            const std::string path = (s.root / "assets" / static_cast<const Image&>(*obj).path).string();
            q.tex = texture(path, IMG_Load(path.c_str()));
            q.src = {0, 0, 48, 48};
        }
        quads.push_back(q);
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        for (const Quad& q : quads) {
            // Alpha belongs to the texture, which many quads share, so it must be set again before
            // each copy.
            SDL_SetTextureAlphaMod(q.tex, q.alpha);
            SDL_RenderCopyF(r, q.tex, &q.src, &q.dst);
        }
        SDL_RenderPresent(r);
        benchmark::DoNotOptimize(surface->pixels);
    }
    // Textures must go before their renderer, and the renderer before the surface it draws into.
    for (auto& [k, t] : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(surface);
}

// The function names serve as the keys main looks up, so renaming one means changing its lookup
// too.
BENCHMARK(BM_Update)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UpdateAndRender)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareSdlLoop)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's time per frame so main can print the goals side by side.
class Recorder final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // Skips aggregates such as mean and median; with repetitions the last run wins. A run
            // of 400 microseconds gives 400 * 1e3 / 1e6 = 0.4 ms.
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                // Adjusted times are in the run's unit; the multiplier is units per second.
                msPerFrame[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * 1e3 / benchmark::GetTimeUnitMultiplier(run.time_unit);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> msPerFrame;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const auto& t = recorder.msPerFrame;
    // A benchmark left out by a filter yields -1, which the checks below tell apart from a real
    // time.
    auto get = [&](const char* name) {
        const auto it = t.find(name);
        return it == t.end() ? -1.0 : it->second;
    };
    const double update = get("BM_Update"), render = get("BM_UpdateAndRender"), bare = get("BM_BareSdlLoop");
    std::printf("\nupdate alone:       %8.3f ms a frame (goal < 0.5 ms)%s\n", update,
                update >= 0 && update < 0.5 ? "" : "  MISSED");
    std::printf("update + render:    %8.3f ms a frame\n", render);
    std::printf("bare SDL loop:      %8.3f ms a frame\n", bare);
    // The ratio needs both times, so it is left out when either benchmark did not run.
    if (render > 0 && bare > 0) {
        std::printf("render / bare:      %8.2f x (goal <= 1.5 x)%s\n", render / bare,
                    render / bare <= 1.5 ? "" : "  MISSED");
    }
    benchmark::Shutdown();
    // Destroys the engine while main is still running; otherwise it would live until static
    // destruction.
    scene().engine.reset();
    // A missed goal is only printed and does not change the exit code.
    return 0;
}
