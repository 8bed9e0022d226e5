/*
 * Shows a tip only while its value-store entry is not true, and holds all transitions until the
 * alert is answered.
 */
#include "game/battle/BattleTips.hpp"

#include "game/Game.hpp"

namespace game {

bool BattleTips::isDue(int entry) const
{
    return m_game.valueStore.getNewSaveArray(entry) != true;
}

bool BattleTips::show(int entry, const std::string& message, std::function<void()> onClosed)
{
    if (!isDue(entry)) {
        return false;
    }
    // Marked before the alert opens, so a second call while it is open returns false.
    m_game.valueStore.setNewSaveArray(entry, true);
    auto& engine = m_game.engine;
    engine.transitions().pauseAll();
    engine.alerts().show("KORVEX INFO", message, {"OK"}, [&engine, onClosed = std::move(onClosed)](int) {
        engine.transitions().resumeAll();
        if (onClosed) {
            onClosed();
        }
    });
    return true;
}

} // namespace game
