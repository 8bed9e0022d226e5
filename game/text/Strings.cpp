/*
 * Points at the active language table, starting with English and falling back to it, so the
 * pointer is never null.
 */
#include "game/text/Strings.hpp"

#include "engine/platform/Console.hpp"
#include "game/store/ValueStore.hpp"
#include "game/text/StringTables.hpp"

namespace game {

Strings::Strings() : m_table(&englishStrings()) {}

void Strings::pickLanguage(const nlohmann::json& code, engine::Console& console)
{
    // The type test comes first because get_ref throws on a JSON value that is not a string.
    const StringTable* table = code.is_string() ? findStringTable(code.get_ref<const std::string&>()) : nullptr;
    if (table == nullptr) {
        table = &englishStrings();
        console.print("lag en default");
    }
    m_table = table;
}

void Strings::pickLanguage(const ValueStore& values, engine::Console& console)
{
    pickLanguage(values.getNewSaveArray(languageEntry), console);
}

} // namespace game
