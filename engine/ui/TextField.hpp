#pragma once

#include "engine/ui/TextInput.hpp"

#include <memory>

namespace engine {

// A single-line text input: the return key (or a typed "\n") submits it. A text wider than
// the field scrolls so its end, where typing happens, stays in view.
class TextField final : public TextInput {
public:
    static std::shared_ptr<TextField> create(Engine& engine, TextInputOptions options, Group* parent = nullptr);
    explicit TextField(Engine& engine) : TextInput(engine, false) {}

private:
    friend class Widget;
};

} // namespace engine
