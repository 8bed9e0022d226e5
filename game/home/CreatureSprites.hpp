#pragma once

#include "engine/display/ImageSheet.hpp"
#include "engine/display/Sprite.hpp"
#include "game/home/CreatureCatalogue.hpp"
#include "game/sheets/SheetRecord.hpp"
#include "game/sheets/SpriteOptions.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Game;

// How an image is cut into frames: the frame rectangles of a sheet module, or equal frames.
// Exactly one of the two is set.
struct SheetOptions {
    const sheetRecord* sheet = nullptr; // owned by the game's SheetRegistry, lives as long as it
    std::optional<spriteOptions> options;
};

// The creature looked up for drawing when a key is not one of `allCreatures`.
inline constexpr std::string_view fallbackCreature = "nocthrell";
// What the saved-creature check writes over a key that the catalogue lacks.
inline constexpr std::string_view defaultCreature = "pyrondel";

// Sprite look-ups by creature key and for the active slot, and the builders of playing
// creature sprites. Sheets are built once per image and shared by every sprite of it.
class CreatureSprites final {
  public:
    explicit CreatureSprites(Game& game) : m_game(game) {}

    [[nodiscard]] std::string getSheetImageByName(std::string_view key) const;
    [[nodiscard]] SheetOptions getSheetOptionsByName(std::string_view key) const;
    [[nodiscard]] SequenceList getSequencesByName(std::string_view key) const;

    // The same for the active slot's creature, read anew at every call. A key outside
    // `allCreatures` gives all three of `nocthrell`, so image, frames and sequences match.
    [[nodiscard]] std::string getPetSheetImage() const;
    [[nodiscard]] SheetOptions getPetSheetOptions() const;
    [[nodiscard]] SequenceList getSequenceData() const;

    // New sprites on the stage, at (x, y) with the given scales, playing "standing". The
    // caller inserts them where they belong.
    std::shared_ptr<engine::Sprite> newPetSprite(float x, float y, float xScale, float yScale);
    std::shared_ptr<engine::Sprite> newCreatureSprite(std::string_view key, float x, float y, float xScale,
                                                      float yScale);

    // Replaces an active key that the catalogue lacks by `pyrondel`, with one alert.
    void checkSavedCreature();

    // A playing sprite of any image, cut by the given options, on the stage.
    std::shared_ptr<engine::Sprite> newSheetSprite(const std::string& image, const SheetOptions& options,
                                                   const SequenceList& sequences, float x, float y, float xScale,
                                                   float yScale, const std::string& sequence = "standing");
    // The engine sheet for an image cut by the given options (cached by image path).
    engine::SheetPtr imageSheet(const std::string& path, const SheetOptions& options);
    engine::SheetPtr imageSheet(const std::string& path, const spriteOptions& options);
    // The data's sequences in the engine's form (an absent loop count plays for ever).
    [[nodiscard]] static std::vector<engine::SequenceData> toSequenceData(const SequenceList& list);

  private:
    [[nodiscard]] std::string knownOrFallback(std::string_view key) const;
    Game& m_game;
    std::map<std::string, engine::SheetPtr, std::less<>> m_sheets;
};

} // namespace game
