/*
 * Sets up the list with 30 default entries; loading is a separate call.
 */
#include "game/store/ValueStore.hpp"

namespace game {

ValueStore::ValueStore(std::filesystem::path documents, engine::Console& console)
    : m_list(std::move(documents), newSaveFile, "newSaveArray", defaultCount, console)
{
}

} // namespace game
