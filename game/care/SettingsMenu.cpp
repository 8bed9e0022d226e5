/*
 * Builds the settings list and routes its touches. settingsMenu() starts a new visit and a new
 * list scope, then builds the panel, the Back image and eight rows, whose releases lead to a slot
 * switch, the chooser, a strip, a delete or the help. Row handlers are tied to the list scope and
 * the Back handler to the visit; both also check the hold flag, which stays set until the next
 * opening. Row objects are also kept in m_rowObjects, so that the rows can be removed while the
 * panel stays.
 */
#include "game/care/SettingsMenu.hpp"

#include "game/Game.hpp"
#include "game/care/SettingsLayout.hpp"
#include "game/care/SettingsScreens.hpp"
#include "game/care/SettingsTouch.hpp"
#include "game/home/SlotKeys.hpp"

namespace game {

namespace {

constexpr int kSettingsOpenedFlag = 13; // flag store: the settings have been opened once
constexpr int kSettingsMarkEntry = 32;  // value store: created false at an opening
constexpr int kLanguageEntry = 13;      // value store: the language code
constexpr int kFirstSlotLabel = 21;     // "File Save 1" .. "File Save 4"
constexpr int kChangeBackgroundLabel = 25;
constexpr int kChangeButtonsLabel = 26;
constexpr int kSoundLabel = 30;
constexpr float kSlotLabelStart = 50.0f;
constexpr float kSlotLabelSize = 42.0f;
constexpr float kTextLabelX = 20.0f;
constexpr float kTextLabelSize = 38.0f;
constexpr float kDeleteWidth = 123.0f;
constexpr float kDeleteHeight = 64.0f;
constexpr float kDeleteScale = 0.9f;
constexpr float kDeleteBelowRow = 5.0f;
constexpr float kRightMargin = 10.0f;
constexpr float kSwitchScale = 2.0f;

// A value that is not a string, such as null, counts as empty too; the type test must come first,
// as get_ref throws on other types.
bool isEmptySlot(const nlohmann::json& key)
{
    return !key.is_string() || key.get_ref<const std::string&>() == emptySlotKey;
}

} // namespace

bool SettingsMenu::isShown() const
{
    return m_panel && !m_panel->isRemoved();
}

void SettingsMenu::settingsMenu()
{
    auto& game = m_game;
    auto& flags = game.home.state.flags;
    // When the list is opened again while its panel is still up, the old panel and Back image go
    // first, so that two never lie on each other.
    if (isShown()) {
        removePanel();
        removeBackButton();
    }
    // Both scopes are renewed before anything is built, because the handlers below take their
    // tokens from them; the last opening's handlers and timer end here.
    m_screens.startVisit();
    m_list.renew();
    m_held = false;

    if (game.flagStore.getNewNewSaveArray(kSettingsOpenedFlag) != true) {
        game.flagStore.setNewNewSaveArray(kSettingsOpenedFlag, true);
    }
    flags.isMenuOpen = true;
    m_screens.hasBeenDeleted = false;
    game.care.pauseCareTimer();

    buildPanel();
    attachBackHandler([this] { onListBack(); });

    // For "fr" the labels start at 50 + 80 = 130 with size 42 - 8 = 34; for "ko" they start at 150
    // with size 42.
    const auto offsets = slotLabelOffsets(game.valueStore.getNewSaveArray(kLanguageEntry));
    for (int slot = 1; slot <= 4; ++slot) {
        const auto saved = game.saveRecord.getSaveArray(creatureKeys[slot]);
        const std::string key = isEmptySlot(saved) ? std::string(slotPlaceholder(slot)) : saved.get<std::string>();
        buildSlotRow(slot, key, kSlotLabelStart + offsets.offset, kSlotLabelSize + offsets.sizeChange);
    }
    buildTextRow(5, std::string(game.strings(kChangeBackgroundLabel)), "changeBackgroundRow", [this] {
        // Only the rows go: the panel and the Back image stay up for the strip that is shown next.
        removeSettingsRows();
        m_screens.showChangeBgMenu();
    });
    buildTextRow(6, std::string(game.strings(kChangeButtonsLabel)), "changeButtonsRow", [this] {
        removeSettingsRows();
        m_screens.showButtonMenu();
    });

    if (game.valueStore.getNewSaveArray(kSettingsMarkEntry).is_null()) {
        game.valueStore.setNewSaveArray(kSettingsMarkEntry, false);
    }

    // No release handler: in this row only the switch reacts.
    buildTextRow(7, std::string(game.strings(kSoundLabel)), "soundRow", nullptr);
    m_soundSwitch = m_screens.soundSwitch.build(m_panel->content().get(),
                                                panelWidth - engine::Switch::trackWidth - kRightMargin, rowY(7));
    // Listed with the rows so that removeSettingsRows() takes the switch away too.
    m_rowObjects.push_back(m_soundSwitch->view());
    buildTextRow(8, "Instructions", "instructionsRow", [this] {
        removeSettingsMenu();
        m_screens.showNotificationtime();
    });
    for (int slot = 1; slot <= 4; ++slot) {
        buildDeleteIcon(slot);
    }

    // The stats card closing under the list clears the flag 100 ms from now; it is set
    // again here and once more when that close is surely over.
    flags.isMenuOpen = true;
    game.engine.timers().performWithDelay(
        lateMenuFlagMs,
        [this] {
            // Back may have closed the list within the 500 ms; setting the flag then would hold
            // the home screen with no menu up.
            if (isShown()) {
                m_game.home.state.flags.isMenuOpen = true;
            }
        },
        1, m_list.token());
}

void SettingsMenu::buildPanel()
{
    engine::ScrollViewOptions options;
    options.x = engine::Display::contentWidth / 2;
    options.y = panelCentreY;
    options.width = panelWidth;
    options.height = panelHeight;
    options.scrollWidth = panelWidth;
    // Row 8 sits at 100 + 159 * 7 = 1213, and one row height more gives 1372 units of content in a
    // panel 738 high.
    options.scrollHeight = rowY(rowCount) + rowHeight;
    options.backgroundColor = engine::Color{0, 0, 0, 1};
    options.horizontalScrollDisabled = true;
    options.isBounceEnabled = true;
    options.name = "settingsPanel";
    m_panel = engine::ScrollView::create(m_game.engine, options);

    m_backButton = newBackButton(m_game, "settingsBackButton", backButtonY());
}

std::shared_ptr<engine::Image> SettingsMenu::newBackButton(Game& game, const std::string& name, float y)
{
    auto button =
        game.engine.display().newImageRect(nullptr, "MISCimages/backButton.png", backButtonWidth, backButtonHeight);
    button->name = name;
    button->xScale = backButtonScale;
    button->yScale = backButtonScale;
    button->x = engine::Display::contentWidth / 2;
    button->y = y;
    return button;
}

std::shared_ptr<engine::Image> SettingsMenu::newRowImage(int row, const std::string& name)
{
    auto image = m_game.engine.display().newImageRect(m_panel->content().get(), "MISCimages/scrollViewLine.png",
                                                      rowWidth, rowHeight);
    image->name = name;
    image->x = panelWidth / 2;
    image->y = rowY(row);
    m_rowObjects.push_back(image);
    return image;
}

void SettingsMenu::addRowLabel(int row, const std::string& text, float x, float size)
{
    auto label =
        m_game.engine.display().newText(m_panel->content().get(), text, x, rowY(row), engine::font::system, size);
    // Anchored at the left edge, so labels of different lengths start at the same x.
    label->anchorX = 0.0f;
    label->name = "settingsLabel" + std::to_string(row);
    m_rowObjects.push_back(label);
}

void SettingsMenu::buildSlotRow(int slot, const std::string& key, float labelX, float labelSize)
{
    auto row = newRowImage(slot, "fileSaveRow" + std::to_string(slot));
    row->addTouchListener(settings_touch::listRow(m_panel, m_list.token(), [this, slot] {
        // Checked at the release, not at the build, since the list may be held or closed by then.
        if (takesTouches()) {
            onSlotRowRelease(slot);
        }
    }));

    const auto place = settingsSlotPlacement(key);
    // The placement's y is for slot 1: 90 becomes 90 + 159 * 2 = 408 for slot 3.
    auto creature = m_game.home.newCreatureSprite(key, place.x, place.y + rowHeight * static_cast<float>(slot - 1),
                                                  place.scale, place.scale);
    creature->name = "slotCreature" + std::to_string(slot);
    // Moved into the panel so that it scrolls with its row and goes when the panel is removed.
    m_panel->insert(creature);
    m_rowObjects.push_back(creature);

    addRowLabel(slot, std::string(m_game.strings(kFirstSlotLabel + slot - 1)), labelX, labelSize);
}

void SettingsMenu::buildTextRow(int row, const std::string& label, const std::string& name,
                                std::function<void()> onRelease)
{
    auto image = newRowImage(row, name);
    if (onRelease) {
        image->addTouchListener(
            settings_touch::listRow(m_panel, m_list.token(), [this, onRelease = std::move(onRelease)] {
                if (takesTouches()) {
                    onRelease();
                }
            }));
    }
    addRowLabel(row, label, kTextLabelX, kTextLabelSize);
}

void SettingsMenu::buildDeleteIcon(int slot)
{
    auto icon = m_game.engine.display().newImageRect(m_panel->content().get(), "MISCimages/delete.png", kDeleteWidth,
                                                     kDeleteHeight);
    icon->name = "deleteIcon" + std::to_string(slot);
    icon->xScale = kDeleteScale;
    icon->yScale = kDeleteScale;
    // Half the scaled width, 123 * 0.9 / 2 = 55.35, and the margin of 10 put the centre at 524.65,
    // so the icon's right edge is at 580.
    icon->x = panelWidth - kDeleteWidth * kDeleteScale / 2 - kRightMargin;
    icon->y = rowY(slot) + kDeleteBelowRow;
    icon->addTouchListener(settings_touch::onRelease(m_list.token(), [this, slot] {
        if (takesTouches()) {
            m_screens.fileSaves.confirmDelete(slot);
        }
    }));
    m_rowObjects.push_back(icon);
}

void SettingsMenu::onSlotRowRelease(int slot)
{
    // This row stops reacting; the others would still, but the list holds every touch
    // from here until the choice has taken effect.
    for (const auto& obj : m_rowObjects) {
        if (obj->name == "fileSaveRow" + std::to_string(slot)) {
            obj->removeAllListeners();
        }
    }
    auto& record = m_game.saveRecord;
    // Must be read before "save" takes the new slot, or the chooser's Back would return to the
    // slot just touched.
    m_screens.chooserReturnSlot = m_game.home.slot.number();
    record.setSaveArray("save", slot);
    if (isEmptySlot(record.getSaveArray(creatureKeys[slot]))) {
        removeSettingsMenu();
        detachBackHandler();
        m_screens.showPetChooser();
        return;
    }
    // The list is still on screen when the switch starts, so further touches are held off; the
    // next settingsMenu() lifts the hold.
    holdTouches();
    m_screens.fileSaves.switchFileSave();
}

void SettingsMenu::onListBack()
{
    auto& home = m_game.home;
    removeBackButton();
    home.state.flags.isMenuOpen = false;
    if (home.petSprite) {
        home.petSprite->setSequence("standing");
        home.petSprite->x = engine::Display::contentWidth / 2;
        home.petSprite->y = home.homeYOf(home.slot.creatureKey());
        home.petSprite->play();
    }
    removeSettingsMenu();
    home.returnToIdle();
    // Pairs with the pause in settingsMenu().
    m_game.care.resumeCareTimer();
    m_game.sound.playBeep();
}

void SettingsMenu::attachBackHandler(std::function<void()> onRelease)
{
    // The old handler goes first, even when there is no Back image to carry the new one, so that
    // one release never runs two handlers.
    detachBackHandler();
    if (!m_backButton || m_backButton->isRemoved()) {
        return;
    }
    m_onBack = std::move(onRelease);
    m_backListener = m_backButton->addTouchListener(settings_touch::onRelease(m_screens.visitToken(), [this] {
        if (!m_held && m_onBack) {
            // The handler may detach itself or rebuild the list: run a copy.
            const auto onBack = m_onBack;
            onBack();
        }
    }));
}

void SettingsMenu::detachBackHandler()
{
    // Id 0 stands for no listener, so a second detach finds nothing to remove.
    if (m_backButton && m_backListener != 0) {
        m_backButton->removeListener(m_backListener);
    }
    m_backListener = 0;
    m_onBack = nullptr;
}

void SettingsMenu::removeBackButton()
{
    detachBackHandler();
    if (m_backButton) {
        m_backButton->removeSelf();
        m_backButton.reset();
    }
}

void SettingsMenu::removePanel()
{
    if (m_panel) {
        m_panel->removeSelf();
        m_panel.reset();
    }
    // The objects themselves went with the panel; only the references to them are dropped here.
    m_rowObjects.clear();
    m_soundSwitch.reset();
}

// The droppings belong to the home screen, not to the panel, so they are removed one by one;
// clearing the vector then leaves no pointers to removed sprites.
void SettingsMenu::removeDroppings()
{
    auto& poops = m_game.home.state.poopSprites;
    for (const auto& poop : poops) {
        if (poop) {
            poop->removeSelf();
        }
    }
    poops.clear();
}

void SettingsMenu::removeSettingsMenu()
{
    removePanel();
    removeBackButton();
    removeDroppings();
}

void SettingsMenu::removeSettingsRows()
{
    // The panel stays, so each object has to be removed by itself, unlike in removePanel().
    for (const auto& obj : m_rowObjects) {
        obj->removeSelf();
    }
    m_rowObjects.clear();
    m_soundSwitch.reset();
    removeDroppings();
}

} // namespace game
