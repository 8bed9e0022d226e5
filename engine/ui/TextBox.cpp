/*
 * Builds multi-line text inputs; construction steps and editing are inherited from TextInput.
 */
#include "engine/ui/TextBox.hpp"

namespace engine {

std::shared_ptr<TextBox> TextBox::create(Engine& engine, TextInputOptions options, Group* parent)
{
    return make<TextBox>(engine, std::move(options), parent);
}

} // namespace engine
