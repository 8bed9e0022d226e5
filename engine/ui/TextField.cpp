/*
 * Builds single-line text inputs; construction steps and editing are inherited from TextInput.
 */
#include "engine/ui/TextField.hpp"

namespace engine {

std::shared_ptr<TextField> TextField::create(Engine& engine, TextInputOptions options, Group* parent)
{
    return make<TextField>(engine, std::move(options), parent);
}

} // namespace engine
