#pragma once

#include <array>
#include <initializer_list>
#include <string_view>

namespace game {

struct NumberedText {
    int number;
    std::string_view text;
};

// One language's numbered texts, 1 to 116, all languages numbered alike. Entries that no
// screen reads are empty.
class StringTable final {
public:
    static constexpr int count = 116;

    // A number outside 1 to 116 stops the build, so a slip in a table cannot ship.
    constexpr StringTable(std::string_view code, std::initializer_list<NumberedText> texts) : m_code(code)
    {
        for (const auto& [number, text] : texts) {
            m_texts.at(static_cast<std::size_t>(number - 1)) = text;
        }
    }

    // The game's own language code ("en", "ge", "ch" …).
    [[nodiscard]] constexpr std::string_view code() const { return m_code; }

    // Text `number`; empty outside 1 to 116.
    [[nodiscard]] constexpr std::string_view operator()(int number) const
    {
        if (number < 1 || number > count) {
            return {};
        }
        return m_texts[static_cast<std::size_t>(number - 1)];
    }

private:
    std::string_view m_code;
    std::array<std::string_view, count> m_texts{};
};

} // namespace game
