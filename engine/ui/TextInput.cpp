/*
 * Runs an editable text area, single or multi-line, drawn as a frame, a placeholder, a label and a
 * caret. Typed text enters through type(), which splits it into runs, returns and backspaces; the
 * resulting changes pass through edit(), which stores the text, lays it out and then tells the
 * listener. setText() stores and lays out without an event. Focus is held by the Keyboard, and
 * hasFocus() asks it each time. Typing and deleting work at the end of the text, so no cursor
 * position is kept.
 */
#include "engine/ui/TextInput.hpp"

#include "engine/core/Engine.hpp"
#include "engine/ui/Keyboard.hpp"
#include "engine/ui/Theme.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double caretBlinkMs = 500.0;

// Drops the last UTF-8 character (its continuation bytes and its lead byte).
std::string withoutLastCharacter(std::string s)
{
    // Continuation bytes have the form 10xxxxxx: for "é" (C3 A9) the loop drops A9 and the pop
    // after it drops C3. An empty string comes back unchanged.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) {
        s.pop_back();
    }
    if (!s.empty()) {
        s.pop_back();
    }
    return s;
}

} // namespace

const char* toString(UserInputPhase phase)
{
    switch (phase) {
    case UserInputPhase::Began:
        return "began";
    case UserInputPhase::Edited:
        return "edited";
    case UserInputPhase::Ended:
        return "ended";
    case UserInputPhase::Submitted:
        return "submitted";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void TextInput::build(TextInputOptions options, Group* parent)
{
    m_options = std::move(options);
    m_text = m_options.text;
    // A height of zero or less is derived from the font: size 20 gives 25 + 14 = 39 for one line
    // and 100 + 14 = 114 for four. This must be settled before padding() is called, as that reads
    // it.
    if (m_options.height <= 0.0f) {
        const float lines = m_multiline ? 4.0f : 1.0f;
        m_options.height = m_options.fontSize * 1.25f * lines + 2.0f * m_options.fontSize * 0.35f;
    }
    const float w = m_options.width;
    const float h = m_options.height;
    Display& display = m_engine.display();
    GroupPtr v = makeView(shared_from_this(), parent, m_options.x, m_options.y, m_options.name);
    // layout() pushes long text past the edges; this clip, centred like the view, hides what
    // sticks out.
    v->clip = Bounds{-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f};

    m_frame = display.newRoundedRect(v.get(), 0.0f, 0.0f, w, h, 8.0f);
    m_frame->name = m_options.name + "Frame";
    m_frame->isHitTestable = true;
    m_frame->addTouchListener(guarded([this](const TouchEvent& e) {
        if (!m_options.isEditable) {
            return false;
        }
        if (e.phase == TouchPhase::Began) {
            setFocus();
        }
        return true;
    }));

    const auto makeText = [&](const std::string& s) {
        auto t = m_multiline ? display.newTextBox(v.get(), s, 0.0f, 0.0f, w - 2.0f * padding(), 0.0f, m_options.font,
                                                  m_options.fontSize, TextAlign::Left)
                             : display.newText(v.get(), s, 0.0f, 0.0f, m_options.font, m_options.fontSize);
        t->anchorX = 0.0f;
        t->anchorY = m_multiline ? 0.0f : 0.5f;
        return t;
    };
    m_placeholder = makeText(m_options.placeholder);
    m_label = makeText(m_text);
    m_caret = display.newRect(v.get(), 0.0f, 0.0f, 2.0f, m_options.fontSize * 1.1f);
    m_caret->isVisible = false;
    restyle();
    layout();

    everyFrame([this] {
        if (isRemoved()) {
            return;
        }
        const bool focused = hasFocus();
        // Blinks on the engine clock, not from the moment of focus: 1200 ms gives phase 2, shown;
        // 1700 ms gives 3, hidden.
        const auto phase = static_cast<long long>(std::floor(m_engine.getTimer() / caretBlinkMs));
        m_caret->isVisible = focused && phase % 2 == 0;
        if (m_options.hasBackground) {
            m_frame->stroke = Paint::solid(focused ? theme::fieldEdgeFocused : theme::fieldEdge);
        }
    });
}

float TextInput::padding() const
{
    return std::min(8.0f, m_options.height * 0.2f);
}

void TextInput::restyle()
{
    if (m_options.hasBackground) {
        m_frame->fill = Paint::solid(theme::fieldBack);
        m_frame->stroke = Paint::solid(hasFocus() ? theme::fieldEdgeFocused : theme::fieldEdge);
        m_frame->strokeWidth = 2.0f;
    } else {
        m_frame->fill = Paint::none();
        m_frame->stroke = Paint::none();
        m_frame->strokeWidth = 0.0f;
    }
    m_label->fill = Paint::solid(m_options.textColor);
    m_caret->fill = Paint::solid(m_options.textColor);
    m_placeholder->fill = Paint::solid(theme::placeholderText);
}

void TextInput::layout()
{
    const float pad = padding();
    const float left = -m_options.width * 0.5f + pad;
    const float innerW = m_options.width - 2.0f * pad;
    const float innerH = m_options.height - 2.0f * pad;
    const float top = -m_options.height * 0.5f + pad;
    m_label->setText(m_text);
    m_placeholder->isVisible = m_text.empty();
    m_caret->height = m_options.fontSize * 1.1f;

    if (!m_multiline) {
        // Keep the end of a long line, where the caret is, in view.
        const float overflow = std::max(0.0f, m_label->width - innerW);
        // With an inner width of 200 and a label 250 wide, overflow is 50: the label starts 50
        // left of the padding and the caret lands at left + 201.
        m_label->x = left - overflow;
        m_label->y = 0.0f;
        m_placeholder->x = left;
        m_placeholder->y = 0.0f;
        m_caret->x = m_label->x + m_label->width + 1.0f;
        m_caret->y = 0.0f;
        return;
    }
    // A box shows its last lines once the text outgrows it.
    const float overflow = std::max(0.0f, m_label->height - innerH);
    m_label->x = left;
    m_label->y = top - overflow;
    m_placeholder->x = left;
    m_placeholder->y = top;
    const std::vector<std::string> lines =
        m_text.empty() ? std::vector<std::string>{}
                       : m_engine.fonts().wrap(m_options.font, m_options.fontSize, m_text, innerW);
    // The label's height is shared evenly among the wrapped lines; with no lines the font size
    // stands in, which also avoids dividing by zero.
    const float lineH = lines.empty() ? m_options.fontSize * 1.2f : m_label->height / static_cast<float>(lines.size());
    const bool endsInNewLine = !m_text.empty() && m_text.back() == '\n';
    // After a trailing newline the caret belongs at the left edge, so no line is measured.
    const std::string lastLine = lines.empty() || endsInNewLine ? std::string{} : lines.back();
    const float lastW =
        lastLine.empty() ? 0.0f
                         : m_engine.display().textMeasure()(m_options.font, m_options.fontSize, lastLine, 0.0f).width;
    const float row = lines.empty() ? 0.0f : static_cast<float>(lines.size() - (endsInNewLine ? 0 : 1));
    m_caret->x = left + lastW + 1.0f;
    // The half aims at the middle of the row: three lines in a label 60 high give lineH 20, and
    // row 2 puts the caret 50 below the label's top.
    m_caret->y = m_label->y + lineH * (row + 0.5f);
}

// Emits no Edited event, so a listener can call it to correct the text without triggering itself.
void TextInput::setText(std::string text)
{
    m_text = std::move(text);
    layout();
}

void TextInput::setFocus()
{
    auto self = std::static_pointer_cast<TextInput>(shared_from_this());
    Keyboard::of(m_engine).setFocus(self);
}

void TextInput::clearFocus()
{
    // Focus is shared through the Keyboard; without this check another input could lose it.
    if (hasFocus()) {
        Keyboard::of(m_engine).clearFocus();
    }
}

bool TextInput::hasFocus() const
{
    return Keyboard::of(m_engine).focus().get() == this;
}

void TextInput::setEditable(bool editable)
{
    m_options.isEditable = editable;
    if (!editable) {
        clearFocus();
    }
}

void TextInput::setPlaceholder(std::string placeholder)
{
    m_options.placeholder = std::move(placeholder);
    m_placeholder->setText(m_options.placeholder);
    layout();
}

void TextInput::setTextColor(Color color)
{
    m_options.textColor = color;
    restyle();
}

void TextInput::setFont(std::string face, float size)
{
    m_options.font = std::move(face);
    m_options.fontSize = size;
    m_label->setFont(m_options.font, size);
    m_placeholder->setFont(m_options.font, size);
    // Also resizes the caret to the new font; the box keeps the height settled in build().
    layout();
}

void TextInput::setHasBackground(bool on)
{
    m_options.hasBackground = on;
    restyle();
}

void TextInput::type(const std::string& utf8)
{
    if (!m_options.isEditable || isRemoved()) {
        return;
    }
    // Split at the control characters a keyboard sends as text: return and backspace.
    std::string run;
    // Reads m_text at flush time, so it builds on a setText() the listener made during an earlier
    // edit. "ab\bc" becomes an edit adding "ab", a deletion, then an edit adding "c".
    const auto flush = [&] {
        if (!run.empty()) {
            edit(m_text + run, run);
            run.clear();
        }
    };
    // Comparing single bytes cannot split a character: the bytes of a multi-byte UTF-8 character
    // are 0x80 or above and never match these controls.
    for (char c : utf8) {
        if (c == '\n' || c == '\r') {
            flush();
            pressReturn();
        } else if (c == '\b') {
            flush();
            deleteBackward();
        } else {
            run.push_back(c);
        }
    }
    flush();
}

void TextInput::deleteBackward()
{
    if (!m_options.isEditable || m_text.empty() || isRemoved()) {
        return;
    }
    edit(withoutLastCharacter(m_text), {});
}

void TextInput::pressReturn()
{
    if (!m_options.isEditable || isRemoved()) {
        return;
    }
    if (m_multiline) {
        edit(m_text + "\n", "\n");
    } else {
        // Submitting changes neither the text nor the focus here; that is left to the listener.
        emit(UserInputPhase::Submitted);
    }
}

void TextInput::focusGained()
{
    restyle();
    emit(UserInputPhase::Began);
}

void TextInput::focusLost()
{
    restyle();
    emit(UserInputPhase::Ended);
}

void TextInput::edit(std::string newText, const std::string& typed)
{
    // The caller has already built newText from m_text, so the old text can be moved out for the
    // event. Layout comes before emit() so the listener finds the label and caret up to date.
    std::string old = std::move(m_text);
    m_text = std::move(newText);
    layout();
    emit(UserInputPhase::Edited, typed, std::move(old));
}

void TextInput::emit(UserInputPhase phase, std::string newCharacters, std::string oldText)
{
    if (!m_options.listener || isRemoved()) {
        return;
    }
    auto fn = m_options.listener; // the listener may replace itself or remove the field
    fn(UserInputEvent{
        .phase = phase, .text = m_text, .newCharacters = std::move(newCharacters), .oldText = std::move(oldText)});
}

} // namespace engine
