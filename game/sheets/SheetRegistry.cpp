/*
 * Indexes the loaded sheet modules in two sorted maps, one by creature and one by registry key,
 * both storing positions in the module vector. The constructor fills them in one pass and then
 * resolves the three modules held apart; after that, lookups only read.
 */
#include "game/sheets/SheetRegistry.hpp"

#include "game/sheets/SheetModules.hpp"

#include <array>
#include <stdexcept>

namespace game {

namespace {

// Kept out of the registry: their readers name these three modules directly.
constexpr std::array<std::string_view, 3> kHeldApart = {"lumavere", "skyvarren", "flarrowen"};

// The unread module of ten first-stage frames, registered under this key all the same.
constexpr std::string_view kSpriteModuleKey = "spriteSheetInfo";

bool isHeldApart(std::string_view creature)
{
    for (const auto held : kHeldApart) {
        if (held == creature) {
            return true;
        }
    }
    return false;
}

} // namespace

SheetRegistry::SheetRegistry() : m_modules(loadSheetModules())
{
    for (std::size_t i = 0; i < m_modules.size(); ++i) {
        const std::string& creature = m_modules[i].creatureKey();
        // A module with an empty creature key goes in under the sprite key alone, so moduleOf
        // cannot find it.
        if (creature.empty()) {
            m_registry.emplace(kSpriteModuleKey, i);
            continue;
        }
        m_byCreature.emplace(creature, i);
        if (!isHeldApart(creature)) {
            // For example, "ferroBrand" is registered as "ferroBrandSheetInfo".
            m_registry.emplace(creature + "SheetInfo", i);
        }
    }
    // Throwing here ends construction, so the named accessors, which index the vector unchecked,
    // never fall back on the default position 0.
    const auto indexOf = [this](std::string_view creature) {
        const auto it = m_byCreature.find(creature);
        if (it == m_byCreature.end()) {
            throw std::logic_error("missing sheet module " + std::string(creature));
        }
        return it->second;
    };
    m_lumavere = indexOf("lumavere");
    m_skyvarren = indexOf("skyvarren");
    m_flarrowen = indexOf("flarrowen");
}

const sheetInfo* SheetRegistry::sheetInfos(std::string_view registryKey) const
{
    const auto it = m_registry.find(registryKey);
    // The pointer aims into m_modules, so it must not outlive those modules.
    return it == m_registry.end() ? nullptr : &m_modules[it->second];
}

std::vector<std::string> SheetRegistry::registryKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_registry.size());
    for (const auto& entry : m_registry) {
        keys.push_back(entry.first);
    }
    return keys;
}

const sheetInfo* SheetRegistry::moduleOf(std::string_view creatureKey) const
{
    const auto it = m_byCreature.find(creatureKey);
    return it == m_byCreature.end() ? nullptr : &m_modules[it->second];
}

} // namespace game
