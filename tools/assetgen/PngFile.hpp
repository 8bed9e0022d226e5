#pragma once

#include "tools/assetgen/Canvas.hpp"

#include <filesystem>

namespace assetgen {

// Writes an 8-bit RGBA PNG. Throws std::runtime_error when the file cannot be written.
void writePng(const Canvas& canvas, const std::filesystem::path& path);

} // namespace assetgen
