#pragma once

#include <filesystem>
#include <optional>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path outputDir;
    std::optional<std::filesystem::path> authoredDir; // copied in as they are (maps, manifests)
    std::optional<std::filesystem::path> stampFile;   // touched when everything was written
    int threads = 0;                                  // 0: one per core
};

// Writes every content file the game names into outputDir. Returns the process exit code.
int generateAll(const GeneratorOptions& options);

// One picture of every creature's frames and one of the interface images, for looking at.
int writeContactSheets(const std::filesystem::path& outputDir);

} // namespace assetgen
