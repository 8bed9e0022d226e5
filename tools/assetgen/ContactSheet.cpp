// Contact sheets: every creature's frames in rows, and every other image in a grid, on a
// checkerboard so transparency shows.

#include "game/content/ContentList.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "tools/assetgen/Artwork.hpp"
#include "tools/assetgen/CreatureSheets.hpp"
#include "tools/assetgen/Generator.hpp"
#include "tools/assetgen/PixelFont.hpp"
#include "tools/assetgen/PngFile.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>

namespace assetgen {

namespace {

// Each creature frame gets a square of this size, to the right of a label strip. Frame i of a row
// starts at x = 170 + 110 * i, so a row of 15 columns is 1820 pixels wide.
constexpr int kCell = 110;
constexpr int kLabel = 170;

void checker(Canvas& c, int x, int y, int w, int h)
{
    // The squares are counted from the box's own corner, not from the sheet's, so each box starts
    // with the same dark square wherever it lies.
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            c.set(x + i, y + j, ((i / 8 + j / 8) % 2) ? rgb(0x3a3a4a) : rgb(0x30303e));
        }
    }
}

// Fits a picture into a box, keeping its shape (nearest neighbour both ways).
void placeFitted(Canvas& sheet, const Canvas& picture, int x, int y, int w, int h)
{
    // An empty picture would make the scale below divide by zero.
    if (picture.width() == 0 || picture.height() == 0) {
        return;
    }
    // The smaller ratio makes both sides fit. A 400 x 100 picture in a 192 x 192 box has ratios
    // 0.48 and 1.92, so it becomes 192 x 48 and is drawn 72 pixels down.
    const double s = std::min(static_cast<double>(w) / picture.width(), static_cast<double>(h) / picture.height());
    const int pw = std::max(1, static_cast<int>(picture.width() * s)),
              ph = std::max(1, static_cast<int>(picture.height() * s));
    sheet.draw(picture.resized(pw, ph), x + (w - pw) / 2, y + (h - ph) / 2);
}

// A frame as the game shows it: a trimmed frame back inside its untrimmed picture.
Canvas framePicture(const Canvas& sheet, const game::sheetFrame& f)
{
    const Canvas visible = sheet.cropped(f.x, f.y, f.width, f.height);
    if (!f.trimmed) {
        return visible;
    }
    Canvas picture(f.sourceWidth, f.sourceHeight);
    picture.paste(visible, f.sourceX, f.sourceY);
    return picture;
}

// Cuts a painted sheet back into frames. A source with a module supplies its own frame list; one
// without is cut as an even grid from its options. A key with no source gives an empty list, which
// leaves its row with a label only.
std::vector<Canvas> creatureFrames(const std::string& key, const game::CreatureCatalogue& catalogue,
                                   const game::SheetRegistry& sheets, const Canvas& sheet)
{
    std::vector<Canvas> frames;
    const game::CreatureSheetSource* source = catalogue.findSheetSource(key);
    if (source != nullptr && !source->module.empty()) {
        for (const game::sheetFrame& f : sheets.moduleOf(source->module)->getSheet().frames) {
            frames.push_back(framePicture(sheet, f));
        }
    } else if (source != nullptr) {
        const game::spriteOptions* o = catalogue.findSheetOptions(source->options);
        // At least one column, because n is divided by this below even when the sheet is narrower
        // than a frame. Frames run left to right, then down: with 4 columns, frame 6 is in column
        // 2 of row 1.
        const int columns = std::max(1, static_cast<int>(sheet.width() / o->width));
        for (int n = 0; n < o->numFrames; ++n) {
            const int x = static_cast<int>(std::ceil((n % columns) * o->width));
            const int y = static_cast<int>(std::ceil((n / columns) * o->height));
            frames.push_back(sheet.cropped(x, y, static_cast<int>(o->width), static_cast<int>(o->height)));
        }
    }
    return frames;
}

} // namespace

