#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The game's diagnostic console. Every line the game prints goes through here so the
// desktop build can echo it to standard output while tests read it back.
class Console final {
public:
    void print(std::string_view line);

    // Everything printed so far, oldest first.
    [[nodiscard]] const std::vector<std::string>& lines() const { return m_lines; }
    [[nodiscard]] bool contains(std::string_view line) const;
    void clear() { m_lines.clear(); }

    // When on, each line is also written to standard output as it is printed.
    void setEcho(bool echo) { m_echo = echo; }

private:
    std::vector<std::string> m_lines;
    bool m_echo = false;
};

} // namespace engine
