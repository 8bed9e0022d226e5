/*
 * Lets the player fill the active file save with a new creature. A released line writes its key
 * into the slot at once and starts the beam; only when the beam has widened does applyPetChoice
 * take the chooser down and set up the creature behind it. Back instead marks the slot empty and
 * returns to the earlier one. Callbacks are tied to three lifetimes: the chooser's own scope for
 * its lines, Back and opening, the settings visit for the beam's drop and widening, and the care
 * object for the final fade.
 */
#include "game/care/PetChooser.hpp"

#include "game/Game.hpp"
#include "game/care/SettingsGrowIn.hpp"
#include "game/care/SettingsMenu.hpp"
#include "game/care/SettingsScreens.hpp"
#include "game/care/SettingsTouch.hpp"
#include "game/home/SlotKeys.hpp"

#include <algorithm>

namespace game {

namespace {

constexpr float kEggWidth = 192.0f;
constexpr float kEggHeight = 216.0f;
constexpr float kTitleWidth = 588.0f;
constexpr float kTitleHeight = 88.0f;
constexpr float kTitleY = 200.0f;
constexpr float kOpeningFromX = 420.0f;
constexpr float kOpeningY = 480.0f;
constexpr float kOpeningHeight = 738.5f;
constexpr double kOpeningDelayMs = 10.0;
constexpr float kBeamWidth = 98.0f;
constexpr float kBeamHeight = 1500.0f;
// With a centred anchor the 1500 high beam spans -1870 to -370 here, wholly above the screen; at
// kBeamEndY it spans -270 to 1230.
constexpr float kBeamStartY = -1120.0f;
constexpr float kBeamEndY = 480.0f;
// Scales the 98 wide beam to 3920, so it covers the screen while the home is rebuilt behind it.
constexpr float kBeamWideScale = 40.0f;
constexpr double kBeamDropMs = 300.0;
constexpr double kBeamWidenMs = 1600.0;
constexpr double kBeamFadeMs = 700.0;
constexpr double kLateMenuClearMs = 1500.0;

// Looks the key up among the chooser's own lines; a key found only on egg lines, or on none, gives
// false.
bool isYoungForm(std::string_view key)
{
    const auto lines = chooserLines();
    return std::any_of(lines.begin(), lines.end(),
                       [key](const ChooserLine& line) { return line.youngForm && line.creatureKey == key; });
}

} // namespace

void PetChooser::showPetChooser()
{
    auto& home = m_game.home;
    // Renewed before any token is taken, so the listeners and the opening below belong to this
    // chooser and not to one shown before.
    m_chooser.renew();
    // Kept for the whole showing, so later writes do not depend on where "save" points by then.
    m_slot = home.slot.number();
    m_beamCalls = 0;
    m_picked = false;

    // Paired with the resume in applyPetChoice and in onChooserBack, the two ways out of the
    // chooser.
    m_game.care.pauseCareTimer();
    home.state.flags.isMenuOpen = true;

    engine::ScrollViewOptions options;
    options.x = engine::Display::contentWidth / 2;
    options.y = SettingsMenu::panelCentreY;
    options.width = viewWidth;
    options.height = viewHeight;
    options.scrollWidth = scrollWidth;
    options.scrollHeight = scrollHeight;
    options.backgroundColor = engine::Color{0, 0, 0, 1};
    options.isBounceEnabled = true;
    options.name = "petChooser";
    m_view = engine::ScrollView::create(m_game.engine, options);

    for (int line = 1; line <= static_cast<int>(chooserLines().size()); ++line) {
        buildLine(line);
    }

    auto& display = m_game.engine.display();
    m_title = display.newImageRect(nullptr, "MISCimages/title.png", kTitleWidth, kTitleHeight);
    m_title->name = "chooserTitle";
    m_title->x = engine::Display::contentWidth / 2;
    m_title->y = kTitleY;

    m_backButton = SettingsMenu::newBackButton(m_game, "chooserBackButton", SettingsMenu::backButtonY());
    if (m_screens.hasBeenDeleted) {
        // After a delete the slot must get a creature: no way back.
        m_backButton->alpha = 0.0f;
    } else {
        const auto alive = m_chooser.token();
        m_backButton->addTouchListener([this, alive](const engine::TouchEvent& e) {
            if (!alive.alive() || e.phase != engine::TouchPhase::Ended) {
                return false;
            }
            onChooserBack();
            return true;
        });
    }

    // View and title wait at the back while the opening rectangle grows; opened() brings them
    // forward when it is done.
    if (const auto view = m_view->view()) {
        view->toBack();
    }
    m_title->toBack();
    m_opening = growIn(m_game,
                       {.fromX = kOpeningFromX,
                        .toX = engine::Display::contentWidth / 2,
                        .y = kOpeningY,
                        .width = viewWidth,
                        .height = kOpeningHeight,
                        .delayMs = kOpeningDelayMs},
                       m_chooser.token(), [this] { opened(); });
}

void PetChooser::opened()
{
    m_opening.reset();
    if (m_view) {
        if (const auto view = m_view->view()) {
            // The view goes first and the title second, which leaves the title on top where they
            // overlap.
            view->toFront();
        }
    }
    if (m_title) {
        m_title->toFront();
    }
}

void PetChooser::buildLine(int line)
{
    const auto& entry = chooserLines()[static_cast<std::size_t>(line - 1)];
    const float x = firstLineX + lineSpacing * static_cast<float>(line - 1);
    auto& display = m_game.engine.display();
    engine::DisplayPtr picture;
    if (entry.youngForm) {
        // The creature sprite is made first and then inserted into the view, while an egg image
        // gets the view's content as its parent on creation.
        picture = m_game.home.newCreatureSprite(entry.creatureKey, x, pictureY, entry.pictureScale, entry.pictureScale);
        m_view->insert(picture);
    } else {
        auto egg = display.newImageRect(m_view->content().get(), std::string(entry.eggImage), kEggWidth, kEggHeight);
        egg->x = x;
        egg->y = pictureY;
        egg->xScale = entry.pictureScale;
        egg->yScale = entry.pictureScale;
        picture = egg;
    }
    picture->name = "chooserLine" + std::to_string(line);
    // The picture holds this listener, so a shared pointer captured in it would keep the picture
    // alive through itself.
    std::weak_ptr<engine::DisplayObject> weak = picture;
    picture->addTouchListener(settings_touch::listRow(m_view, m_chooser.token(), [this, line, weak] {
        if (const auto p = weak.lock()) {
            // Each line answers one release; the other lines stay touchable until the chooser is
            // removed.
            p->removeAllListeners();
        }
        onLineRelease(line);
    }));
    m_pictures.push_back(picture);

    // Only the Android build names the creatures here.
    auto label = display.newText(m_view->content().get(), m_game.isAndroid() ? std::string(entry.label) : "", x, labelY,
                                 m_game.home.fontName, entry.labelSize);
    label->name = "chooserLabel" + std::to_string(line);
    label->align = engine::TextAlign::Center;
}

void PetChooser::onLineRelease(int line)
{
    // Set before the key is written, so Back can no longer empty the slot. The key is read again
    // when the beam has widened, so of several lines touched by then the last one counts.
    m_picked = true;
    const auto& entry = chooserLines()[static_cast<std::size_t>(line - 1)];
    m_game.saveRecord.setSaveArray(creatureKeys[m_slot], std::string(entry.creatureKey));
    playChoiceBeam();
}

void PetChooser::playChoiceBeam()
{
    // One beam per chooser; a second line touched meanwhile has still written its key.
    if (++m_beamCalls > 1) {
        return;
    }
    m_game.sound.playBeep();
    auto beam = m_game.engine.display().newImageRect(nullptr, "MISCimages/beam.png", kBeamWidth, kBeamHeight);
    beam->name = "choiceBeam";
    beam->x = engine::Display::contentWidth / 2;
    beam->y = kBeamStartY;
    const auto visit = m_screens.visitToken();
    // The callbacks hold the beam weakly: if it is removed on the way, the chain stops and the
    // choice is not applied.
    std::weak_ptr<engine::Image> weak = beam;
    auto& transitions = m_game.engine.transitions();
    transitions.to(beam, {.time = kBeamDropMs,
                          .y = kBeamEndY,
                          .onComplete =
                              [this, weak, visit] {
                                  const auto b = weak.lock();
                                  if (!b) {
                                      return;
                                  }
                                  m_game.engine.transitions().to(
                                      b, {.time = kBeamWidenMs,
                                          .xScale = kBeamWideScale,
                                          .onComplete =
                                              [this, weak] {
                                                  const auto wide = weak.lock();
                                                  if (!wide) {
                                                      return;
                                                  }
                                                  // Runs 1900 ms after the touch (300 of drop, 1600 of
                                                  // widening), when the beam is at its widest and
                                                  // hides the swap.
                                                  applyPetChoice();
                                                  // The choice has just put a new creature on the
                                                  // screen, so the beam is raised again to fade out
                                                  // above it.
                                                  wide->toFront();
                                                  m_game.engine.transitions().to(
                                                      wide, {.time = kBeamFadeMs,
                                                             .alpha = 0.0f,
                                                             .onComplete =
                                                                 [weak] {
                                                                     if (const auto f = weak.lock()) {
                                                                         f->removeSelf();
                                                                     }
                                                                 },
                                                             // The settings may open again
                                                             // meanwhile: it still fades away.
                                                             .scope = m_game.care.lifetimeToken()});
                                              },
                                          .scope = visit});
                              },
                          .scope = visit});
}

void PetChooser::applyPetChoice()
{
    auto& home = m_game.home;
    auto& record = m_game.saveRecord;
    // Back is refused once a line is picked, so the slot is still the chooser's; should
    // anything else have moved "save", the pick still lands in the chooser's slot.
    if (home.slot.number() != m_slot) {
        record.setSaveArray("save", m_slot);
    }
    removePetChooser();

    m_screens.replacePetSprite();
    // Every pick counts as an egg until the key proves to be a young form.
    home.setIsEgg(true);
    if (isYoungForm(home.slot.creatureKey())) {
        home.setIsEgg(false);
        // Level 1 holds through the stats update, the return to idle and the hatch hook; newLevel
        // replaces it further down.
        record.setSaveArray(levelKeys[m_slot], 1);
    }
    home.updateStats();

    home.state.flags.isMenuOpen = false;
    m_game.care.resumeCareTimer();
    home.returnToIdle();

    if (home.hooks.startEggHatch) {
        home.hooks.startEggHatch();
    }
    // The health table counts from 0 and the key tables are indexed by the slot number itself:
    // slot 1 uses healthIndexBySlot[0] but levelKeys[1].
    m_game.valueStore.setNewSaveArray(healthIndexBySlot[static_cast<std::size_t>(m_slot - 1)], fullHealth);
    record.setSaveArray(levelKeys[m_slot], newLevel);
    // The stats follow the level the creature is saved with.
    home.updateStats();

    // Clears the flag a second time, 1500 ms later, in case it was set again meanwhile; the token
    // drops the call once this visit is over.
    m_game.engine.timers().performWithDelay(
        kLateMenuClearMs, [this] { m_game.home.state.flags.isMenuOpen = false; }, 1, m_screens.visitToken());
}

void PetChooser::onChooserBack()
{
    // A picked line is already on its way into this slot.
    if (m_picked) {
        return;
    }
    auto& home = m_game.home;
    auto& record = m_game.saveRecord;
    home.state.flags.isMenuOpen = false;
    // The chooser's slot is marked empty through m_slot, and only then does "save" move to the
    // return slot, so the home calls below work on the slot returned to.
    record.setSaveArray(creatureKeys[m_slot], std::string(emptySlotKey));
    record.setSaveArray("save", m_screens.chooserReturnSlot);
    home.returnToIdle();
    removePetChooser();
    home.drawPoops();
    m_game.care.resumeCareTimer();
    m_game.sound.playBeep();
}

void PetChooser::removePetChooser()
{
    // Ended first, so no row, Back or opening callback can act on objects that are being removed.
    // The beam is not touched here, because it has to outlast the chooser.
    m_chooser.end();
    for (auto* handle : {&m_title, &m_backButton}) {
        if (*handle) {
            (*handle)->removeSelf();
            handle->reset();
        }
    }
    if (m_opening) {
        m_opening->removeSelf();
        m_opening.reset();
    }
    if (m_view) {
        m_view->removeSelf();
        m_view.reset();
    }
    // The pictures sit inside the view removed above, so only the handles are left to drop.
    m_pictures.clear();
}

} // namespace game
