/*
 * Gathers the nine language tables into one list and searches it by code, returning a pointer that
 * stays valid for the whole run.
 */
#include "game/text/StringTables.hpp"

namespace game {

std::array<const StringTable*, 9> stringTables()
{
    return {&englishStrings(), &frenchStrings(),  &germanStrings(),   &italianStrings(), &spanishStrings(),
            &portugueseStrings(), &chineseStrings(), &japaneseStrings(), &koreanStrings()};
}

const StringTable* findStringTable(std::string_view code)
{
    for (const StringTable* table : stringTables()) {
        if (table->code() == code) {
            return table;
        }
    }
    return nullptr;
}

} // namespace game
