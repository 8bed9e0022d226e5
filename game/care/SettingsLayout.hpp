#pragma once

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

namespace game {

// Where the settings list draws a file save's creature: x, the first row's y (each lower
// row adds one row height) and the scale, by creature key.
struct SettingsSlotPlacement {
    float x = 70.0f;
    float y = 100.0f;
    float scale = 0.35f;
};

// The look-up of settingsSlotX, settingsSlotY and settingsSlotScale together. A key without
// a row (only ostraVineEgg, which never sits in a slot while the settings can open) is drawn
// with the common values.
[[nodiscard]] SettingsSlotPlacement settingsSlotPlacement(std::string_view creatureKey);

// The egg an empty slot shows, by slot 1..4 (slotPlaceholders).
[[nodiscard]] std::string_view slotPlaceholder(int slot);

// Some languages' "File Save" labels need to start further right or be set smaller
// (slotLabelOffsets), chosen by the language code in value-store entry 13.
struct SlotLabelOffset {
    float offset = 80.0f;
    float sizeChange = 0.0f;
};
[[nodiscard]] SlotLabelOffset slotLabelOffsets(const nlohmann::json& languageCode);

} // namespace game
