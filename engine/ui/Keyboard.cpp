/*
 * Routes typed text and editing keys from the input to the text field that holds the focus. One
 * keyboard is created per display overlay and found again there on later calls, so its listeners
 * are registered once. The focus is a weak reference, and a removed field counts as none.
 */
#include "engine/ui/Keyboard.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/TextInput.hpp"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// The unsigned char parameter matters: std::tolower is undefined for negative values other than
// EOF.
std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

Keyboard& Keyboard::of(Engine& engine)
{
    return of(engine.display(), engine.input());
}

Keyboard& Keyboard::of(Display& display, Input& input)
{
    Group& overlay = display.overlay();
    if (auto existing = std::dynamic_pointer_cast<Keyboard>(overlay.physicsBody)) {
        return *existing;
    }
    auto keyboard = std::make_shared<Keyboard>();
    // The listeners hold the keyboard weakly: the input may outlive it (or die first at
    // shutdown, so the keyboard never unregisters), and a keyboard that is gone stops routing.
    std::weak_ptr<Keyboard> weak = keyboard;
    input.addTextListener([weak](const std::string& utf8) {
        if (auto kb = weak.lock()) {
            kb->onText(utf8);
        }
    });
    input.addKeyListener([weak](const KeyEvent& e) {
        auto kb = weak.lock();
        return kb && kb->onKey(e);
    });
    // The overlay's slot becomes the owner. Without this the keyboard would die on return, so
    // nothing else may replace what the slot holds.
    overlay.physicsBody = keyboard;
    return *keyboard;
}

std::shared_ptr<TextInput> Keyboard::focus() const
{
    auto field = m_focus.lock();
    return field && !field->isRemoved() ? field : nullptr;
}

void Keyboard::setFocus(const std::shared_ptr<TextInput>& field)
{
    // A refused field counts as nullptr, so asking for one also takes the keyboard from its
    // present holder.
    auto next = field && !field->isRemoved() && field->isEditable() ? field : nullptr;
    auto old = focus();
    if (old == next) {
        return;
    }
    m_focus = next;
    if (old) {
        old->focusLost();
    }
    // focusLost() may have moved the focus again; then this field must not be told that it gained
    // it.
    if (next && m_focus.lock() == next) {
        next->focusGained();
    }
}

void Keyboard::onText(const std::string& utf8)
{
    if (auto field = focus()) {
        field->type(utf8);
    }
}

bool Keyboard::onKey(const KeyEvent& e)
{
    auto field = focus();
    if (!field) {
        return false;
    }
    const std::string key = lower(e.keyName);
    const bool editing = key == "backspace" || key == "return" || key == "enter" || key == "keypad enter";
    if (editing && e.phase == KeyPhase::Down) {
        if (key == "backspace") {
            field->deleteBackward();
        } else {
            field->pressReturn();
        }
    }
    // Key-up is swallowed as well, though only key-down edits.
    return editing;
}

} // namespace engine
