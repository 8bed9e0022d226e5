#pragma once

#include "game/content/ContentFile.hpp"
#include "tools/assetgen/Canvas.hpp"

namespace game {
struct CreatureCatalogue;
class SheetRegistry;
} // namespace game

namespace assetgen {

// The data the pictures are drawn from.
struct ArtSources {
    const game::CreatureCatalogue& catalogue;
    const game::SheetRegistry& sheets;
};

// The picture of one named image file, at exactly the file's size.
Canvas paintImage(const game::content::ContentFile& file, const ArtSources& sources);

// Each group's painter, in a file of its own.
Canvas paintButton(const game::content::ContentFile& file);
Canvas paintBackground(const game::content::ContentFile& file);
Canvas paintInterfaceImage(const game::content::ContentFile& file);
Canvas paintFood(const game::content::ContentFile& file, const ArtSources& sources);
Canvas paintPoopSheet(const game::content::ContentFile& file);
Canvas paintFigureSheet(const game::content::ContentFile& file);
Canvas paintWorldImage(const game::content::ContentFile& file);

} // namespace assetgen
