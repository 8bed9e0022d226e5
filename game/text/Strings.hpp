#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/text/StringTable.hpp"

namespace engine {
class Console;
}

namespace game {

class ValueStore;

// `strings`: the string table of the run, chosen once at start-up from the saved
// language code. Screens read text n as `strings(n)`.
class Strings final {
public:
    // English until a language is picked.
    Strings();

    // Takes the table of `code`; anything but one of the nine codes, exactly as written
    // (false and absent included), gives English and says so on the console.
    void pickLanguage(const nlohmann::json& code, engine::Console& console);
    // The same with the code held in the value store's entry 13.
    void pickLanguage(const ValueStore& values, engine::Console& console);

    [[nodiscard]] std::string_view operator()(int number) const { return (*m_table)(number); }
    [[nodiscard]] const StringTable& table() const { return *m_table; }

    static constexpr int languageEntry = 13;

private:
    const StringTable* m_table;
};

} // namespace game
