#pragma once

#include "game/sheets/SheetInfo.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// All sprite-sheet modules: the registry `sheetInfos` (37 creature modules under the creature
// key followed by "SheetInfo", plus `spriteSheetInfo`), and the three modules held apart from
// it, which their readers address by name. Immutable once built; cheap enough to build per Game.
class SheetRegistry final {
public:
    SheetRegistry();

    // The registry entry under a key such as "ferroBrandSheetInfo" or "spriteSheetInfo";
    // nullptr for a creature without a registered module (and for the three held apart).
    [[nodiscard]] const sheetInfo* sheetInfos(std::string_view registryKey) const;
    // The 38 registry keys, sorted.
    [[nodiscard]] std::vector<std::string> registryKeys() const;

    [[nodiscard]] const sheetInfo& lumavereSheetInfo() const { return m_modules[m_lumavere]; }
    [[nodiscard]] const sheetInfo& skyvarrenSheetInfo() const { return m_modules[m_skyvarren]; }
    [[nodiscard]] const sheetInfo& flarrowenSheetInfo() const { return m_modules[m_flarrowen]; }

    // A creature's own module wherever it is held (registry or held apart); nullptr for a
    // creature without one. Variants drawn with their base's module are not resolved here.
    [[nodiscard]] const sheetInfo* moduleOf(std::string_view creatureKey) const;

    // All 41 modules in table order (for the content generator and for tests).
    [[nodiscard]] const std::vector<sheetInfo>& modules() const { return m_modules; }

private:
    std::vector<sheetInfo> m_modules;
    std::map<std::string, std::size_t, std::less<>> m_registry;
    std::map<std::string, std::size_t, std::less<>> m_byCreature;
    std::size_t m_lumavere = 0;
    std::size_t m_skyvarren = 0;
    std::size_t m_flarrowen = 0;
};

} // namespace game
