/*
 * Chooses the painter for one content file by its group and hands back that painter's canvas; no
 * drawing is done here. Creature and food painters also receive the shared sources, while the
 * others work from the file's own fields.
 */
#include "tools/assetgen/Artwork.hpp"

#include "tools/assetgen/CreatureSheets.hpp"

#include <cmath>
#include <stdexcept>

namespace assetgen {

using game::content::ContentGroup;

Canvas paintImage(const game::content::ContentFile& file, const ArtSources& sources)
{
    switch (file.group) {
    case ContentGroup::creatureSheet:
        return paintCreatureSheet(file.subject, sources.catalogue, sources.sheets);
    case ContentGroup::pickSheet:
        // Rounds to the nearest pixel; a plain cast would turn 63.999 into 63.
        return paintPickSheet(file.subject, static_cast<int>(std::lround(file.frameWidth)),
                              static_cast<int>(std::lround(file.frameHeight)));
    case ContentGroup::silhouette:
        return paintSilhouette(file.subject, file.width, file.height);
    case ContentGroup::eggImage:
        return paintEggImage(file.subject, file.width, file.height);
    case ContentGroup::poopSheet:
        return paintPoopSheet(file);
    case ContentGroup::foodImage:
    case ContentGroup::foodSheet:
        return paintFood(file, sources);
    case ContentGroup::button:
        return paintButton(file);
    case ContentGroup::background:
    case ContentGroup::backgroundThumb:
        return paintBackground(file);
    case ContentGroup::interfaceImage:
        return paintInterfaceImage(file);
    case ContentGroup::figureSheet:
        return paintFigureSheet(file);
    case ContentGroup::worldImage:
        return paintWorldImage(file);
    // Sound has no picture, so it leaves the switch and reaches the throw, as would a value
    // outside the enum.
    case ContentGroup::sound:
        break;
    }
    throw std::logic_error("not an image: " + file.path);
}

} // namespace assetgen
