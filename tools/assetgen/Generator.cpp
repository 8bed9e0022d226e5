/*
 * Builds the game's content files by walking the content list and painting or synthesising each
 * entry into the output folder. The entries become jobs sorted by cost, and a pool of threads
 * takes them one at a time from a shared counter. A failing job is reported and counted while the
 * others carry on. Once all threads have joined, authored files are copied over the result, and
 * the stamp file is written only if no job failed.
 */
#include "tools/assetgen/Generator.hpp"

#include "game/content/ContentList.hpp"
#include "game/content/HelpText.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "tools/assetgen/Artwork.hpp"
#include "tools/assetgen/PngFile.hpp"
#include "tools/assetgen/Sounds.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace assetgen {

namespace {

namespace fs = std::filesystem;
using game::content::ContentFile;

// Any subject other than the beep and the song is treated as the spoken help. The console lock is
// the one the workers use for errors, so messages from different threads do not mix.
void writeSound(const ContentFile& file, const fs::path& out, std::mutex& consoleLock)
{
    const fs::path path = out / game::content::generatedSoundPath(file.path);
    if (file.subject == "beep") {
        writeWav(synthBeep(), path);
    } else if (file.subject == "zentivolveSong") {
        writeWav(synthEvolutionSong(), path);
    } else if (!speak(game::content::helpText(false), path)) {
        // The help screen still works without its voice: a chime marks the start.
        std::lock_guard lock(consoleLock);
        std::cout << "assetgen: espeak-ng is not installed or failed; " << file.path
                  << " is a short chime instead of the spoken help (install espeak-ng and rebuild)\n";
        writeWav(synthChime(), path);
    }
}

void copyAuthored(const fs::path& from, const fs::path& to)
{
    if (!fs::is_directory(from)) {
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        // The path below the source folder is kept, so maps/a.json lands in maps/a.json under the
        // target. The parent folders must exist before the copy, as copy_file does not create
        // them.
        const fs::path target = to / fs::relative(entry.path(), from);
        fs::create_directories(target.parent_path());
        fs::copy_file(entry.path(), target, fs::copy_options::overwrite_existing);
    }
}

} // namespace

int generateAll(const GeneratorOptions& options)
{
    const auto started = std::chrono::steady_clock::now();
    const game::SheetRegistry sheets;
    const game::CreatureCatalogue catalogue = game::buildCreatureCatalogue(sheets);
    const game::content::ContentList list(catalogue, sheets);
    const ArtSources sources{catalogue, sheets};

    // Biggest first, so no thread is left with a large sheet at the end.
    std::vector<const ContentFile*> jobs;
    for (const ContentFile& f : list.files()) {
        // The jobs point into the list, so it has to outlive the workers.
        jobs.push_back(&f);
    }
    std::stable_sort(jobs.begin(), jobs.end(), [](const ContentFile* a, const ContentFile* b) {
        const auto weight = [](const ContentFile* f) {
            // Sounds get a weight of 2 to the 40th, equal to an image of 1048576 by 1048576, which
            // puts them ahead of smaller images. The cast comes before the product so it cannot
            // overflow an int.
            return f->isImage() ? static_cast<long long>(f->width) * f->height : 1LL << 40;
        };
        return weight(a) > weight(b);
    });

    std::atomic<std::size_t> next{0};
    std::atomic<int> failures{0};
    std::mutex consoleLock;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one thread, and a thread ends when its
        // index is past the last job.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const ContentFile& file = *jobs[i];
            // An exception leaving a thread function would end the whole program, so it is caught
            // for each job.
            try {
                if (file.isImage()) {
                    writePng(paintImage(file, sources), options.outputDir / file.path);
                } else {
                    writeSound(file, options.outputDir, consoleLock);
                }
            } catch (const std::exception& e) {
                std::lock_guard lock(consoleLock);
                std::cerr << "assetgen: " << file.path << ": " << e.what() << "\n";
                ++failures;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, hence the minimum of one.
    const int threads =
        options.threads > 0 ? options.threads : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back(worker);
    }
    // Joining first makes the failure count final and lets authored files replace generated ones
    // of the same name.
    for (std::thread& t : pool) {
        t.join();
    }
    if (options.authoredDir) {
        copyAuthored(*options.authoredDir, options.outputDir);
    }
    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
    std::cout << "assetgen: " << list.files().size() - static_cast<std::size_t>(failures) << " of "
              << list.files().size() << " content files written to " << options.outputDir.string() << " in " << ms
              << " ms\n";
    if (failures > 0) {
        return 1;
    }
    if (options.stampFile) {
        std::ofstream(*options.stampFile, std::ios::trunc) << list.files().size() << " files\n";
    }
    return 0;
}

} // namespace assetgen