int writeContactSheets(const std::filesystem::path& outputDir)
{
    const game::SheetRegistry sheets;
    const game::CreatureCatalogue catalogue = game::buildCreatureCatalogue(sheets);
    const game::content::ContentList list(catalogue, sheets);
    const ArtSources sources{catalogue, sheets};

    // Creatures in growth order, eggs last.
    std::vector<std::string> keys = catalogue.creaturesByGrowth;
    // Adds the creatures that the growth order lacks; the search also keeps a key from getting a
    // second row.
    for (const std::string& k : catalogue.allCreatures) {
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) {
            keys.push_back(k);
        }
    }
    const int columns = 15;
    Canvas creatures(kLabel + columns * kCell, static_cast<int>(keys.size()) * kCell, rgb(0x20202a));
    for (std::size_t row = 0; row < keys.size(); ++row) {
        const int y = static_cast<int>(row) * kCell;
        PixelFont::draw(creatures, keys[row], 6, y + kCell / 2 - 7, rgb(0xffffff), 2);
        const Canvas sheet = paintCreatureSheet(keys[row], catalogue, sheets);
        const auto frames = creatureFrames(keys[row], catalogue, sheets, sheet);
        // One scale for the whole row, so poses compare as they do on screen.
        int biggest = 1;
        for (const Canvas& f : frames) {
            biggest = std::max({biggest, f.width(), f.height()});
        }
        // The longest side in the row becomes 104 pixels: if it is 52, s is 2 and a 26 x 40 frame
        // is drawn 52 x 80. Since biggest starts at 1, a row without frames does not divide by
        // zero.
        const double s = static_cast<double>(kCell - 6) / biggest;
        // Frames after the fifteenth are not drawn, yet they still count towards the row's scale
        // above.
        for (std::size_t i = 0; i < frames.size() && i < static_cast<std::size_t>(columns); ++i) {
            const int x = kLabel + static_cast<int>(i) * kCell;
            checker(creatures, x + 2, y + 2, kCell - 4, kCell - 4);
            const int w = std::max(1, static_cast<int>(frames[i].width() * s));
            const int h = std::max(1, static_cast<int>(frames[i].height() * s));
            creatures.draw(frames[i].resized(w, h), x + (kCell - w) / 2, y + (kCell - h) / 2);
        }
    }
    writePng(creatures, outputDir / "contact-creatures.png");

    std::vector<const game::content::ContentFile*> others;
    for (const auto& f : list.files()) {
        if (f.isImage() && f.group != game::content::ContentGroup::creatureSheet) {
            others.push_back(&f);
        }
    }
    const int cell = 200, perRow = 10;
    // Rounds up, so a part-filled last row still gets its space: 23 pictures need (23 + 9) / 10 =
    // 3 rows.
    const int rows = (static_cast<int>(others.size()) + perRow - 1) / perRow;
    Canvas ui(perRow * cell, rows * (cell + 16), rgb(0x20202a));
    for (std::size_t i = 0; i < others.size(); ++i) {
        // Rows are 216 pixels apart, which leaves a 16 pixel strip under each box for the name.
        // Picture 12 lands at x = 400, y = 216.
        const int x = static_cast<int>(i % perRow) * cell, y = static_cast<int>(i / perRow) * (cell + 16);
        checker(ui, x + 2, y + 2, cell - 4, cell - 4);
        placeFitted(ui, paintImage(*others[i], sources), x + 4, y + 4, cell - 8, cell - 8);
        // Without a slash rfind gives npos, and adding 1 wraps it to 0, so the whole path is kept.
        std::string name = others[i]->path.substr(others[i]->path.rfind('/') + 1);
        // Drops four characters, the length of ".png", and cuts what is left to 32.
        name = name.substr(0, std::min<std::size_t>(name.size() - 4, 32));
        PixelFont::draw(ui, name, x + 4, y + cell + 4, rgb(0xd0d0e0));
    }
    writePng(ui, outputDir / "contact-interface.png");
    std::cout << "assetgen: contact sheets written to " << outputDir.string() << "\n";
    return 0;
}

} // namespace assetgen
