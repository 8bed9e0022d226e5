/*
 * Gives the list its file, table name and default entry count.
 */
#include "game/store/FlagStore.hpp"

namespace game {

FlagStore::FlagStore(std::filesystem::path documents, engine::Console& console)
    : m_list(std::move(documents), newNewFile, "newNewSaveArray", defaultCount, console)
{
}

} // namespace game
