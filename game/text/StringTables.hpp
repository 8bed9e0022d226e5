#pragma once

#include <array>
#include <string_view>

#include "game/text/StringTable.hpp"

namespace game {

// The nine tables, each built once and never changed.
[[nodiscard]] const StringTable& englishStrings();
[[nodiscard]] const StringTable& frenchStrings();
[[nodiscard]] const StringTable& germanStrings();
[[nodiscard]] const StringTable& italianStrings();
[[nodiscard]] const StringTable& spanishStrings();
[[nodiscard]] const StringTable& portugueseStrings();
[[nodiscard]] const StringTable& chineseStrings();
[[nodiscard]] const StringTable& japaneseStrings();
[[nodiscard]] const StringTable& koreanStrings();

// All nine, in the order a language code is matched against them.
[[nodiscard]] std::array<const StringTable*, 9> stringTables();

// The table whose code is exactly `code` (case and all), or nullptr.
[[nodiscard]] const StringTable* findStringTable(std::string_view code);

} // namespace game
