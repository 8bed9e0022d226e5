#pragma once

#include "engine/display/ContentArea.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetPaths;
class Console;
class ImageInfo;

// The stage and the constructors of display objects. Every constructor takes the parent
// group (nullptr = the stage) and places the object at (x, y) as the game gives it.
class Display final {
public:
    Display(AssetPaths& assets, Console& console, TextMeasure measure, std::shared_ptr<ImageInfo> images);

    [[nodiscard]] Group& stage() { return *m_stage; }
    [[nodiscard]] const GroupPtr& stagePtr() const { return m_stage; }
    // Native widgets and alerts live here, drawn over the stage.
    [[nodiscard]] Group& overlay() { return *m_overlay; }
    [[nodiscard]] const GroupPtr& overlayPtr() const { return m_overlay; }
    [[nodiscard]] ContentArea& contentArea() { return m_area; }
    [[nodiscard]] const ContentArea& contentArea() const { return m_area; }
    static constexpr float contentWidth = ContentArea::contentWidth;
    static constexpr float contentHeight = ContentArea::contentHeight;
    [[nodiscard]] float actualContentWidth() const { return m_area.actualContentWidth(); }
    [[nodiscard]] float actualContentHeight() const { return m_area.actualContentHeight(); }
    [[nodiscard]] float screenOriginX() const { return m_area.screenOriginX(); }
    [[nodiscard]] float screenOriginY() const { return m_area.screenOriginY(); }

    GroupPtr newGroup(Group* parent = nullptr);
    std::shared_ptr<Rect> newRect(Group* parent, float x, float y, float w, float h);
    std::shared_ptr<RoundedRect> newRoundedRect(Group* parent, float x, float y, float w, float h, float radius);
    std::shared_ptr<Circle> newCircle(Group* parent, float x, float y, float radius);
    // A line from (x1, y1) to (x2, y2), more points may be appended.
    std::shared_ptr<Line> newLine(Group* parent, float x1, float y1, float x2, float y2);
    // Vertices as flat pairs (x1, y1, x2, y2 …); the polygon's bounding-box centre is put at (x, y).
    std::shared_ptr<Polygon> newPolygon(Group* parent, float x, float y, const std::vector<float>& vertices);
    // An image file at the given size, centred on (0, 0) until moved (a missing file: one
    // console line naming it, and an Image with `missing` set that draws as a placeholder).
    std::shared_ptr<Image> newImageRect(Group* parent, const std::string& path, float w, float h);
    // An image file at its natural pixel size.
    std::shared_ptr<Image> newImage(Group* parent, const std::string& path);
    // One frame of a sheet at the frame's display size.
    std::shared_ptr<Image> newImageFromSheet(Group* parent, const SheetPtr& sheet, int frame);
    std::shared_ptr<Text> newText(Group* parent, const std::string& text, float x, float y,
                                  const std::string& face, float size);
    // A text wrapped in a box of the given width (height 0: as tall as needed).
    std::shared_ptr<Text> newTextBox(Group* parent, const std::string& text, float x, float y, float boxWidth,
                                     float boxHeight, const std::string& face, float size,
                                     TextAlign align = TextAlign::Left);
    std::shared_ptr<Sprite> newSprite(Group* parent, const SheetPtr& sheet, std::vector<SequenceData> sequences);

    // The outline of one frame of an image or sheet as polygon vertices (flat x, y pairs,
    // centred on the frame), tracing texels whose alpha exceeds `alphaThreshold`, in steps of
    // `coarseness` texels. Empty when the image cannot be read.
    std::vector<float> newOutline(float coarseness, const std::string& path, int sheetFrame = 0,
                                  const SheetPtr& sheet = nullptr, float alphaThreshold = 0.0f);

    // Every sprite still on stage, for the engine's per-frame animation step.
    void advanceSprites(double dtMs);

    [[nodiscard]] AssetPaths& assets() { return m_assets; }
    [[nodiscard]] const TextMeasure& textMeasure() const { return m_measure; }

private:
    // True when the image file exists; otherwise says so on the console, once per path.
    bool findImage(const std::string& path);
    template <class T>
    std::shared_ptr<T> place(Group* parent, std::shared_ptr<T> obj, float x, float y);
    AssetPaths& m_assets;
    Console& m_console;
    TextMeasure m_measure;
    std::shared_ptr<ImageInfo> m_images;
    ContentArea m_area;
    GroupPtr m_stage;
    GroupPtr m_overlay;
    std::vector<std::weak_ptr<Sprite>> m_sprites;
    std::vector<std::string> m_reportedMissing;
};

} // namespace engine
