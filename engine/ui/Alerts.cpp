/*
 * Builds modal alert panels in the display's overlay and reports which button answered them.
 * Showing an alert lays out its group, adds it to the end of the open list and makes the input
 * modal. Button taps, press() and back() all end in close(), which looks the alert up by id, takes
 * it down, updates the modal state and then runs the callback. The end of the list is the topmost
 * alert, and it is the one that press() and the back key address.
 */
#include "engine/ui/Alerts.hpp"

#include "engine/display/Display.hpp"
#include "engine/input/Input.hpp"
#include "engine/ui/Keyboard.hpp"
#include "engine/ui/Theme.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr float maxPanelWidth = 540.0f;
constexpr float screenMargin = 20.0f;
constexpr float padding = 28.0f;
constexpr float gap = 16.0f;
constexpr float buttonHeight = 64.0f;
constexpr float buttonGap = 12.0f;
constexpr float titleSize = 30.0f;
constexpr float messageSize = 24.0f;
constexpr float buttonTextSize = 26.0f;

// Consumes touches that land on the dim area or on the panel beside the buttons, so they do
// nothing.
bool swallowTouch(const TouchEvent&)
{
    return true;
}

} // namespace

// Held by pointer in the open list, so an entry keeps its address when the list grows or shrinks.
struct Alerts::Entry {
    AlertInfo info;
    Callback onAnswer;
    bool cancelable = false;
    GroupPtr group;
};

// The keyboard is brought up first so that its key listener is registered ahead of the one added
// here.
Alerts::Alerts(Display& display, Input& input) : m_display(display), m_input(input)
{
    Keyboard::of(display, input); // see Keyboard::of: the native keyboard starts with the engine
    m_keyListener = m_input.addKeyListener([this](const KeyEvent& e) {
        // Other keys, and the back key with no alert open, are passed on. Acting on Down alone
        // makes one press close at most one alert.
        if (e.keyName != "back" || m_open.empty()) {
            return false;
        }
        if (e.phase == KeyPhase::Down) {
            back();
        }
        return true; // under an alert the back key never reaches the game
    });
}

// The key listener captures this object, so it must be unregistered here. Alerts still open are
// taken down without running their callbacks, and the input is released from modal mode.
Alerts::~Alerts()
{
    m_input.removeListener(m_keyListener);
    for (auto& entry : m_open) {
        entry->group->removeSelf();
    }
    m_open.clear();
    m_input.setModal(false);
}

// Returns the id that cancel() takes. Ids count up from 1 and are not reused, so an old id cannot
// hit a newer alert.
int Alerts::show(const std::string& title, const std::string& message, std::vector<std::string> buttons,
                 Callback onAnswer, bool cancelable)
{
    // An alert without buttons could never be answered; give it the usual one.
    if (buttons.empty()) {
        buttons.emplace_back("OK");
    }
    auto entry = std::make_unique<Entry>();
    entry->info = AlertInfo{.id = m_nextId++, .title = title, .message = message, .buttons = std::move(buttons)};
    entry->onAnswer = std::move(onAnswer);
    entry->cancelable = cancelable;
    build(*entry);
    const int id = entry->info.id;
    m_open.push_back(std::move(entry));
    m_input.setModal(true);
    return id;
}

