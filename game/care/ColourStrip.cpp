/*
 * Shows a sideways row of choices in the settings panel and applies the one picked. show() fills
 * the panel while it is locked, and opened() unlocks it when the opening rectangle has grown. The
 * strip ends in one of two ways: pick() saves the choice and swaps the background or buttons
 * during the flash, or onBack() builds the settings list again. Both go through remove(), which
 * ends the strip's scope. m_shown and m_picked together decide whether a touch still counts.
 */
#include "game/care/ColourStrip.hpp"

#include "game/Game.hpp"
#include "game/care/SettingsGrowIn.hpp"
#include "game/care/SettingsScreens.hpp"
#include "game/care/SettingsTouch.hpp"
#include "game/home/HomeImageTables.hpp"

namespace game {

namespace {

constexpr ColourStrip::Layout kBackgroundLayout{.spacing = 400.0f,
                                                .firstX = 290.0f,
                                                .pictureY = 300.0f,
                                                .labelY = 680.0f,
                                                .pictureWidth = 170.0f,
                                                .pictureHeight = 249.0f,
                                                .scrollHeight = SettingsMenu::panelHeight,
                                                .openDelayMs = 10.0,
                                                .scrollsToTop = true};
// The button strip keeps the list's height, so it opens at the offset the list had.
constexpr ColourStrip::Layout kButtonLayout{.spacing = 320.0f,
                                            .firstX = 290.0f,
                                            .pictureY = 600.0f,
                                            .labelY = 800.0f,
                                            .pictureWidth = 120.0f,
                                            .pictureHeight = 146.0f,
                                            .scrollHeight = 0.0f,
                                            .openDelayMs = 0.0,
                                            .scrollsToTop = false};
// The opening rectangle starts this far right of the panel's centre.
constexpr float kOpeningOffsetX = 100.0f;

// The type is tested before get<int>(), which throws on a JSON string. A value that is no integer,
// or that NumberedPaths<6> does not have, gives the default set.
int buttonSetOf(const nlohmann::json& saved)
{
    return saved.is_number_integer() && NumberedPaths<6>::has(saved.get<int>()) ? saved.get<int>() : defaultButtonSet;
}

} // namespace

const ColourStrip::Layout& ColourStrip::layout() const
{
    return m_kind == Kind::backgrounds ? kBackgroundLayout : kButtonLayout;
}

std::span<const StripChoice> ColourStrip::choices() const
{
    return m_kind == Kind::backgrounds ? backgroundChoices() : buttonSetChoices();
}

// Turns false at the moment of a pick, although the strip stays on screen until the flash peak, so
// a second choice or Back cannot start another way out.
bool ColourStrip::takesTouches() const
{
    return m_shown && !m_picked;
}

void ColourStrip::show()
{
    auto& menu = m_screens.menu;
    const auto& panel = menu.settingsPanel();
    // Everything below needs a live panel, so without one the strip's flags and the menu's Back
    // handler are left as they were.
    if (!panel || panel->isRemoved()) {
        return;
    }
    // The tokens handed out below belong to this showing, and remove() ends them.
    m_strip.renew();
    m_shown = true;
    m_picked = false;
    menu.detachBackHandler();
    m_game.home.state.flags.isMenuOpen = true;

    const auto& look = layout();
    const auto all = choices();
    if (look.scrollsToTop) {
        panel->scrollToPosition({.x = 0.0f, .y = 0.0f, .time = scrollToTopMs});
    }
    // The panel stays locked, with its view at the back, until opened() reverses both.
    panel->setIsLocked(true);
    if (const auto view = panel->view()) {
        view->toBack();
    }
    panel->setHorizontalScrollDisabled(false);
    // The last picture gets the same margin as the first: ten backgrounds give 290 * 2 + 400 * 9 =
    // 4180, six button sets 290 * 2 + 320 * 5 = 2180. The list must not be empty, because size() -
    // 1 is unsigned and would wrap.
    panel->setScrollWidth(look.firstX * 2 + look.spacing * static_cast<float>(all.size() - 1));
    if (look.scrollHeight > 0.0f) {
        panel->setScrollHeight(look.scrollHeight);
    }

    auto& display = m_game.engine.display();
    const std::string prefix = m_kind == Kind::backgrounds ? "backgroundChoice" : "buttonChoice";
    // Choices count from 1, both in the object names and in pick(): background 3 stands at x = 290
    // + 400 * 2 = 1090.
    for (int i = 1; i <= static_cast<int>(all.size()); ++i) {
        const auto& choice = all[static_cast<std::size_t>(i - 1)];
        const float x = look.firstX + look.spacing * static_cast<float>(i - 1);
        auto picture = display.newImageRect(panel->content().get(), std::string(choice.picture), look.pictureWidth,
                                            look.pictureHeight);
        picture->name = prefix + std::to_string(i);
        picture->x = x;
        picture->y = look.pictureY;
        picture->xScale = pictureScale;
        picture->yScale = pictureScale;
        picture->addTouchListener(settings_touch::listRow(panel, m_strip.token(), [this, i] {
            if (takesTouches()) {
                pick(i);
            }
        }));
        auto label = display.newText(panel->content().get(), std::string(m_game.strings(choice.label)), x, look.labelY,
                                     engine::font::system, labelSize);
        label->name = prefix + "Label" + std::to_string(i);
        label->align = engine::TextAlign::Center;
        label->setFillColor(1, 1, 1);
        m_objects.push_back(picture);
        m_objects.push_back(label);
    }

    // Takes the place of the handler detached above, so that Back leaves the strip through
    // onBack().
    menu.attachBackHandler([this] {
        if (takesTouches()) {
            onBack();
        }
    });

    m_opening = growIn(m_game,
                       {.fromX = engine::Display::contentWidth / 2 + kOpeningOffsetX,
                        .toX = engine::Display::contentWidth / 2,
                        .y = SettingsMenu::panelCentreY,
                        .width = SettingsMenu::panelWidth,
                        .height = SettingsMenu::panelHeight,
                        .delayMs = look.openDelayMs},
                       m_strip.token(), [this] { opened(); });
}

void ColourStrip::opened()
{
    m_opening.reset();
    auto& menu = m_screens.menu;
    if (const auto& panel = menu.settingsPanel(); panel && !panel->isRemoved()) {
        if (const auto view = panel->view()) {
            view->toFront();
        }
        panel->setIsLocked(false);
    }
    // Raised after the panel's view, which would otherwise end up in front of the Back image.
    if (const auto& back = menu.settingsBackButton()) {
        back->toFront();
    }
}

// `choice` counts from 1 and must lie within choices(), since it indexes the span unchecked. The
// value is saved here, but the home screen changes only in `peak`; `end` then clears isMenuOpen
// and lets the care timer go on.
void ColourStrip::pick(int choice)
{
    m_picked = true;
    m_screens.menu.holdTouches();
    const auto& picked = choices()[static_cast<std::size_t>(choice - 1)];
    auto& home = m_game.home;
    std::function<void()> peak;
    std::function<void()> end;
    if (m_kind == Kind::backgrounds) {
        home.setBackground(picked.value);
        peak = [this] {
            auto& h = m_game.home;
            if (h.state.background) {
                h.state.background->removeSelf();
            }
            h.state.background = h.newBackground();
            h.state.background->toBack();
            remove();
        };
        end = [this] {
            m_game.home.returnToIdle();
            m_game.home.state.flags.isMenuOpen = false;
            m_game.care.resumeCareTimer();
        };
    } else {
        // The strip's value is a colour name, but the save gets the set's number; a name missing
        // from the index saves the default set.
        const auto index = home.state.buttonColorIndex.find(picked.value);
        home.setButtonColor(index != home.state.buttonColorIndex.end() ? index->second : defaultButtonSet);
        peak = [this] {
            remove();
            // The set is read back from the save at the peak, through buttonSetOf(), so an
            // unusable value still draws the default buttons.
            m_game.home.recolourButtons(buttonSetOf(m_game.home.getButtonColor()));
        };
        end = [this] {
            m_game.home.state.flags.isMenuOpen = false;
            m_game.care.resumeCareTimer();
            m_game.home.returnToIdle();
        };
    }
    // Tied to the visit and not to m_strip, whose scope remove() ends at the peak, before `end`
    // has run.
    m_screens.flash.run(std::move(peak), std::move(end), m_screens.visitToken());
}

void ColourStrip::onBack()
{
    m_screens.menu.removeBackButton();
    m_game.sound.playBeep();
    m_game.home.state.flags.isMenuOpen = false;
    m_game.home.returnToIdle();
    // Must come before settingsMenu(): remove() takes away the menu's current panel, which
    // afterwards would be the new list's.
    remove();
    m_game.care.resumeCareTimer();
    m_screens.settingsMenu();
}

void ColourStrip::remove()
{
    if (!m_shown) {
        return;
    }
    m_shown = false;
    m_strip.end();
    if (m_opening) {
        m_opening->removeSelf();
        m_opening.reset();
    }
    m_screens.menu.removeBackButton();
    m_screens.menu.removePanel();
    // The pictures and labels are children of the panel's content and went with it, so only the
    // handles are dropped here.
    m_objects.clear();
}

} // namespace game
