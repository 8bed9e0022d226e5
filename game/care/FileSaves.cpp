/*
 * Carries out the two file actions of the settings list. Switching writes no save value itself: it
 * redraws the home screen's contents at the flash peak and releases the screen at the end.
 * Deleting runs from confirmDelete() through the alert's answer to deleteSlot(), which stores the
 * writes one by one and then opens the pet chooser.
 */
#include "game/care/FileSaves.hpp"

#include "game/Game.hpp"
#include "game/care/SettingsScreens.hpp"
#include "game/home/SlotKeys.hpp"

namespace game {

void FileSaves::switchFileSave()
{
    auto peak = [this] {
        auto& home = m_game.home;
        m_screens.menu.removeSettingsMenu();
        m_screens.replacePetSprite();
        home.updateStats();
        home.drawPoops();
    };
    auto end = [this] {
        auto& home = m_game.home;
        home.returnToIdle();
        home.state.flags.isMenuOpen = false;
        m_game.care.resumeCareTimer();
        m_game.engine.timers().performWithDelay(
            lateMenuClearMs, [this] { m_game.home.state.flags.isMenuOpen = false; }, 1, m_screens.visitToken());
    };
    m_screens.flash.run(std::move(peak), std::move(end), m_screens.visitToken());
}

std::string FileSaves::deleteQuestion(int slot)
{
    return "Are you sure you want to delete file " + std::to_string(slot) + "?";
}

// `slot` indexes every key table and must be valid in each. "save" comes first, so the slot is
// already the active one when its values are emptied.
std::vector<SaveWrite> FileSaves::deleteWrites(int slot)
{
    return {
        {"save", slot},
        {std::string(creatureKeys[slot]), std::string(emptySlotKey)},
        {std::string(levelKeys[slot]), 0},
        {std::string(sickKeys[slot]), 0},
        {std::string(poopKeys[slot]), 0},
        {std::string(pizzaCountKeys[slot]), 0},
        {std::string(appleCountKeys[slot]), 0},
        {std::string(happinessKeys[slot]), 0},
        {std::string(hungerKeys[slot]), 0},
    };
}

void FileSaves::confirmDelete(int slot)
{
    const auto visit = m_screens.visitToken();
    m_game.engine.alerts().show("KORVEX", deleteQuestion(slot), {"Cancel", "Delete"},
                                [this, slot, visit](int buttonIndex) {
                                    // Buttons count from 1 in the order given, so "Delete" is 2.
                                    constexpr int deleteButton = 2;
                                    // The answer can come long after the question: nothing is
                                    // deleted once the visit has ended or the list is no longer
                                    // shown.
                                    if (buttonIndex == deleteButton && visit.alive() && m_screens.menu.isShown()) {
                                        deleteSlot(slot);
                                    }
                                });
}

void FileSaves::deleteSlot(int slot)
{
    // Raised before showPetChooser(), as the chooser opened after a delete has no Back.
    m_screens.hasBeenDeleted = true;
    // One rewrite of the save file per key, as every flow writes the record.
    for (const auto& write : deleteWrites(slot)) {
        m_game.saveRecord.setSaveArray(write.key, write.value);
    }
    m_screens.menu.removeSettingsMenu();
    m_screens.menu.detachBackHandler();
    m_screens.showPetChooser();
}

} // namespace game
