/*
 * Reads the system clock afresh on each now() call and cuts the result to whole seconds.
 */
#include "engine/platform/Clock.hpp"

#include <chrono>

namespace engine {

Clock::Clock()
    : m_source([] {
          const auto now = std::chrono::system_clock::now().time_since_epoch();
          return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::seconds>(now).count());
      })
{
}

} // namespace engine
