/*
 * Carries the activity menu from a press on the battle button to the chosen activity. Two
 * listeners take turns on that one button: the opening one comes off in open(), and the closing
 * one goes on once the panel is built. Entries take touches when the slide-in ends, and
 * m_choiceMade then lets one choice or close through. Transitions run under m_scope, which a
 * home-screen rebuild renews along with the handlers and the panel.
 */
#include "game/activities/ActivityMenu.hpp"

#include "game/Game.hpp"
#include "game/battle/Battle.hpp"
#include "game/battle/HomeAccess.hpp"
#include "game/home/ActiveSlot.hpp"

#include <array>

namespace game {

namespace {

constexpr float kPanelX = 320.0f;
constexpr float kPanelY = 480.0f;
constexpr float kEntryGap = 130.0f;

// An egg counts as busy too. open() sets isActivityRunning, so an open menu also blocks a second
// opening through this test.
bool anyBusy(const ActivityFlags& f)
{
    return f.isMenuOpen || f.isCleaning || f.isFeeding || f.isStatsShown || f.isHealing || f.isActivityRunning ||
           f.isEgg;
}

} // namespace

void ActivityMenu::attachBattleHandler()
{
    const auto button = home_access::battleButton(m_game);
    if (!button) {
        return;
    }
    // The id alone is not enough: after a rebuild the button can be a different object, and an id
    // held for the old one must not keep the handler off the new one.
    if (m_handlerId != 0 && m_handlerButton.lock() == button) {
        return; // already attached: one press opens the menu once
    }
    m_handlerButton = button;
    m_handlerId = button->addTouchListener([this](const engine::TouchEvent& e) { return onBattleButtonTouch(e); });
}

void ActivityMenu::detachBattleHandler()
{
    // An expired button has nothing left to remove the listener from. The id is cleared either
    // way, so the next attach starts fresh.
    if (auto button = m_handlerButton.lock(); button && m_handlerId != 0) {
        button->removeListener(m_handlerId);
    }
    m_handlerId = 0;
}

void ActivityMenu::attachClose()
{
    // Drops an earlier close listener first, so one release cannot reach the close twice.
    detachClose();
    const auto button = home_access::battleButton(m_game);
    if (!button) {
        return;
    }
    m_closeButton = button;
    m_closeId = button->addTouchListener([this](const engine::TouchEvent& e) { return closeActivityMenu(e); });
}

void ActivityMenu::detachClose()
{
    if (auto button = m_closeButton.lock(); button && m_closeId != 0) {
        button->removeListener(m_closeId);
    }
    m_closeId = 0;
}

void ActivityMenu::declareActivityState()
{
    detachBattleHandler();
    detachClose();
    // Cuts the tie to transitions started under the old token; their callbacks work on m_panel,
    // which is reset just below.
    m_scope.renew();
    if (m_panel) {
        m_panel->removeSelf();
        m_panel.reset();
    }
    m_choiceMade = false;
}

bool ActivityMenu::onBattleButtonTouch(const engine::TouchEvent& event)
{
    if (event.phase == engine::TouchPhase::Began) {
        m_game.sound.playBeep();
        return true;
    }
    // The flags are tested on release, not on press, so the beep sounds even when the menu then
    // stays shut.
    if (event.phase != engine::TouchPhase::Ended || anyBusy(home_access::flags(m_game))) {
        return true;
    }
    // Runs before the fitness check, so the positions are saved for a refused press as well.
    m_game.battle.saveHomePositions();
    auto& flags = home_access::flags(m_game);
    const bool starving = home_access::slot(m_game).get(hungerKeys) == 0;
    if (starving || flags.isSick || flags.isHurt) {
        flags.isWalkPaused = true;
        home_access::walk(m_game).walkDirection = WalkDirection::none;
        home_access::refuseAction(m_game);
        return true;
    }
    open();
    return true;
}

void ActivityMenu::open()
{
    detachBattleHandler();
    auto& flags = home_access::flags(m_game);
    auto& walk = home_access::walk(m_game);
    flags.isWalkAllowed = false;
    flags.isActivityRunning = true;
    // Kept for closeActivityMenu, which puts it back; the count set on the next line applies while
    // the menu is up.
    walk.savedWalkCount = walk.walkCount;
    walk.walkCount = IdleWalkState::walkMinSteps + menuWalkSteps;
    m_choiceMade = false;
    auto& pet = home_access::petSprite(m_game);
    if (!pet) {
        return;
    }
    pet->x = m_game.engine.display().contentWidth / 2;
    home_access::play(pet, "standing");
    // No property is given to change, so this is in effect a 1 ms delay before the panel is built.
    m_game.engine.transitions().to(pet, {.time = 1,
                                         .onComplete =
                                             [this] {
                                                 home_access::walk(m_game).walkDirection = WalkDirection::none;
                                                 home_access::flags(m_game).isWalkPaused = true;
                                                 buildPanel();
                                                 attachClose();
                                                 // The close listener is already on during this
                                                 // slide, but the entries get theirs in onComplete,
                                                 // so none can be chosen while it is still moving.
                                                 m_slideIn = m_game.engine.transitions().to(
                                                     m_panel, {.time = slideInMs,
                                                               .x = 0.0f,
                                                               .onComplete = [this] { attachEntries(); },
                                                               .scope = m_scope.token()});
                                             },
                                         .scope = m_scope.token()});
}

void ActivityMenu::buildPanel()
{
    auto& display = m_game.engine.display();
    const std::string& font = home_access::fontName(m_game);
    const bool android = m_game.isAndroid();
    m_panel = display.newGroup(nullptr);
    m_panel->name = "activityMenu";
    // The children are laid out around x = 320 inside the group, so the panel starts centred at
    // 2000 + 320 = 2320 and ends at 320 when the slide brings x to 0.
    m_panel->x = offstage;
    auto backing = display.newRoundedRect(m_panel.get(), kPanelX, kPanelY, 580, 700, 24);
    backing->setFillColor(0, 0, 0, 0.75f);
    backing->setStrokeColor(1, 1, 1);
    backing->strokeWidth = 3;

    struct Row {
        const char* name;
        std::string label;
        float size;
    };
    // The Android chart label is longer, 19 characters against 15, and gets size 26 instead of 32
    // to make up for it.
    const std::array<Row, 5> rows = {{
        {"chartEntry", android ? "ZENTIVOLUTION-CHART" : "EVOLUTION-CHART", android ? 26.0f : 32.0f},
        {"worldEntry", "ZENTI-WORLD", 32},
        {"dashEntry", "ZENTI-DASH", 32},
        {"battleEntry", "BATTLE", 32},
        {"onlineBattleEntry", "ONLINE BATTLE", 32},
    }};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Subtracting 2 centres the five rows on the panel: y runs 220, 350, 480, 610, 740.
        // Another number of rows needs another offset.
        const float y = kPanelY + (static_cast<float>(i) - 2.0f) * kEntryGap;
        auto bar = display.newRoundedRect(m_panel.get(), kPanelX, y, 500, 100, 18);
        bar->name = rows[i].name;
        bar->setFillColor(0.95f, 0.95f, 0.95f);
        auto label = display.newText(m_panel.get(), rows[i].label, kPanelX, y, font, rows[i].size);
        label->setFillColor(0, 0, 0);
    }
}

