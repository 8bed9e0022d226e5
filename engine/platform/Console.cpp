/*
 * Keeps a copy of each printed line, and with echo on also writes it to standard output, flushed
 * at once.
 */
#include "engine/platform/Console.hpp"

#include <algorithm>
#include <cstdio>

namespace engine {

void Console::print(std::string_view line)
{
    m_lines.emplace_back(line);
    if (m_echo) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    }
}

bool Console::contains(std::string_view line) const
{
    // Compares whole lines; a mere substring does not match.
    return std::find(m_lines.begin(), m_lines.end(), line) != m_lines.end();
}

} // namespace engine
