/*
 * Turns a creature key into finished images at file size. For a full sheet, the frame rectangles
 * come either from a module or from a grid of equal frames, and both are reduced to one list of
 * placed frames. A single scale is worked out from that whole list before anything is painted,
 * then each frame is painted with it and pasted at its own position. The pick sheet, silhouette
 * and egg painters need no list: they take the size straight from their arguments and share only
 * the look and pixel size steps.
 */
#include "tools/assetgen/CreatureSheets.hpp"

#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "tools/assetgen/CreatureLook.hpp"
#include "tools/assetgen/CreaturePainter.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

struct PlacedFrame {
    std::string name;
    int sheetX = 0, sheetY = 0;
    FrameGeometry geometry;
};

// Frame numbers run from 1 in the module but from 0 in its record, hence the n - 1. A trimmed
// frame keeps its source size and offset; an untrimmed one counts as its own source with no
// offset.
std::vector<PlacedFrame> moduleFrames(const game::sheetInfo& module)
{
    std::vector<PlacedFrame> frames;
    const auto& record = module.getSheet();
    for (int n = 1; n <= module.numFrames(); ++n) {
        const game::sheetFrame& f = record.frames[static_cast<std::size_t>(n - 1)];
        FrameGeometry g;
        if (f.trimmed) {
            g = {f.sourceWidth, f.sourceHeight, f.sourceX, f.sourceY, f.width, f.height};
        } else {
            g = {f.width, f.height, 0, 0, f.width, f.height};
        }
        frames.push_back({std::string(module.frameName(n)), f.x, f.y, g});
    }
    return frames;
}

std::vector<PlacedFrame> equalFrames(const game::spriteOptions& options, const std::vector<std::string>& poses,
                                     int sheetWidth)
{
    // Frames run left to right and wrap at the sheet's width; fractional heights round inwards
    // so no frame's picture spills into its neighbour.
    const int columns = std::max(1, static_cast<int>(sheetWidth / options.width));
    std::vector<PlacedFrame> frames;
    for (int n = 1; n <= options.numFrames; ++n) {
        const int col = (n - 1) % columns, row = (n - 1) / columns;
        // With frames 33.5 wide, column 0 covers 0 to 33 and column 1 covers 34 to 67, so pixel
        // column 33 belongs to neither.
        const int x0 = static_cast<int>(std::ceil(col * options.width));
        const int y0 = static_cast<int>(std::ceil(row * options.height));
        const int x1 = static_cast<int>(std::floor((col + 1) * options.width));
        const int y1 = static_cast<int>(std::floor((row + 1) * options.height));
        // Frames past the end of the pose list are painted as "standing1", the same name that
        // scaleFor looks for.
        const std::string name =
            n <= static_cast<int>(poses.size()) ? poses[static_cast<std::size_t>(n - 1)] : "standing1";
        frames.push_back({name, x0, y0, {x1 - x0, y1 - y0, 0, 0, x1 - x0, y1 - y0}});
    }
    return frames;
}

// The list must hold at least one frame, because the first one seeds the room width. If several
// frames are named "standing1", the last one sets the height.
CreatureScale scaleFor(const std::vector<PlacedFrame>& frames)
{
    // The creature is as wide as the narrowest frame allows and as tall as its standing frame.
    CreatureScale scale{frames.front().geometry.visibleWidth, 0, 1};
    for (const PlacedFrame& f : frames) {
        scale.roomWidth = std::min(scale.roomWidth, f.geometry.visibleWidth);
        if (f.name == "standing1") {
            scale.standingHeight = f.geometry.visibleHeight;
        }
    }
    // A height still at zero means no frame was called "standing1", so the tallest visible frame
    // stands in for it.
    if (scale.standingHeight == 0) {
        for (const PlacedFrame& f : frames) {
            scale.standingHeight = std::max(scale.standingHeight, f.geometry.visibleHeight);
        }
    }
    scale.pixel = pixelSizeFor(scale.standingHeight);
    return scale;
}

} // namespace

