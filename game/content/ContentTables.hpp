#pragma once

// The fixed tables behind ContentList, in ContentTablesData.cpp.

#include <string_view>
#include <vector>

namespace game::content::tables {

struct SizedImage {
    std::string_view path;
    int width;
    int height;
};

struct SizedSheet {
    std::string_view path;
    std::string_view subject;
    int frameWidth;
    int frameHeight;
    int frameCount;
    int columns; // frames per row; the sheet is columns wide and as many rows high as needed
};

std::vector<SizedImage> interfaceImages(); // "MISCimages/..."
std::vector<SizedImage> foodImages();
struct Silhouette {
    std::string_view creature;
    int width;
    int height;
};
std::vector<Silhouette> silhouettes();
std::vector<std::string_view> pickSheetPaths(); // by pick position
std::vector<std::string_view> eggKeys();        // in the chooser's order
inline constexpr int kEggImageWidth = 192;
inline constexpr int kEggImageHeight = 216;
inline constexpr int kButtonWidth = 120;
inline constexpr int kButtonHeight = 146;
// Drawn at 936.1 x 1372.8; the file is that size in whole pixels.
inline constexpr int kBackgroundWidth = 936;
inline constexpr int kBackgroundHeight = 1373;
inline constexpr int kThumbWidth = 170;
inline constexpr int kThumbHeight = 249;
std::vector<SizedSheet> figureSheets();
std::vector<SizedImage> worldImages();
std::vector<std::string_view> sounds(); // as the game names them (".mp3")

} // namespace game::content::tables
