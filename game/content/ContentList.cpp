/*
 * Works out which content files the game names and their pixel sizes, and makes the paths that
 * follow a naming pattern. The constructor appends one group after another to m_files, taking
 * sizes from fixed tables, sheet options or sheet modules. A missing catalogue entry or tables of
 * unequal length throw std::logic_error, so a list is either complete or not constructed. The path
 * functions need no list, and the constructor uses them too, so the names they make can be looked
 * up with find.
 */
#include "game/content/ContentList.hpp"

#include "game/content/ContentTables.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRegistry.hpp"
#include "game/sheets/StartChoiceSheets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace game::content {

namespace {

// Reserving the full length first means the three appends need no further allocation.
std::string joined(std::string_view a, std::string_view b, std::string_view c)
{
    std::string out;
    out.reserve(a.size() + b.size() + c.size());
    out.append(a).append(b).append(c);
    return out;
}

// An equal-frame sheet's file size. Without a content width the frames run in one column
// when the content height holds them all, else in one row.
ContentFile equalFrameSheet(std::string path, ContentGroup group, std::string subject, const spriteOptions& options)
{
    ContentFile file{std::move(path), group, std::move(subject)};
    file.frameCount = options.numFrames;
    file.frameWidth = options.width;
    file.frameHeight = options.height;
    file.height = options.sheetContentHeight;
    if (options.sheetContentWidth) {
        file.width = *options.sheetContentWidth;
    } else {
        // Rounding lets fractional frame heights match: 3 frames of 33.3 make 99.9, which counts
        // as 100. Four frames of 100 by 50 with a content height of 200 form a column 100 wide;
        // with a content height of 50 they form a row 400 wide.
        const bool column = std::lround(options.height * options.numFrames) == options.sheetContentHeight;
        file.width = static_cast<int>(std::lround(column ? options.width : options.width * options.numFrames));
    }
    return file;
}

// frameCount stays 0, which is how isSheet() tells a single image from a sheet.
ContentFile image(std::string_view path, ContentGroup group, std::string subject, int width, int height)
{
    ContentFile file{std::string(path), group, std::move(subject)};
    file.width = width;
    file.height = height;
    return file;
}

// "MISCimages/ready.png" -> "ready"
std::string stemOf(std::string_view path)
{
    // Without a slash the whole path is the name, and without a dot nothing is cut off, since
    // substr takes npos as "to the end".
    const auto slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    return std::string(name.substr(0, name.rfind('.')));
}

// For entries the list cannot do without: a failed lookup throws with the entry's name, so callers
// need no null check.
const spriteOptions& requireOptions(const CreatureCatalogue& catalogue, std::string_view entry)
{
    const spriteOptions* options = catalogue.findSheetOptions(entry);
    if (options == nullptr) {
        throw std::logic_error("content list: no sheet options " + std::string(entry));
    }
    return *options;
}

void addCreatureSheets(std::vector<ContentFile>& files, const CreatureCatalogue& catalogue, const SheetRegistry& sheets)
{
    for (const std::string& key : catalogue.allCreatures) {
        const CreatureSheetSource* source = catalogue.findSheetSource(key);
        if (source == nullptr) {
            throw std::logic_error("content list: no sheet source for " + key);
        }
        // A module name takes precedence over sheet options. Files of this kind keep frameWidth
        // and frameHeight at 0.
        if (!source->module.empty()) {
            const sheetInfo* module = sheets.moduleOf(source->module);
            if (module == nullptr) {
                throw std::logic_error("content list: no module " + source->module);
            }
            ContentFile file{creatureSheetPath(key), ContentGroup::creatureSheet, key};
            file.width = module->getSheet().sheetContentWidth;
            file.height = module->getSheet().sheetContentHeight;
            file.frameCount = module->numFrames();
            files.push_back(std::move(file));
        } else {
            files.push_back(equalFrameSheet(creatureSheetPath(key), ContentGroup::creatureSheet, key,
                                            requireOptions(catalogue, source->options)));
        }
    }
    // Added after the loop because it is one sheet, not one per creature.
    files.push_back(equalFrameSheet("imageSheets/poopSprite.png", ContentGroup::poopSheet, "poop",
                                    requireOptions(catalogue, "poopSpriteOptions")));
}

void addPickSheets(std::vector<ContentFile>& files)
{
    const auto options = startChoiceSheetOptions();
    const auto creatures = startChoiceCreatures();
    const auto paths = tables::pickSheetPaths();
    // The three tables are matched by index, so a shorter one would be read past its end in the
    // loop below.
    if (options.size() != paths.size() || creatures.size() != paths.size()) {
        throw std::logic_error("content list: pick tables differ in length");
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        files.push_back(equalFrameSheet(std::string(paths[i]), ContentGroup::pickSheet, creatures[i], options[i]));
    }
}

void addFood(std::vector<ContentFile>& files, const CreatureCatalogue& catalogue)
{
    for (const auto& food : tables::foodImages()) {
        files.push_back(image(food.path, ContentGroup::foodImage, stemOf(food.path), food.width, food.height));
    }
    // The sheets below get their sizes from the catalogue's options, while the single images above
    // carry theirs in the table.
    files.push_back(equalFrameSheet("food/appleSprite.png", ContentGroup::foodSheet, "apple",
                                    requireOptions(catalogue, "appleSpriteOptions")));
    files.push_back(equalFrameSheet("food/pizzaSprite.png", ContentGroup::foodSheet, "pizza",
                                    requireOptions(catalogue, "pizzaSpriteOptions")));
}

void addColourSets(std::vector<ContentFile>& files)
{
    // Sets and buttons count from 1 with both ends included, as buttonPath expects. The subject
    // uses the button's name, so it is "red/clean" whatever word the file name has.
    for (int set = 1; set <= kButtonSets; ++set) {
        for (int button = 1; button <= kButtonsPerSet; ++button) {
            files.push_back(image(buttonPath(set, button), ContentGroup::button,
                                  joined(buttonSetColour(set), "/", buttonName(button)), tables::kButtonWidth,
                                  tables::kButtonHeight));
        }
    }
    // Each colour gives two files with the same subject; the group tells the full background from
    // its thumbnail.
    for (std::string_view colour : backgroundColours()) {
        files.push_back(image(backgroundPath(colour), ContentGroup::background, std::string(colour),
                              tables::kBackgroundWidth, tables::kBackgroundHeight));
        files.push_back(image(backgroundThumbPath(colour), ContentGroup::backgroundThumb, std::string(colour),
                              tables::kThumbWidth, tables::kThumbHeight));
    }
}

void addWorld(std::vector<ContentFile>& files)
{
    for (const auto& sheet : tables::figureSheets()) {
        ContentFile file{std::string(sheet.path), ContentGroup::figureSheet, std::string(sheet.subject)};
        file.frameCount = sheet.frameCount;
        file.frameWidth = sheet.frameWidth;
        file.frameHeight = sheet.frameHeight;
        // Rounds up so that a partly filled last row counts: 10 frames in 4 columns give 13 / 4 =
        // 3 rows. `columns` must be at least 1.
        const int rows = (sheet.frameCount + sheet.columns - 1) / sheet.columns;
        file.width = sheet.frameWidth * sheet.columns;
        file.height = sheet.frameHeight * rows;
        files.push_back(std::move(file));
    }
    for (const auto& world : tables::worldImages()) {
        files.push_back(image(world.path, ContentGroup::worldImage, stemOf(world.path), world.width, world.height));
    }
}

} // namespace