void ActivityMenu::attachEntries()
{
    if (!m_panel) {
        return;
    }
    constexpr std::array<Entry, 5> entries = {Entry::chart, Entry::world, Entry::dash, Entry::battle,
                                              Entry::onlineBattle};
    // Children alternate bar, label after the backing: the bars are at 1, 3, 5, 7, 9.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Entries match the rows of buildPanel by position alone, so a reordered row there needs
        // the same change here, and an extra child in between would shift these indexes.
        const auto& bar = m_panel->child(static_cast<int>(1 + 2 * i));
        const Entry entry = entries[i];
        bar->addTouchListener([this, entry](const engine::TouchEvent& e) { return onEntryTouch(entry, e); });
    }
}

bool ActivityMenu::onEntryTouch(Entry entry, const engine::TouchEvent& event)
{
    if (event.phase == engine::TouchPhase::Began) {
        m_game.sound.playBeep();
    } else if (event.phase == engine::TouchPhase::Ended && !m_choiceMade) {
        choose(entry);
    }
    return true;
}

void ActivityMenu::slideOutThen(double ms, std::function<void()> then)
{
    // A close can come in the middle of the slide-in; without this, two transitions would pull x
    // in opposite directions.
    m_slideIn.cancel();
    auto panel = m_panel;
    // Emptied before the slide starts, so isOpen() is already false and further close touches are
    // ignored. The callback's copy keeps the group alive until it is removed.
    m_panel.reset();
    m_game.engine.transitions().to(panel, {.time = ms,
                                           .x = offstage,
                                           .onComplete =
                                               [panel, then = std::move(then)] {
                                                   panel->removeSelf();
                                                   if (then) {
                                                       then();
                                                   }
                                               },
                                           .scope = m_scope.token()});
}

