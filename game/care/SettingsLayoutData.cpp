/*
 * Answers three layout questions for the settings list from tables in the code: where a creature
 * is drawn and how large, which egg stands in for an empty slot, and how a language shifts the
 * slot labels. The creature look-ups store only the exceptions to a common value, grouped by
 * value. Unknown keys, slots and codes fall back to a default.
 */
#include "game/care/SettingsLayout.hpp"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace game {

namespace {

template <class Value> struct KeyedValue {
    std::string_view key;
    Value value;
};

// Exceptions to the common value, grouped by value as the layout was tuned.
struct ValueGroup {
    float value;
    std::initializer_list<std::string_view> keys;
};

// Searches the groups in order and returns the value of the first that holds the exact key, case
// included; a key in two groups would take the earlier value. The lists are only views of
// temporary arrays that last for the call, so they must not be stored.
float lookUp(std::string_view key, float common, std::initializer_list<ValueGroup> groups)
{
    for (const auto& group : groups) {
        if (std::find(group.keys.begin(), group.keys.end(), key) != group.keys.end()) {
            return group.value;
        }
    }
    return common;
}

float settingsSlotX(std::string_view key)
{
    return lookUp(
        key, 70.0f,
        {{75.0f, {"fiddrel", "lumavere", "shadeWick", "thuvrel"}},
         {80.0f, {"brontell", "duskoRven", "nocthrell", "skyvarren", "smerlo", "voltreska", "wispell", "wulfrane"}},
         {85.0f, {"holvarin"}}});
}

float settingsSlotY(std::string_view key)
{
    return lookUp(key, 100.0f,
                  {{90.0f,
                    {"caraPexis", "cresslo", "falquin", "ferroBrand", "flarrowen", "grivalde", "holvarin", "iroNvaunt",
                     "morthAvel", "osserOth", "pinnabel", "tenebRaxis", "verdasso"}},
                   {95.0f, {"brontell", "duskoRven"}}});
}

float settingsSlotScale(std::string_view key)
{
    return lookUp(key, 0.35f,
                  {{0.2f, {"flarrowen", "lorrodel"}},
                   {0.23f,
                    {"caraPexis", "cresslo", "falquin", "ferroBrand", "grivalde", "osserOth", "pinnabel", "tenebRaxis",
                     "verdasso"}},
                   {0.25f, {"iroNvaunt", "morthAvel"}},
                   {0.3f,
                    {"clikkard", "dravolleEgg", "falquinEgg", "ostraVine", "parvendo", "quenlip", "quenlipEgg",
                     "smerloEgg", "srrvokin", "tobriskEgg", "undrevis", "wendrip", "wulfrane"}},
                   {0.33f, {"fiddrel", "voltreska"}},
                   {0.4f, {"brontell", "dravolle", "duskoRven", "nocthrell", "smerlo", "tobrisk"}},
                   {0.45f, {"lumavere"}},
                   {0.5f, {"cindrAlow", "pyrondel", "skyvarren"}},
                   {0.85f, {"borrakin", "mirelisk", "pelerath", "quorinne", "venspire"}}});
}

constexpr std::array<std::string_view, 4> kSlotPlaceholders = {"quenlipEgg", "dravolleEgg", "tobriskEgg", "smerloEgg"};

constexpr std::array<KeyedValue<SlotLabelOffset>, 9> kLabelOffsets = {{
    {"en", {80.0f, 0.0f}},
    {"fr", {80.0f, -8.0f}},
    {"ge", {80.0f, -5.0f}},
    {"it", {80.0f, 0.0f}},
    {"sp", {80.0f, -5.0f}},
    {"po", {80.0f, 0.0f}},
    {"ch", {100.0f, 0.0f}},
    {"ja", {80.0f, 0.0f}},
    {"ko", {100.0f, 0.0f}},
}};

} // namespace

SettingsSlotPlacement settingsSlotPlacement(std::string_view creatureKey)
{
    // "holvarin" gives x 85 and y 90 from its groups and the common scale 0.35, as it has no scale
    // exception.
    return {settingsSlotX(creatureKey), settingsSlotY(creatureKey), settingsSlotScale(creatureKey)};
}

std::string_view slotPlaceholder(int slot)
{
    // Slots 1 to 4 map to indexes 0 to 3; another number, such as 0 or 5, falls back to index 0
    // instead of reading outside the array.
    return kSlotPlaceholders[static_cast<std::size_t>(slot >= 1 && slot <= 4 ? slot - 1 : 0)];
}

SlotLabelOffset slotLabelOffsets(const nlohmann::json& languageCode)
{
    // The type is checked first because get_ref throws on a value that is not a string, such as
    // null.
    if (languageCode.is_string()) {
        const auto& code = languageCode.get_ref<const std::string&>();
        for (const auto& entry : kLabelOffsets) {
            if (entry.key == code) {
                return entry.value;
            }
        }
    }
    // No string or no match: the member defaults apply, offset 80 and no size change.
    return {};
}

} // namespace game
