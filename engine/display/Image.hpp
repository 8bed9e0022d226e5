#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/ImageSheet.hpp"

#include <string>

namespace engine {

// An image file (by its asset name, e.g. "MISCimages/ready.png") shown at width × height,
// or one frame of a sheet. A missing file draws as a visible placeholder.
class Image final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Image; }
    Image() = default;

    std::string path;        // asset name as the game gives it
    SheetPtr sheet;          // when set, the image shows sheet frame `sheetFrame`
    int sheetFrame = 1;      // 1-based
    bool missing = false;    // the file could not be found: drawn as a placeholder
};

} // namespace engine
