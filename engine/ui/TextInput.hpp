#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Text.hpp"
#include "engine/ui/Widget.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {

enum class UserInputPhase { Began, Edited, Ended, Submitted };
const char* toString(UserInputPhase phase); // "began", "edited", "ended", "submitted"

struct UserInputEvent {
    UserInputPhase phase = UserInputPhase::Began;
    std::string text;          // the whole text after the event
    std::string newCharacters; // edited: what was typed (empty for a deletion)
    std::string oldText;       // edited: the text before the edit
};

struct TextInputOptions {
    float x = 0.0f; // centre in its parent (a field may stand off-screen and still type)
    float y = 0.0f;
    float width = 300.0f;
    float height = 0.0f; // 0: one line of the font for a field, four for a box
    std::string font = font::system;
    float fontSize = 24.0f;
    Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
    bool hasBackground = true; // false: only the text, over whatever lies beneath
    bool isEditable = true;
    std::string placeholder{};
    std::string text{};
    std::string returnKey = "done"; // the label of the phone keyboard's return key: "done", "enter" …
    std::function<void(const UserInputEvent&)> listener{};
    std::string name = "textInput";
};

// What TextField (one line) and TextBox (several lines) share: the drawing, the keyboard
// focus and the user-input events.
//
// Focus: one field at a time holds the keyboard (Keyboard::of(engine)); a touch on an
// editable field or setFocus() gives it the keyboard, clearFocus() or focusing another
// field takes it away. Events, in order: "began" when a field gets the keyboard, "edited"
// after each change the user makes (with the whole new text), "submitted" when a field's
// return key is pressed (the field keeps the keyboard until the game clears it), "ended"
// when it loses the keyboard. Text set by the game (setText) raises no event. In a text
// box the return key starts a new line instead of submitting.
class TextInput : public Widget {
public:
    [[nodiscard]] const std::string& text() const { return m_text; }
    void setText(std::string text);
    [[nodiscard]] bool isMultiline() const { return m_multiline; }

    void setFocus();
    void clearFocus();
    [[nodiscard]] bool hasFocus() const;

    void setListener(std::function<void(const UserInputEvent&)> fn) { m_options.listener = std::move(fn); }
    void setEditable(bool editable);
    [[nodiscard]] bool isEditable() const { return m_options.isEditable; }
    void setPlaceholder(std::string placeholder);
    void setTextColor(Color color);
    void setFont(std::string face, float size);
    void setHasBackground(bool on);
    void setReturnKey(std::string key) { m_options.returnKey = std::move(key); }
    [[nodiscard]] const std::string& returnKey() const { return m_options.returnKey; }
    [[nodiscard]] float width() const { return m_options.width; }
    [[nodiscard]] float height() const { return m_options.height; }

    // Keyboard entry points (the Keyboard calls these for the focused field).
    // UTF-8 text; "\n" or "\r" is the return key and "\b" deletes a character.
    void type(const std::string& utf8);
    void deleteBackward();
    void pressReturn();
    // Focus changes, reported by the Keyboard.
    void focusGained();
    void focusLost();

protected:
    TextInput(Engine& engine, bool multiline) : Widget(engine), m_multiline(multiline) {}
    void build(TextInputOptions options, Group* parent);

private:
    void layout();
    void restyle();
    void edit(std::string newText, const std::string& typed);
    void emit(UserInputPhase phase, std::string newCharacters = {}, std::string oldText = {});
    [[nodiscard]] float padding() const;

    TextInputOptions m_options;
    bool m_multiline = false;
    std::string m_text;
    std::shared_ptr<RoundedRect> m_frame;
    std::shared_ptr<Text> m_label;
    std::shared_ptr<Text> m_placeholder;
    std::shared_ptr<Rect> m_caret;
};

} // namespace engine