ContentList::ContentList(const CreatureCatalogue& catalogue, const SheetRegistry& sheets)
{
    // The order of these steps is the order of the entries in the list.
    addCreatureSheets(m_files, catalogue, sheets);
    addPickSheets(m_files);
    for (const auto& white : tables::silhouettes()) {
        m_files.push_back(image(silhouettePath(white.creature), ContentGroup::silhouette, std::string(white.creature),
                                white.width, white.height));
    }
    for (std::string_view egg : tables::eggKeys()) {
        m_files.push_back(image(eggImagePath(egg), ContentGroup::eggImage, std::string(egg), tables::kEggImageWidth,
                                tables::kEggImageHeight));
    }
    addFood(m_files, catalogue);
    addColourSets(m_files);
    for (const auto& misc : tables::interfaceImages()) {
        m_files.push_back(image(misc.path, ContentGroup::interfaceImage, stemOf(misc.path), misc.width, misc.height));
    }
    addWorld(m_files);
    for (std::string_view sound : tables::sounds()) {
        // A sound has no size, so its width, height and frame count stay 0.
        m_files.push_back(ContentFile{std::string(sound), ContentGroup::sound, stemOf(sound)});
    }
}

ContentList::ContentList()
{
    // For callers with no registry or catalogue at hand. Both last only until this constructor
    // ends, which is enough because the entries own their strings.
    const SheetRegistry sheets;
    *this = ContentList(buildCreatureCatalogue(sheets), sheets);
}

