#pragma once

#include "game/content/ContentFile.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace game {
struct CreatureCatalogue;
class SheetRegistry;
} // namespace game

namespace game::content {

// Every content file the game names, each once, with the size the game relies on. The
// generator writes exactly these files, the check after the build reads them back, and the
// game finds an image's natural size here.
class ContentList final {
  public:
    ContentList(const CreatureCatalogue& catalogue, const SheetRegistry& sheets);
    // Builds its own sheet registry and catalogue.
    ContentList();

    [[nodiscard]] const std::vector<ContentFile>& files() const { return m_files; }
    // nullptr for a path the game does not name.
    [[nodiscard]] const ContentFile* find(std::string_view path) const;

  private:
    std::vector<ContentFile> m_files;
};

// Names built from tables.
[[nodiscard]] std::string creatureSheetPath(std::string_view creatureKey);
[[nodiscard]] std::string silhouettePath(std::string_view creatureKey);
[[nodiscard]] std::string eggImagePath(std::string_view eggKey);

// The ten room backgrounds and their thumbnails, in the settings' colour order
// (red, yellow, green, blue, purple, blue and purple, black and red/purple/green/blue).
[[nodiscard]] const std::vector<std::string_view>& backgroundColours();
[[nodiscard]] std::string backgroundPath(std::string_view colour);
[[nodiscard]] std::string backgroundThumbPath(std::string_view colour);

// Button sets 1 to 6 (dark blue, green, purple, red, yellow, and the default blue set) and the
// five buttons of each (stats, food, clean, medical, battle, index 1 to 5).
inline constexpr int kButtonSets = 6;
inline constexpr int kButtonsPerSet = 5;
[[nodiscard]] std::string buttonPath(int set, int button);
[[nodiscard]] std::string_view buttonSetColour(int set);
[[nodiscard]] std::string_view buttonName(int button);

// A sound named with ".mp3" is shipped as generated ".wav" under the same stem.
[[nodiscard]] std::string generatedSoundPath(std::string_view namedPath);

} // namespace game::content
