/*
 * Opens, draws and closes the stats card. The stats button leads to openStatsCard, which builds
 * the card from the saves and slides it in, or to removeStats, which slides it out and takes it
 * down when the slide ends; the gear closes it and then calls the settings callback. Display
 * objects and slide handles live in the shared home state, while bars, labels, the gear's timer
 * and listener ids live in the class. Bar listeners must be removed before the bars are rebuilt.
 */
#include "game/care/StatsCard.hpp"

#include "engine/display/Display.hpp"
#include "game/care/Care.hpp"
#include "game/care/CareAccess.hpp"
#include "game/care/StatsBars.hpp"

#include <cmath>
#include <utility>

namespace game {

using namespace care_access;

namespace {
// Value-store entry: the settings tip has been shown.
constexpr int settingsTipEntry = 9;

// Layout inside the card, in the coordinates it is built in.
constexpr float nameY = 340.0f;
constexpr float gearX = 968.0f;
constexpr float gearY = 334.0f;
constexpr float statLabelX = 790.0f;
constexpr float statValueX = 920.0f;
constexpr float firstStatY = 400.0f;
constexpr float statStepY = 55.0f;
constexpr float barLabelX = 530.0f;
constexpr float barLeftX = 640.0f;
constexpr float firstBarY = 720.0f;
constexpr float barStepY = 70.0f;
constexpr float barHeight = 30.0f;

// Anything that is not a number, null included, shows as "0". Numbers are rounded with halves away
// from zero, so 12.5 shows as "13".
std::string numberText(const nlohmann::json& value)
{
    if (!value.is_number()) {
        return "0";
    }
    return std::to_string(std::lround(value.get<double>()));
}

void blacken(engine::Text& text)
{
    text.setFillColor(0, 0, 0);
}
} // namespace

std::string StatsCard::displayName(const std::string& creatureKey, bool android)
{
    if (!android) {
        return "";
    }
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> renamed = {
        {{"parvendo", "pravendo"}, {"srrvokin", "sarvokin"}, {"kythrevan", "kythravel"}}};
    // A key without an entry in the table is shown unchanged.
    for (const auto& [key, name] : renamed) {
        if (creatureKey == key) {
            return std::string(name);
        }
    }
    return creatureKey;
}

HomeState& StatsCard::state() const
{
    return homeState(m_game);
}

// Only forgets the ids and bars: it removes no listener from the engine and leaves the home-state
// handles alone. Taking down a live card is the work of removeBarListeners and removeCard.
void StatsCard::reset()
{
    m_gearListener = 0;
    m_statsLabels.clear();
    for (auto& bar : m_bars) {
        bar = Bar{};
    }
}

bool StatsCard::onStatsButtonTouch(const engine::TouchEvent& event)
{
    if (!touchEnds(m_game, event)) {
        return true;
    }
    // A running slide also blocks the button, so a quick second press cannot start a close while
    // the card is still coming in.
    const auto& f = flags(m_game);
    if (f.isMenuOpen || f.isStatsSliding || f.isFeeding || f.isCleaning || f.isActivityRunning || f.isHealing ||
        f.isEgg) {
        return true;
    }
    if (f.isSick || f.isHurt) {
        m_care.refuseAction();
    } else if (!f.isStatsOpen) {
        openStatsCard();
    } else {
        // Removed before the slide out, so the departing gear takes no more touches. An id of 0
        // means no listener.
        if (state().settingsGear && m_gearListener != 0) {
            state().settingsGear->removeListener(m_gearListener);
        }
        m_gearListener = 0;
        removeStats();
    }
    return true;
}

bool StatsCard::onGearTouch(const engine::TouchEvent& event)
{
    // A gear touched while the card is already on its way out has nothing left to close.
    if (!touchEnds(m_game, event) || !flags(m_game).isStatsOpen) {
        return true;
    }
    // This clears isStatsOpen at once, so a second touch on the gear fails the test above. The
    // settings callback then runs while the card is still sliding out.
    removeStats();
    if (m_care.settingsMenu) {
        m_care.settingsMenu();
    }
    return true;
}

void StatsCard::openStatsCard()
{
    // build() copies the saved values into texts and bar targets once, so the update has to come
    // first.
    m_game.home.updateStats();
    const auto tipShown = m_game.valueStore.getNewSaveArray(settingsTipEntry);
    // A null entry counts as not shown. The entry is written before the alert, so later openings
    // skip the tip.
    if (tipShown == false || tipShown.is_null()) {
        m_game.valueStore.setNewSaveArray(settingsTipEntry, true);
        m_game.engine.alerts().show("KORVEX INFO", "Touch Gear in Top Right Hand Corner to Access Settings", {"OK"});
    }
    auto& st = state();
    // Clears what an earlier card left. The listeners go before build() overwrites m_bars: their
    // ids would be lost, and the old callbacks would grow the new bars a second time in each
    // frame.
    st.statsSlideOut.cancel();
    removeBarListeners();
    removeCard();
    if (const auto pet = petSprite(m_game)) {
        pet->x = 320.0f;
        play(pet, "standing");
    }
    auto& f = flags(m_game);
    f.isWalkAllowed = false;
    f.isStatsOpen = true;
    f.isStatsShown = true;
    m_care.pauseCareTimer();
    build();
    // Set after build(), which creates the group. The offset 500 less the slide of 900 ends at
    // -400, so the card's middle stops at 720 - 400 = 320, the x given to the pet above.
    st.statsCard->x = startOffsetX;
    st.statsCard->y = startOffsetY;
    f.isStatsSliding = true;
    // If the gear closes the card during this slide, removeStats cancels it and its own ending
    // clears isStatsSliding instead.
    st.statsSlideIn =
        m_game.engine.transitions().to(st.statsCard, {.time = statsSlideTime,
                                                      .x = -slideInBy,
                                                      .onComplete = [this] { flags(m_game).isStatsSliding = false; },
                                                      .scope = m_care.screenToken(),
                                                      .delta = true});
}

void StatsCard::removeStats()
{
    auto& f = flags(m_game);
    // isStatsOpen falls now but isStatsShown only in `closed`, so the two differ while the card
    // slides out.
    f.isStatsOpen = false;
    f.isStatsSliding = true;
    auto& st = state();
    // Otherwise two slides would move the same x at once.
    st.statsSlideIn.cancel();
    // Undoes what openStatsCard set up, including the paused care timer. It runs either at the end
    // of the slide or directly, and needs the listeners gone before the card they draw on.
    const auto closed = [this] {
        removeBarListeners();
        auto& flagsNow = flags(m_game);
        flagsNow.isWalkAllowed = true;
        removeCard();
        m_care.resumeCareTimer();
        flagsNow.isStatsSliding = false;
        flagsNow.isStatsShown = false;
        returnToIdle(m_game);
    };
    // With no card there is no slide to wait for; without this call the flags would stay set and
    // the care timer paused.
    if (!st.statsCard) {
        closed();
        return;
    }
    st.statsSlideOut = m_game.engine.transitions().to(
        st.statsCard,
        {.time = statsSlideTime, .x = slideOutBy, .onComplete = closed, .scope = m_care.screenToken(), .delta = true});
}

// Adds the parts from back to front, as later objects are drawn over earlier ones. Positions are
// the card's own, around (720, 626); openStatsCard then shifts the whole group.
void StatsCard::build()
{
    auto& display = m_game.engine.display();
    const auto& font = fontName(m_game);
    auto& st = state();
    st.statsCard = display.newGroup(nullptr);
    st.statsCard->name = "statsCard";
    auto& card = *st.statsCard;

    auto frame = display.newGroup(&card);
    frame->name = "statsCardFrame";
    frame->x = buildX;
    frame->y = buildY;
    frame->xScale = frame->yScale = 1.5f;
    // The frame's scale makes the face 573 by 636, and this taller black rect shows 12 units above
    // and below it.
    display.newRect(frame.get(), 0, 0, 382, 440)->setFillColor(0, 0, 0);
    auto face = display.newRect(frame.get(), 0, 0, 382, 424);
    face->setFillColor(1, 1, 1);
    face->setStrokeColor(1, 0, 0);
    face->strokeWidth = 3;
    st.statsCardFrame = frame;

    auto gear = display.newImageRect(&card, "MISCimages/gear.png", 108, 108);
    gear->name = "settingsGear";
    gear->x = gearX;
    gear->y = gearY;
    gear->xScale = gear->yScale = 0.6f;
    m_gearListener = gear->addTouchListener([this](const engine::TouchEvent& e) { return onGearTouch(e); });
    // The gear turns for as long as the card exists.
    std::weak_ptr<engine::Image> turning = gear;
    // Ten degrees every 100 ms is a full turn in 3.6 s. The weak pointer keeps the timer from
    // holding the gear alive; removeCard cancels it.
    m_gearTurn = m_game.engine.timers().performWithDelay(
        gearTurnMs,
        [turning] {
            if (const auto g = turning.lock()) {
                g->rotate(gearTurnDegrees);
            }
        },
        0, m_care.screenToken());
    st.settingsGear = gear;

    const std::string key = m_care.saves.creatureKey();
    st.statsNameText = display.newText(&card, displayName(key, m_game.isAndroid()), buildX, nameY, font, 30);
    auto& name = *st.statsNameText;
    name.name = "statsNameText";
    name.align = engine::TextAlign::Center;
    blacken(name);
    // Long names are made smaller to fit the card.
    if (key == "vastrokaNe") {
        name.setFont(font, 30 * 0.6f);
    } else if (key == "morthAvel") {
        name.setFont(font, 30 * 0.8f);
    } else if (key == "caraPexis") {
        name.xScale = name.yScale = 0.9f;
    }

    const auto& layout = st.layout;
    const auto scale = static_cast<float>(layoutValue(layout.statsCardScale, key, 1.0));
    const auto x = static_cast<float>(layoutValue(layout.statsCardX, key, 585.0));
    const auto y = static_cast<float>(layoutValue(layout.statsCardY, key, 440.0) + 90.0);
    // Without a sprite the card is still built, just with no creature on it.
    if (auto creature = m_game.home.newCreatureSprite(key, x, y, scale, scale)) {
        creature->name = "statsCreature";
        card.insert(creature);
    }

    // The two calls below fill this in order: five stat labels, then three bar labels.
    m_statsLabels.clear();
    buildStatRows(card);
    buildBars(card);
}

void StatsCard::buildStatRows(engine::Group& card)
{
    auto& display = m_game.engine.display();
    const auto& font = fontName(m_game);
    const auto& saves = m_care.saves;
    auto& st = state();
    // `handle` points at the home-state field that receives the value's text, so one loop fills
    // all five and removeCard can find them again.
    struct Row {
        int label;
        std::string value;
        std::shared_ptr<engine::Text>* handle;
        const char* name;
    };
    const std::array<Row, 5> rows = {{
        {14, numberText(saves.level()), &st.statsLevelText, "statsLevelText"},
        {15, numberText(saves.sharedStat("speed")), &st.statsSpeedText, "statsSpeedText"},
        {16, numberText(saves.sharedStat("power")), &st.statsPowerText, "statsPowerText"},
        {17, numberText(saves.sharedStat("defence")), &st.statsDefenceText, "statsDefenceText"},
        {18, numberText(saves.sharedStat("HP")), &st.statsHpText, "statsHpText"},
    }};
    // The rows land at y 400, 455, 510, 565 and 620.
    float y = firstStatY;
    for (const auto& row : rows) {
        auto label = display.newText(&card, std::string(m_game.strings(row.label)), statLabelX, y, font, 19);
        blacken(*label);
        m_statsLabels.push_back(label);
        auto value = display.newTextBox(&card, row.value, statValueX, y, 128, 0, font, 30, engine::TextAlign::Right);
        value->name = row.name;
        blacken(*value);
        *row.handle = value;
        y += statStepY;
    }
}

void StatsCard::buildBars(engine::Group& card)
{
    auto& display = m_game.engine.display();
    const auto& font = fontName(m_game);
    const auto& saves = m_care.saves;
    struct BarRow {
        std::string label;
        float target;
        engine::Color colour;
        bool colouredByWidth;
        const char* name;
    };
    // The position in this array is also the index in m_bars. Health starts red, the colour for
    // width 0, and is recoloured as it grows; the other two keep their colour.
    const std::array<BarRow, 3> rows = {{
        {std::string(m_game.strings(19)),
         stats_bars::scaleBarTarget(saves.happiness()),
         {0.0f, 0.4f, 1.0f},
         false,
         "happyBar"},
        {std::string(m_game.strings(20)),
         stats_bars::scaleBarTarget(saves.fullness()),
         {1.0f, 0.84f, 0.0f},
         false,
         "hungryBar"},
        {"HP", stats_bars::healthBarTarget(saves.health()), stats_bars::healthBarColor(0), true, "healthBar"},
    }};
    float y = firstBarY;
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = rows.at(i);
        auto label = display.newText(&card, row.label, barLabelX, y, font, 35);
        blacken(*label);
        m_statsLabels.push_back(label);
        auto rect = display.newRect(&card, barLeftX, y, stats_bars::startWidth, barHeight);
        rect->name = row.name;
        // Anchored at its left edge, the bar grows to the right, inside an outline that has the
        // full 170 width from the start.
        rect->anchorX = 0.0f;
        rect->fill = engine::Paint::solid(row.colour);
        auto outline = display.newRect(&card, barLeftX, y, stats_bars::fullWidth, barHeight);
        outline->anchorX = 0.0f;
        outline->fill = engine::Paint::none();
        outline->setStrokeColor(0.55f, 0.8f, 1.0f);
        outline->strokeWidth = 3;
        auto& bar = m_bars.at(i);
        // Sets the frame count and the listener id back to 0, so startBar has to come after it.
        bar = Bar{.rect = rect, .target = row.target, .colouredByWidth = row.colouredByWidth};
        startBar(bar);
        y += barStepY;
    }
}