// Searches from the front for an exact, case-sensitive match and gives null when there is none.
// The pointer refers into m_files, so it must not be kept beyond the list's life.
const ContentFile* ContentList::find(std::string_view path) const
{
    const auto it = std::find_if(m_files.begin(), m_files.end(), [&](const ContentFile& f) { return f.path == path; });
    return it == m_files.end() ? nullptr : &*it;
}

std::string creatureSheetPath(std::string_view creatureKey)
{
    return joined("imageSheets/", creatureKey, "Sprite.png");
}

std::string silhouettePath(std::string_view creatureKey)
{
    return joined("white/", creatureKey, "White.png");
}

std::string eggImagePath(std::string_view eggKey)
{
    return joined("eggs/", eggKey, "Image.png");
}

// Built on the first call and kept until the program ends. The views point at string literals, so
// callers may store them.
const std::vector<std::string_view>& backgroundColours()
{
    static const std::vector<std::string_view> colours = {
        "red",           "yellow",      "green",          "blue",          "purple",
        "blueandpurple", "blackandred", "blackandpurple", "blackandgreen", "blackandblue"};
    return colours;
}

std::string backgroundPath(std::string_view colour)
{
    return joined("colorBackgrounds/", colour, ".png");
}

// The folder differs from the one in backgroundPath by a single letter. With the same spelling, a
// background and its thumbnail would share one path.
std::string backgroundThumbPath(std::string_view colour)
{
    return joined("colorBackrounds/", colour, ".png");
}

namespace {
// The index is the set number less one: "darkBlue" is set 1 and "red" is set 4. Reordering the
// names would change which files a set number stands for.
constexpr std::array<std::string_view, kButtonSets> kSetColours = {"darkBlue", "green",  "purple",
                                                                   "red",      "yellow", "blue"};
constexpr std::array<std::string_view, kButtonsPerSet> kButtonNames = {"stats", "food", "clean", "medical", "battle"};
// File-name words of each button; the red set alone spells its clean button "Clean".
constexpr std::array<std::string_view, kButtonsPerSet> kColourFileWords = {"Stats", "Food", "Cleaning", "Medical",
                                                                           "Battle"};
} // namespace

// Set 0 becomes a huge index after the cast, so at() throws std::out_of_range for it, just as for
// a set past the end.
std::string_view buttonSetColour(int set)
{
    return kSetColours.at(static_cast<std::size_t>(set - 1));
}

// Takes 1 for "stats" up to 5 for "battle"; other numbers throw, as in buttonSetColour.
std::string_view buttonName(int button)
{
    return kButtonNames.at(static_cast<std::size_t>(button - 1));
}

std::string buttonPath(int set, int button)
{
    const std::string_view name = buttonName(button);
    // The last set has its own folder and no colour in its file names: button 1 gives
    // "buttons/statsButton.png".
    if (set == kButtonSets) {
        return joined("buttons/", name, "Button.png");
    }
    // Button 3 of set 1 gives "colorButtons/darkBlueCleaningButton.png", while button 3 of set 4,
    // the red one, gives "colorButtons/redCleanButton.png".
    std::string_view word = kColourFileWords.at(static_cast<std::size_t>(button - 1));
    if (buttonSetColour(set) == "red" && name == "clean") {
        word = "Clean";
    }
    // The temporary string lives until joined has returned, so the view made from it stays valid
    // during the call.
    return joined("colorButtons/", buttonSetColour(set), std::string(word) + "Button.png");
}

// Swaps the extension: "sounds/beep.mp3" becomes "sounds/beep.wav". A path without a dot is kept
// whole and gets ".wav" added.
std::string generatedSoundPath(std::string_view namedPath)
{
    std::string path(namedPath);
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + ".wav";
}

} // namespace game::content
