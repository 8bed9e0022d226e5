#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Resolves the names the game gives its content ("sounds/beep.mp3") against the asset
// root. When the named file is absent, the same stem with another supported extension
// serves (so a generated .wav answers for a named .mp3, and real files dropped in under
// the original names win).
class AssetPaths final {
public:
    explicit AssetPaths(std::filesystem::path root) : m_root(std::move(root)) {}
    [[nodiscard]] const std::filesystem::path& root() const { return m_root; }
    [[nodiscard]] std::optional<std::filesystem::path> resolve(const std::string& name) const;

private:
    std::filesystem::path m_root;
};

} // namespace engine
