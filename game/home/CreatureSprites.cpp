/*
 * Turns a creature key into a playing sprite. The key is first replaced by the fallback creature
 * if the catalogue lacks it, then gives an image path, a way of cutting that image and a list of
 * sequences. The cut becomes an engine sheet, kept in m_sheets by image path and shared by later
 * sprites, and the sequences are converted to the engine's form for each new sprite. The active
 * slot's creature takes the same path, and checkSavedCreature repairs the slot itself when its
 * stored key is unknown.
 */
#include "game/home/CreatureSprites.hpp"

#include "game/Game.hpp"

namespace game {

namespace {

constexpr const char* kSaveErrorMessage = "SAVE ERROR! Switching to default glimmet";

engine::LoopDirection toEngine(LoopDirection direction)
{
    return direction == LoopDirection::bounce ? engine::LoopDirection::Bounce : engine::LoopDirection::Forward;
}

std::vector<engine::SheetFrame> toEngineFrames(const sheetRecord& record)
{
    // The order of the frames is kept, because sequences refer to them by number: frame 1 of a
    // sequence is the first element here.
    std::vector<engine::SheetFrame> frames;
    frames.reserve(record.frames.size());
    for (const auto& f : record.frames) {
        engine::SheetFrame frame;
        frame.x = static_cast<float>(f.x);
        frame.y = static_cast<float>(f.y);
        frame.width = static_cast<float>(f.width);
        frame.height = static_cast<float>(f.height);
        frame.trimmed = f.trimmed;
        frame.sourceX = static_cast<float>(f.sourceX);
        frame.sourceY = static_cast<float>(f.sourceY);
        frame.sourceWidth = static_cast<float>(f.sourceWidth);
        frame.sourceHeight = static_cast<float>(f.sourceHeight);
        frames.push_back(frame);
    }
    return frames;
}

std::string describe(const SequenceList& list)
{
    std::string names;
    for (const auto& sequence : list) {
        names += (names.empty() ? "" : ", ") + sequence.name;
    }
    return "{" + names + "}";
}

} // namespace

std::string CreatureSprites::knownOrFallback(std::string_view key) const
{
    // The three look-ups by name all pass their key through here, so an unknown key is replaced by
    // the same creature in each of them.
    return m_game.home.catalogue.isCreature(key) ? std::string(key) : std::string(fallbackCreature);
}

std::string CreatureSprites::getSheetImageByName(std::string_view key) const
{
    return "imageSheets/" + knownOrFallback(key) + "Sprite.png";
}

SheetOptions CreatureSprites::getSheetOptionsByName(std::string_view key) const
{
    const auto& catalogue = m_game.home.catalogue;
    const CreatureSheetSource* source = catalogue.findSheetSource(knownOrFallback(key));
    SheetOptions result;
    // An empty module name means equal frames. If the options entry is missing as well, control
    // falls through to the modules below and ends with the fallback creature's layout.
    if (source != nullptr && source->module.empty()) {
        if (const spriteOptions* options = catalogue.findSheetOptions(source->options)) {
            result.options = *options;
            return result;
        }
    }
    const sheetInfo* module = m_game.sheets.moduleOf(source != nullptr ? source->module : fallbackCreature);
    if (module == nullptr) {
        module = m_game.sheets.moduleOf(fallbackCreature);
    }
    // If even the fallback module is absent, neither member is set, and imageSheet then takes its
    // single-frame branch.
    if (module != nullptr) {
        result.sheet = &module->getSheet();
    }
    return result;
}

SequenceList CreatureSprites::getSequencesByName(std::string_view key) const
{
    const auto& catalogue = m_game.home.catalogue;
    const CreatureSheetSource* source = catalogue.findSheetSource(knownOrFallback(key));
    const SequenceList* list = source != nullptr ? catalogue.findSequenceData(source->sequences) : nullptr;
    if (list == nullptr) {
        // The fallback is needed a second time here, since a valid key can still lack a source or
        // a sequence entry. An empty list is returned only if the fallback's own entry is missing
        // too.
        list = catalogue.findSequenceData(std::string(fallbackCreature) + "SequenceData");
    }
    return list != nullptr ? *list : SequenceList{};
}

std::string CreatureSprites::getPetSheetImage() const
{
    return getSheetImageByName(m_game.home.slot.creatureKey());
}

SheetOptions CreatureSprites::getPetSheetOptions() const
{
    return getSheetOptionsByName(m_game.home.slot.creatureKey());
}

SequenceList CreatureSprites::getSequenceData() const
{
    return getSequencesByName(m_game.home.slot.creatureKey());
}

engine::SheetPtr CreatureSprites::imageSheet(const std::string& path, const SheetOptions& options)
{
    // Equal frames go to the other overload, which does its own look-up in the same m_sheets.
    if (options.options) {
        return imageSheet(path, *options.options);
    }
    // The path alone is the cache key, so the first cut used for an image holds for all later
    // calls, whatever options they pass.
    if (const auto it = m_sheets.find(path); it != m_sheets.end()) {
        return it->second;
    }
    engine::SheetPtr sheet;
    if (options.sheet != nullptr) {
        sheet = engine::ImageSheet::fromFrames(path, toEngineFrames(*options.sheet),
                                               static_cast<float>(options.sheet->sheetContentWidth),
                                               static_cast<float>(options.sheet->sheetContentHeight));
    } else {
        // No layout at all: show the whole image as one frame rather than nothing.
        sheet = engine::ImageSheet::equalFrames(path, 1, 1, 1, 1, 1);
    }
    m_sheets.emplace(path, sheet);
    return sheet;
}

engine::SheetPtr CreatureSprites::imageSheet(const std::string& path, const spriteOptions& options)
{
    if (const auto it = m_sheets.find(path); it != m_sheets.end()) {
        return it->second;
    }
    // A sheet without a content width is one column, unless its frames stand in one row.
    const bool oneRow = options.sheetContentHeight <= options.height;
    // A given content width wins. Otherwise, four frames of 100 by 100 with a content height of
    // 100 stand in one row, 400 wide, while a content height of 400 means one column, 100 wide.
    const double contentWidth = options.sheetContentWidth
                                    ? *options.sheetContentWidth
                                    : (oneRow ? options.width * options.numFrames : options.width);
    auto sheet = engine::ImageSheet::equalFrames(
        path, static_cast<float>(options.width), static_cast<float>(options.height), options.numFrames,
        static_cast<float>(contentWidth), static_cast<float>(options.sheetContentHeight));
    m_sheets.emplace(path, sheet);
    return sheet;
}

std::vector<engine::SequenceData> CreatureSprites::toSequenceData(const SequenceList& list)
{
    std::vector<engine::SequenceData> sequences;
    sequences.reserve(list.size());
    for (const auto& s : list) {
        engine::SequenceData data;
        data.name = s.name;
        data.frames = s.frames;
        // An explicit frame list takes precedence; start and count describe a run of consecutive
        // frames and are passed on only when there is no list.
        if (s.frames.empty()) {
            data.start = s.start;
            data.count = s.count;
        }
        data.time = s.time;
        data.loopCount = s.loopCount.value_or(0);
        data.loopDirection = toEngine(s.loopDirection);
        sequences.push_back(std::move(data));
    }
    return sequences;
}

std::shared_ptr<engine::Sprite> CreatureSprites::newSheetSprite(const std::string& image, const SheetOptions& options,
                                                                const SequenceList& sequences, float x, float y,
                                                                float xScale, float yScale, const std::string& sequence)
{
    auto sprite = m_game.engine.display().newSprite(nullptr, imageSheet(image, options), toSequenceData(sequences));
    sprite->x = x;
    sprite->y = y;
    sprite->xScale = xScale;
    sprite->yScale = yScale;
    // The sequence is chosen before play, so the sprite starts with the requested one.
    sprite->setSequence(sequence);
    sprite->play();
    return sprite;
}

std::shared_ptr<engine::Sprite> CreatureSprites::newPetSprite(float x, float y, float xScale, float yScale)
{
    // One read of the key, so image, frames and sequences are of the same creature.
    const std::string key = m_game.home.slot.creatureKey();
    const std::string image = getSheetImageByName(key);
    const SheetOptions options = getSheetOptionsByName(key);
    const SequenceList sequences = getSequencesByName(key);
    // This call is for the log lines below, but it also puts the sheet into m_sheets, where
    // newSheetSprite finds it again instead of building a second one.
    const auto sheet = imageSheet(image, options);
    m_game.print("imageSheet created = " + sheet->path() + " (" + std::to_string(sheet->frameCount()) + " frames)");
    m_game.print("getSequenceData = " + describe(sequences));
    return newSheetSprite(image, options, sequences, x, y, xScale, yScale);
}

std::shared_ptr<engine::Sprite> CreatureSprites::newCreatureSprite(std::string_view key, float x, float y, float xScale,
                                                                   float yScale)
{
    return newSheetSprite(getSheetImageByName(key), getSheetOptionsByName(key), getSequencesByName(key), x, y, xScale,
                          yScale);
}

void CreatureSprites::checkSavedCreature()
{
    auto& slot = m_game.home.slot;
    const auto saved = slot.get(creatureKeys);
    // The type test must come first, because get<std::string> throws on a JSON value that is not a
    // string. A missing or non-text key therefore counts as unknown and is replaced below.
    if (saved.is_string() && m_game.home.catalogue.isCreature(saved.get<std::string>())) {
        return;
    }
    m_game.home.showInfoAlert(kSaveErrorMessage);
    m_game.print("checkSavedCreature: unknown creature " + saved.dump() + ", switching to " +
                 std::string(defaultCreature));
    slot.setCreatureKey(defaultCreature);
}

} // namespace game
