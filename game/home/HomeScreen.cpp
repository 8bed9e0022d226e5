/*
 * Builds and tears down the home screen from the settings in the save. launchGame acts once and
 * leads to the first-run flow when the slot is empty, otherwise to buildHomeScreen. A build resets
 * the shared state, draws the room, buttons and creature, and calls the hooks of other subsystems
 * at fixed points between its own steps. clearHomeScreen undoes this: it ends the scope, removes
 * display objects and cancels running transitions and the care timer. Removal skips null handles,
 * so parts that were not opened need no special case.
 */
#include "game/home/HomeScreen.hpp"

#include "game/Game.hpp"
#include "game/home/HomeImageTables.hpp"

#include <array>
#include <exception>

namespace game {

namespace {

constexpr float kBackgroundWidth = 936.1f;
constexpr float kBackgroundHeight = 1372.8f;
constexpr float kButtonWidth = 120.0f;
constexpr float kButtonHeight = 146.0f;
constexpr float kButtonY = 950.0f;
// Drawn size is 120 x 0.8 = 96 wide and 146 x 0.8 = 116.8 high; with buttons placed 120 apart, 24
// stays free between neighbours.
constexpr float kButtonScale = 0.8f;
constexpr float kButtonBarDrop = 80.0f;
constexpr int kLevelFloor = 5;
constexpr float kBattleHudBase = 1060.0f;
constexpr double kFirstRunDelayMs = 100.0;

// A saved button set, or the default set for "nothing" and for anything a save should
// not hold.
int buttonSetOf(const nlohmann::json& saved)
{
    // The type is tested before get and the range after it: 3 stays 3, while 7, 2.5 or a string
    // gives 6.
    if (saved.is_number_integer()) {
        const int set = saved.get<int>();
        if (NumberedPaths<6>::has(set)) {
            return set;
        }
    }
    return defaultButtonSet;
}

bool isText(const nlohmann::json& value, std::string_view text)
{
    // The type test must come first, since get_ref throws on a json value of another type.
    return value.is_string() && value.get_ref<const std::string&>() == text;
}

void removeAndForget(engine::DisplayPtr object)
{
    // The handle is a copy, so the caller's own stays set; clearHomeScreen empties its list
    // afterwards.
    if (object) {
        object->removeSelf();
    }
}

template <class T> void removeAndClear(std::shared_ptr<T>& handle)
{
    // Resetting the handle makes a second call do nothing, which the teardown relies on: it passes
    // statsLevelText here twice.
    if (handle) {
        handle->removeSelf();
        handle.reset();
    }
}

} // namespace

HomeScreen::HomeScreen(Game& game)
    : m_game(game), fontName(engine::font::pixel), slot(game.saveRecord, game.valueStore), sprites(game), growth(game),
      idle(game), firstRun(game)
{
    // Filled now too, so creatures can be drawn by key before the first build.
    refillCatalogue();
    // homeYOf and creatureScaleOf read these tables, so they too are filled ahead of the first
    // build.
    state.layout = buildLayoutTables();
}

void HomeScreen::refillCatalogue()
{
    try {
        // The new catalogue is finished before the assignment, so a throw leaves the old one
        // whole.
        catalogue = buildCreatureCatalogue(m_game.sheets);
    } catch (const std::exception& error) {
        // Faulty tables are a build's mistake; keep what we had and keep running.
        m_game.print(std::string("creature catalogue could not be built: ") + error.what());
    }
}

bool HomeScreen::onKeyEvent(const engine::KeyEvent& event)
{
    m_game.print("Key '" + event.keyName + "' was pressed " +
                 (event.phase == engine::KeyPhase::Down ? std::string("down") : std::string("up")));
    return event.keyName == "back" && m_game.isAndroid();
}

void HomeScreen::launchGame()
{
    if (m_launched) {
        return; // the splash calls it once; a second call would stack the listener and the build
    }
    m_launched = true;
    m_keyListener = m_game.engine.input().addKeyListener([this](const engine::KeyEvent& e) { return onKeyEvent(e); });
    fontName = engine::font::pixel;
    petSprite.reset();
    actionButtons.reset();

    // An empty slot has no creature to draw, so the build is left out and the boot background is
    // not removed here.
    if (slot.creatureKey() == emptySlotKey) {
        m_game.engine.timers().performWithDelay(kFirstRunDelayMs, [this] { firstRun.lightBarIntro(); });
        return;
    }
    removeAndClear(m_game.startUp.bootBackground);
    buildHomeScreen();
}

void HomeScreen::setBackground(std::string_view path)
{
    m_game.saveRecord.setSaveArray("bgColor", std::string(path));
}

std::shared_ptr<engine::Image> HomeScreen::newBackground()
{
    const auto saved = m_game.saveRecord.getSaveArray("bgColor");
    // A damaged setting draws the default room rather than nothing.
    const std::string path = saved.is_string() && !isText(saved, emptySlotKey)
                                 ? saved.get<std::string>()
                                 : std::string(backgroundPaths[defaultBackground]);
    auto image = m_game.engine.display().newImageRect(nullptr, path, kBackgroundWidth, kBackgroundHeight);
    image->x = engine::Display::contentWidth / 2;
    image->y = engine::Display::contentHeight / 2;
    image->name = "background";
    return image;
}

void HomeScreen::setButtonColor(int index)
{
    m_game.saveRecord.setSaveArray("buttonColor", index);
}

nlohmann::json HomeScreen::getButtonColor() const
{
    return m_game.saveRecord.getSaveArray("buttonColor");
}

namespace {
std::shared_ptr<engine::Image> newButton(Game& game, const NumberedPaths<6>& paths, int index, float x)
{
    // Checked here because the table itself would give set 1 for a bad index; this way 0 or 9
    // gives the default set 6.
    const int set = NumberedPaths<6>::has(index) ? index : defaultButtonSet;
    auto image = game.engine.display().newImageRect(nullptr, std::string(paths[set]), kButtonWidth, kButtonHeight);
    image->x = x;
    image->y = kButtonY;
    image->xScale = kButtonScale;
    image->yScale = kButtonScale;
    return image;
}
} // namespace

std::shared_ptr<engine::Image> HomeScreen::newStatsButton(int index)
{
    return newButton(m_game, statsButtonPaths, index, 80);
}

std::shared_ptr<engine::Image> HomeScreen::newFoodButton(int index)
{
    return newButton(m_game, foodButtonPaths, index, 200);
}

std::shared_ptr<engine::Image> HomeScreen::newCleanButton(int index)
{
    return newButton(m_game, cleanButtonPaths, index, 320);
}

std::shared_ptr<engine::Image> HomeScreen::newMedicalButton(int index)
{
    return newButton(m_game, medicalButtonPaths, index, 440);
}

std::shared_ptr<engine::Image> HomeScreen::newBattleButton(int index)
{
    return newButton(m_game, battleButtonPaths, index, 560);
}

void HomeScreen::insertButtonSet(int set, const std::array<std::shared_ptr<engine::Image>*, 5>& handles,
                                 const std::array<std::string_view, 5>& names)
{
    using Builder = std::shared_ptr<engine::Image> (HomeScreen::*)(int);
    // Builders, handles and names are matched by position, so all three keep the order stats,
    // food, clean, medical, battle.
    static constexpr std::array<Builder, 5> builders = {&HomeScreen::newStatsButton, &HomeScreen::newFoodButton,
                                                        &HomeScreen::newCleanButton, &HomeScreen::newMedicalButton,
                                                        &HomeScreen::newBattleButton};
    for (std::size_t i = 0; i < handles.size(); ++i) {
        auto& handle = *handles[i];
        // This overwrites the handle without removing what it held, so an old button has to be
        // taken down beforehand.
        handle = (this->*builders[i])(set);
        handle->name = std::string(names[i]);
        actionButtons->insert(handle);
    }
}

void HomeScreen::buildButtonBar()
{
    actionButtons = m_game.engine.display().newGroup(nullptr);
    actionButtons->name = "actionButtons";
    insertButtonSet(
        state.activeButtonColor,
        {&statsButtonTouch, &foodButtonTouch, &cleanButtonTouch, &medicalButtonTouch, &battleButtonTouch},
        {"statsButtonTouch", "foodButtonTouch", "cleanButtonTouch", "medicalButtonTouch", "battleButtonTouch"});
    // Shifts the group, not each button: 950 + 80 = 1030. Recoloured buttons join the same group,
    // so they land on the ones beneath.
    actionButtons->y += kButtonBarDrop;
}

void HomeScreen::removeRecolouredButtons()
{
    removeAndClear(recolouredStatsButton);
    removeAndClear(recolouredFoodButton);
    removeAndClear(recolouredCleanButton);
    removeAndClear(recolouredMedicalButton);
    removeAndClear(recolouredBattleButton);
}

void HomeScreen::recolourButtons(int index)
{
    removeRecolouredButtons();
    if (!actionButtons || actionButtons->isRemoved()) {
        return;
    }
    // In front of the globals and without listeners, so a touch goes on to the button beneath.
    insertButtonSet(index,
                    {&recolouredStatsButton, &recolouredFoodButton, &recolouredCleanButton, &recolouredMedicalButton,
                     &recolouredBattleButton},
                    {"recolouredStatsButton", "recolouredFoodButton", "recolouredCleanButton",
                     "recolouredMedicalButton", "recolouredBattleButton"});
}

void HomeScreen::showInfoAlert(const std::string& message)
{
    m_game.engine.alerts().show("KORVEX", message, {"OK"});
}

void HomeScreen::updateEggFlag()
{
    state.flags.isEgg = GrowthRules::isEggKey(slot.creatureKey());
}

float HomeScreen::homeYOf(std::string_view key) const
{
    return static_cast<float>(lookUp(state.layout.homeY, key).value_or(kHomeCentreY));
}

float HomeScreen::creatureScaleOf(std::string_view key) const
{
    return static_cast<float>(lookUp(state.layout.creatureScale, key).value_or(1.0));
}

void HomeScreen::buildHomeScreen()
{
    // Every way here has torn the last home screen down; should one still stand, take it
    // down rather than leave a second screen behind the new one.
    if (m_built) {
        clearHomeScreen();
    }
    // Everything of the last home screen that was still waiting ends here.
    m_scope.renew();
    // This drops the old handles without removing their objects, so the teardown above has to come
    // first.
    state = HomeState{};
    m_built = true;
    auto& record = m_game.saveRecord;

    state.savedBgColor = record.getSaveArray("bgColor");
    if (isText(state.savedBgColor, emptySlotKey)) {
        // Puts a real path in the save before newBackground reads it; state.savedBgColor keeps the
        // value found before.
        setBackground(backgroundPaths[defaultBackground]);
    }
    state.activeButtonColor = buttonSetOf(getButtonColor());
    state.background = newBackground();

    // The reset above dropped the filled tables, and the creature's height and scale are read from
    // them below.
    state.layout = buildLayoutTables();
    refillCatalogue();

    removeRecolouredButtons();
    buildButtonBar();

    sprites.checkSavedCreature();
    // Raised before updateStats runs, so the stats are computed from the lifted level: a saved 3
    // becomes 5, while 7 stays 7.
    if (slot.numberOf(levelKeys) < kLevelFloor) {
        slot.set(levelKeys, kLevelFloor);
    }
    const std::string key = slot.creatureKey();
    m_game.analytics.log(key);

    const float scale = creatureScaleOf(key);
    petSprite = newPetSprite(engine::Display::contentWidth / 2, homeYOf(key), scale, scale);
    petSprite->name = "petSprite";

    state.flags.inAdventure = false;
    updateEggFlag();
    updateStats();

    if (hooks.startEggHatch) {
        hooks.startEggHatch();
    }
    // With an actual height of 1136 the offset is 1136 - 1060 = 76; below 1060 it turns negative.
    state.battleHudOffset = m_game.engine.display().actualContentHeight() - kBattleHudBase;
    // The flag lives in startUp, outside the state that each build resets, and is set even if the
    // hook is empty, so the check gets one chance per launch.
    if (!m_game.startUp.highestLevelChecked) {
        m_game.startUp.highestLevelChecked = true;
        if (hooks.returnHighestLevel) {
            hooks.returnHighestLevel();
        }
    }
    if (hooks.saveHomePositions) {
        hooks.saveHomePositions();
    }
    state.flags.isZENTIVOLVING = false;

    // These run in the order listed. drawPoops has to fall between this group and the next,
    // because the later hooks count on the droppings being drawn.
    for (const auto* hook : {&hooks.declareActivityState, &hooks.declareCareState, &hooks.attachCareBeforeDroppings}) {
        if (*hook) {
            (*hook)();
        }
    }
    drawPoops();
    for (const auto* hook : {&hooks.attachCareAfterDroppings, &hooks.attachBattleHandler}) {
        if (*hook) {
            (*hook)();
        }
    }
}

void HomeScreen::removeStatsCard()
{
    removeAndClear(state.statsCardFrame);
    removeAndClear(state.statsNameText);
    removeAndClear(state.statsLevelText);
    removeAndClear(state.statsSpeedText);
    removeAndClear(state.statsPowerText);
    removeAndClear(state.statsDefenceText);
    removeAndClear(state.statsHpText);
    removeAndClear(state.statsCard);
    removeAndClear(state.settingsGear);
}

void HomeScreen::removeFood()
{
    removeAndClear(state.foodMenu);
    removeAndClear(state.foodState.foodToEat);
    removeAndClear(state.foodState.pizza);
    removeAndClear(state.foodState.apple);
    removeAndClear(state.foodGroup);
    // The transitions are cancelled along with the removal, so they do not go on working on food
    // that is gone.
    state.foodState.tran1.cancel();
    state.foodState.tran2.cancel();
}

void HomeScreen::clearHomeScreen()
{
    // Waits that belong to this home screen end with it.
    m_scope.end();
    m_built = false;
    // Only the stats-card tables are emptied here; homeY and creatureScale stay filled, so
    // creatures can still be placed by key between two builds.
    state.layout.statsCardScale.clear();
    state.layout.statsCardX.clear();
    state.layout.statsCardY.clear();
    state.savedBgColor = nullptr;
    state.buttonColorIndex.clear();
    state.activeButtonColor = defaultButtonSet;

    removeAndClear(state.background);
    if (hooks.forgetOpponent) {
        hooks.forgetOpponent();
    }
    removeAndClear(state.statsLevelText);
    for (auto& dropping : state.poopSprites) {
        removeAndForget(dropping);
    }
    state.poopSprites.clear();
    removeAndClear(state.cleanBeam);
    state.cleanTransition.cancel();
    removeFood();
    removeAndClear(petSprite);
    // The recoloured buttons sit inside actionButtons, so they go before the group does.
    removeRecolouredButtons();
    removeAndClear(actionButtons);
    // careTimer lies outside state, so the next build's reset would not clear it; it is stopped
    // and emptied by hand.
    careTimer.cancel();
    careTimer = {};
    removeStatsCard();
}

} // namespace game
