#pragma once

#include "engine/ui/TextInput.hpp"

#include <memory>

namespace engine {

// A multi-line text input: the text wraps at the box's width and the return key starts a
// new line. A text taller than the box shows its last lines.
class TextBox final : public TextInput {
public:
    static std::shared_ptr<TextBox> create(Engine& engine, TextInputOptions options, Group* parent = nullptr);
    explicit TextBox(Engine& engine) : TextInput(engine, true) {}

private:
    friend class Widget;
};

} // namespace engine
