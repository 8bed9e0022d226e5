/*
 * Answers a screenshot request with a line on stderr and false, writing no file.
 */
#include "engine/render/NullRenderer.hpp"

#include <iostream>

namespace engine {

bool NullRenderer::saveScreenshot(const std::filesystem::path& file)
{
    std::cerr << "screenshot " << file.string() << ": nothing is drawn by the null renderer\n";
    return false;
}

} // namespace engine