// Lays the alert out in two passes: the texts are created first, because their wrapped heights
// decide the panel's height, and then texts and buttons are placed from the top down. Positions
// are centres, hence the half heights and widths throughout.
void Alerts::build(Entry& entry)
{
    const float screenW = m_display.actualContentWidth();
    const float screenH = m_display.actualContentHeight();
    const float cx = m_display.screenOriginX() + screenW * 0.5f;
    const float cy = m_display.screenOriginY() + screenH * 0.5f;
    const float panelW = std::min(maxPanelWidth, screenW - 2.0f * screenMargin);
    const float textW = panelW - 2.0f * padding;

    entry.group = m_display.newGroup(&m_display.overlay());
    Group* g = entry.group.get();
    g->name = "alert";

    auto dim = m_display.newRect(g, cx, cy, screenW, screenH);
    dim->fill = Paint::solid(theme::dim);
    dim->isHitTestable = true;
    dim->name = "alertDim";
    dim->addTouchListener(swallowTouch);

    // The height of 100 is provisional and is replaced once the texts have been measured. The
    // panel is created now so that it comes before the texts and buttons in the group.
    auto panel = m_display.newRoundedRect(g, cx, cy, panelW, 100.0f, theme::cornerRadius);
    panel->fill = Paint::solid(theme::panel);
    panel->stroke = Paint::solid(theme::panelEdge);
    panel->strokeWidth = theme::edgeWidth;
    panel->name = "alertPanel";
    panel->addTouchListener(swallowTouch);

    // The title and the message stack from the panel's top, each wrapped to the panel.
    struct Block {
        const std::string& text;
        const char* face;
        float size;
        Color color;
        const char* name;
    };
    std::vector<std::shared_ptr<Text>> texts;
    for (const Block& b : {Block{entry.info.title, font::systemBold, titleSize, theme::titleText, "alertTitle"},
                           Block{entry.info.message, font::system, messageSize, theme::bodyText, "alertMessage"}}) {
        // An empty title or message takes no space, not even its gap.
        if (b.text.empty()) {
            continue;
        }
        auto t = m_display.newTextBox(g, b.text, cx, 0.0f, textW, 0.0f, b.face, b.size, TextAlign::Center);
        t->fill = Paint::solid(b.color);
        t->name = b.name;
        texts.push_back(std::move(t));
    }

    // One or two buttons side by side, more stacked (as phones lay them out).
    const int count = static_cast<int>(entry.info.buttons.size());
    const bool inRow = count <= 2;
    // With a panel 540 wide textW is 484, so two buttons are (484 - 12) / 2 = 236 wide each, while
    // a single one takes the full 484.
    const float buttonW =
        inRow ? (textW - buttonGap * static_cast<float>(count - 1)) / static_cast<float>(count) : textW;
    const float buttonsH =
        inRow ? buttonHeight : buttonHeight * static_cast<float>(count) + buttonGap * static_cast<float>(count - 1);

    // Texts 36 and 58 high over one row of buttons give 28 + 64 + 28 + (36 + 16) + (58 + 16) =
    // 246.
    float panelH = padding + buttonsH + padding;
    for (const auto& t : texts) {
        panelH += t->height + gap;
    }
    panel->height = panelH;

    float top = cy - panelH * 0.5f + padding;
    for (const auto& t : texts) {
        t->y = top + t->height * 0.5f;
        top += t->height + gap;
    }
    // This half gap is not part of panelH, so it comes out of the bottom padding, leaving 20 of
    // the 28 below the buttons.
    top += gap * 0.5f;

    const int id = entry.info.id;
    for (int i = 0; i < count; ++i) {
        // For two buttons 236 wide the centres fall at cx - 124 and cx + 124. Stacked buttons
        // share cx and step down by 76.
        const float bx =
            inRow ? cx - textW * 0.5f + buttonW * 0.5f + static_cast<float>(i) * (buttonW + buttonGap) : cx;
        const float by = inRow ? top + buttonHeight * 0.5f
                               : top + buttonHeight * 0.5f + static_cast<float>(i) * (buttonHeight + buttonGap);
        const std::string& label = entry.info.buttons[static_cast<size_t>(i)];
        auto button = m_display.newRoundedRect(g, bx, by, buttonW, buttonHeight, 12.0f);
        button->fill = Paint::solid(theme::accent);
        button->name = label;
        auto text = m_display.newText(g, label, bx, by, font::systemBold, buttonTextSize);
        text->fill = Paint::solid(theme::buttonText);
        // Shrinks a long label to leave 8 units free on either side, with both scales equal to
        // keep its proportions: 275 wide in a 236 button becomes 220 / 275 = 0.8. Short labels are
        // not enlarged.
        if (text->width > buttonW - 16.0f && text->width > 0.0f) {
            text->xScale = text->yScale = (buttonW - 16.0f) / text->width;
        }

        // The button owns this listener, so a strong pointer captured in it would form a cycle and
        // keep the button alive forever.
        std::weak_ptr<RoundedRect> weak = button;
        const int index = i + 1;
        button->addTouchListener([this, weak, id, index](const TouchEvent& e) {
            auto self = weak.lock();
            if (!self) {
                return true;
            }
            // Tested on each event, so sliding off the button drops the pressed colour, sliding
            // back restores it, and releasing outside answers nothing.
            const bool inside = self->hitTest({e.x, e.y});
            switch (e.phase) {
            case TouchPhase::Began:
            case TouchPhase::Moved:
                self->fill = Paint::solid(inside ? theme::accentPressed : theme::accent);
                break;
            case TouchPhase::Ended:
                self->fill = Paint::solid(theme::accent);
                if (inside) {
                    close(id, index, true);
                }
                break;
            case TouchPhase::Cancelled:
                self->fill = Paint::solid(theme::accent);
                break;
            }
            return true;
        });
    }
}

void Alerts::cancel(int id)
{
    close(id, 0, false);
}

bool Alerts::press(int buttonIndex)
{
    if (m_open.empty()) {
        return false;
    }
    const Entry& top = *m_open.back();
    if (buttonIndex < 1 || buttonIndex > static_cast<int>(top.info.buttons.size())) {
        return false;
    }
    // The reference to the top entry dies inside close(), so its id is passed by value and it is
    // not used afterwards.
    close(top.info.id, buttonIndex, true);
    return true;
}

bool Alerts::back()
{
    if (m_open.empty() || !m_open.back()->cancelable) {
        return false;
    }
    close(m_open.back()->info.id, 0, true);
    return true;
}

std::vector<AlertInfo> Alerts::open() const
{
    std::vector<AlertInfo> out;
    out.reserve(m_open.size());
    for (const auto& entry : m_open) {
        out.push_back(entry->info);
    }
    return out;
}

void Alerts::close(int id, int buttonIndex, bool notify)
{
    auto it = std::find_if(m_open.begin(), m_open.end(), [id](const auto& e) { return e->info.id == id; });
    if (it == m_open.end()) {
        return; // already answered (a second tap in the same frame, or a stale id)
    }
    // The entry leaves the list before its callback runs, because the callback may call show() and
    // change the list. The local pointer keeps the callback itself alive until it returns.
    std::unique_ptr<Entry> entry = std::move(*it);
    m_open.erase(it);
    entry->group->removeSelf();
    // Must come before the callback: an alert shown from there turns modal mode on again.
    m_input.setModal(!m_open.empty());
    if (notify && entry->onAnswer) {
        entry->onAnswer(buttonIndex);
    }
}

} // namespace engine