// The first choice wins: a close or a second entry released during a slide-out is ignored.
void ActivityMenu::choose(Entry entry)
{
    const auto handOver = [this](const std::function<void()>& activity) {
        if (!activity) {
            return; // not built yet: the entry is shown and does nothing
        }
        // Set after the check above, so a missing activity leaves the menu open and the other
        // entries usable.
        m_choiceMade = true;
        // The callback outlives this call, so it takes its own copy of activity. The close
        // listener stays on during the slide, held off by m_choiceMade.
        slideOutThen(entrySlideMs, [this, activity] {
            detachClose();
            activity();
        });
    };
    switch (entry) {
    case Entry::battle:
        // There is no slide-in to cancel here, since entries accept touches only after it has
        // completed.
        m_choiceMade = true;
        m_panel->removeSelf();
        m_panel.reset();
        m_game.battle.enterOfflineBattle();
        detachClose();
        attachBattleHandler();
        break;
    case Entry::world:
        if (!openWorld) {
            return;
        }
        // Nothing is torn down until openWorld is known to be set; otherwise the home screen would
        // be cleared with nothing to replace it.
        m_choiceMade = true;
        m_panel->removeSelf();
        m_panel.reset();
        detachClose();
        home_access::clearHomeScreen(m_game);
        openWorld();
        break;
    case Entry::chart:
        handOver(showChart);
        break;
    case Entry::dash:
        handOver(showDashLevelSelect);
        break;
    case Entry::onlineBattle:
        handOver(startOnlineBattle);
        break;
    }
}

bool ActivityMenu::closeActivityMenu(const engine::TouchEvent& event)
{
    if (event.phase == engine::TouchPhase::Began) {
        m_game.sound.playBeep();
        return true;
    }
    if (event.phase != engine::TouchPhase::Ended || m_choiceMade || !m_panel) {
        return true;
    }
    m_choiceMade = true;
    detachClose();
    auto& flags = home_access::flags(m_game);
    auto& walk = home_access::walk(m_game);
    flags.isActivityRunning = false;
    walk.walkDirection = WalkDirection::left;
    flags.isWalkPaused = false;
    // Without this the walk would keep the menu's longer count after closing.
    if (walk.savedWalkCount) {
        walk.walkCount = *walk.savedWalkCount;
    }
    flags.isInBattle = false;
    // The opening handler returns only after the old panel has gone, so a quick second press
    // cannot open a new one over it.
    slideOutThen(closeSlideMs, [this] { attachBattleHandler(); });
    return true;
}

} // namespace game
