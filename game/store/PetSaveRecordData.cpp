/*
 * Expands a compact table of keys into the flat default record, giving 49 keys from 22 rows.
 */
#include <string>
#include <vector>

#include "game/store/PetSaveRecord.hpp"

namespace game {

namespace {

struct DefaultKey {
    const char* key;
    // Kept once per file save: slot 1 under the plain name, slots 2 to 4 under the name
    // followed by the slot number.
    bool perSlot;
    nlohmann::json value;
};

} // namespace

nlohmann::json defaultSaveRecord()
{
    // "time2" and "time3" are single keys of their own, not slot copies: no "time" or "time4" is
    // created.
    const std::vector<DefaultKey> keys{
        {"save", false, 1},
        {"time2", false, 0},
        {"time3", false, 0},
        {"glimmet", true, "nothing"},
        {"level", true, 0},
        {"EXP", true, 1},
        {"HP", false, 0},
        {"power", false, 0},
        {"defence", false, 0},
        {"speed", false, 0},
        {"hunger", true, 0},
        {"happiness", true, 0},
        {"poop", true, 0},
        {"numPizza", true, 0},
        {"numApple", true, 0},
        {"sick", true, 0},
        {"settingsClicked", false, 0},
        {"bgColor", false, "nothing"},
        {"buttonColor", false, "nothing"},
        {"sound", false, true},
        {"alert1", false, false},
        {"alert2", false, false},
    };

    auto record = nlohmann::json::object();
    for (const auto& [key, perSlot, value] : keys) {
        record[key] = value;
        // "level" also yields "level2", "level3" and "level4", each 0. For a key such as "HP" the
        // condition fails at once, so only the plain name is stored.
        for (int slot = 2; perSlot && slot <= 4; ++slot) {
            record[key + std::to_string(slot)] = value;
        }
    }
    return record;
}

} // namespace game