// The callback keeps a reference to `bar`, so it must be an element of m_bars, whose address holds
// while this object stays in place; a local Bar would dangle.
void StatsCard::startBar(Bar& bar)
{
    bar.listener = m_game.engine.addEnterFrameListener([this, &bar] { growBar(bar); }, m_care.screenToken());
}

void StatsCard::growBar(Bar& bar)
{
    if (bar.frames >= stats_bars::growFrames || bar.target <= 0.0f) {
        m_game.engine.removeEnterFrameListener(bar.listener);
        bar.listener = 0;
        return;
    }
    ++bar.frames;
    // Counting frames rather than adding up steps lands on the target exactly.
    const float width = bar.target * static_cast<float>(bar.frames) / stats_bars::growFrames;
    bar.rect->width = width;
    if (bar.colouredByWidth) {
        bar.rect->fill = engine::Paint::solid(stats_bars::healthBarColor(width));
    }
}

void StatsCard::removeBarListeners()
{
    // Zeroing each id makes a repeated call do nothing.
    for (auto& bar : m_bars) {
        if (bar.listener != 0) {
            m_game.engine.removeEnterFrameListener(bar.listener);
            bar.listener = 0;
        }
    }
}

// Leaves the bar listeners to the caller, who removes them first. The parts are cleared before the
// card that contains them.
void StatsCard::removeCard()
{
    m_gearTurn.cancel();
    m_gearListener = 0;
    auto& st = state();
    removeAndClear(st.statsCardFrame);
    removeAndClear(st.statsNameText);
    removeAndClear(st.statsLevelText);
    removeAndClear(st.statsSpeedText);
    removeAndClear(st.statsPowerText);
    removeAndClear(st.statsDefenceText);
    removeAndClear(st.statsHpText);
    removeAndClear(st.settingsGear);
    removeAndClear(st.statsCard);
    m_statsLabels.clear();
}

} // namespace game
