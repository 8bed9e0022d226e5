#include "game/app/Analytics.hpp"

#include "engine/platform/Clock.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

namespace game {

void Analytics::initialise(std::string applicationKey)
{
    // The key only identifies the app to a real service; it is never written down.
    (void)applicationKey;
    m_started = true;
}

void Analytics::log(std::string_view eventName)
{
    if (!m_started) {
        return;
    }
    std::ofstream out(m_file, std::ios::app);
    out << nlohmann::json{{"event", eventName}, {"time", m_clock.now()}}.dump() << '\n';
}

} // namespace game
