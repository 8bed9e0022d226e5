#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/input/Events.hpp"

#include <memory>
#include <string>

namespace engine {

class Display;
class Engine;
class Input;
class TextInput;

// The keyboard of one engine: which text field or box has it, and the routing of typed
// text (Input::textInput, from SDL text input with IME on the desktop or the driver's
// `text` command) and of the editing keys ("backspace", "return"/"enter") to that field.
// Only one field holds it at a time; keys are swallowed only while one does.
class Keyboard final : public DisplayObject::Attachment {
public:
    // The engine's keyboard. It lives with the display's overlay (held in its attachment
    // slot), so it needs no member of its own in the engine; Alerts, built with the engine,
    // brings it up at once, so its key handling runs before any listener of the game.
    static Keyboard& of(Engine& engine);
    static Keyboard& of(Display& display, Input& input);

    Keyboard() = default;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Gives the keyboard to `field` (nullptr takes it away): the old holder gets "ended",
    // the new one "began". A removed or non-editable field is refused.
    void setFocus(const std::shared_ptr<TextInput>& field);
    void clearFocus() { setFocus(nullptr); }
    [[nodiscard]] std::shared_ptr<TextInput> focus() const;

private:
    void onText(const std::string& utf8);
    bool onKey(const KeyEvent& e);
    std::weak_ptr<TextInput> m_focus;
};

} // namespace engine