int pixelSizeFor(int standingHeight)
{
    // A height of 156 gives 3, while 60 rounds to 1 and is raised to the minimum of 2.
    return std::max(2, static_cast<int>(std::lround(standingHeight / 52.0)));
}

Canvas paintCreatureSheet(std::string_view key, const game::CreatureCatalogue& catalogue,
                          const game::SheetRegistry& sheets)
{
    const game::CreatureSheetSource* source = catalogue.findSheetSource(key);
    if (source == nullptr) {
        throw std::runtime_error("no sheet source for " + std::string(key));
    }
    std::vector<PlacedFrame> frames;
    int width = 0, height = 0;
    if (!source->module.empty()) {
        const game::sheetInfo* module = sheets.moduleOf(source->module);
        if (module == nullptr) {
            throw std::runtime_error("no module " + source->module);
        }
        frames = moduleFrames(*module);
        width = module->getSheet().sheetContentWidth;
        height = module->getSheet().sheetContentHeight;
    } else {
        const game::spriteOptions* options = catalogue.findSheetOptions(source->options);
        const auto poses = catalogue.framePoses.find(source->options);
        if (options == nullptr || poses == catalogue.framePoses.end()) {
            throw std::runtime_error("no sheet options or poses for " + std::string(key));
        }
        // Without a sheet width the sheet is one rounded frame wide. A width of 33.4 becomes 33,
        // which holds no whole frame, and equalFrames then still uses one column.
        width = options->sheetContentWidth.value_or(static_cast<int>(std::lround(options->width)));
        height = options->sheetContentHeight;
        frames = equalFrames(*options, poses->second, width);
    }
    const CreatureLook look = lookFor(key);
    // All frames share this scale, so the creature does not change size from one pose to the next.
    const CreatureScale scale = scaleFor(frames);
    Canvas sheet(width, height);
    for (const PlacedFrame& f : frames) {
        sheet.paste(paintFrame(look, f.name, f.geometry, scale), f.sheetX, f.sheetY);
    }
    return sheet;
}

Canvas paintPickSheet(std::string_view key, int frameWidth, int frameHeight)
{
    const CreatureLook look = lookFor(key);
    const FrameGeometry g{frameWidth, frameHeight, 0, 0, frameWidth, frameHeight};
    const CreatureScale scale{frameWidth, frameHeight, pixelSizeFor(frameHeight)};
    Canvas sheet(frameWidth, frameHeight * 2);
    sheet.paste(paintFrame(look, "standing1", g, scale), 0, 0);
    sheet.paste(paintFrame(look, "standing2", g, scale), 0, frameHeight);
    return sheet;
}

Canvas paintSilhouette(std::string_view key, int width, int height)
{
    const CreatureLook look = lookFor(key);
    const int p = pixelSizeFor(height);
    // Integer division drops the remainder: a height of 160 has pixel size 3 and gives 53 art
    // rows, or 159 once scaled up.
    Canvas art = paintCreature(look, "faceForward", width / p, height / p);
    // Drop the floor shadow: only the creature's own outline turns white.
    Canvas shape(art.width(), art.height());
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            if (art.at(x, y).a > 120) {
                shape.set(x, y, rgb(0xffffff));
            }
        }
    }
    Canvas out(width, height);
    const Canvas big = shape.scaledUp(p);
    // Spare columns are split between the sides, while spare rows all go on top so the feet stay
    // on the bottom edge.
    out.draw(big, (width - big.width()) / 2, height - big.height());
    return out;
}

Canvas paintEggImage(std::string_view eggKey, int width, int height)
{
    const CreatureLook look = lookFor(eggKey);
    const int p = pixelSizeFor(height);
    const Canvas art = paintCreature(look, "standing1", width / p, height / p).scaledUp(p);
    Canvas out(width, height);
    out.draw(art, (width - art.width()) / 2, height - art.height());
    return out;
}

} // namespace assetgen
