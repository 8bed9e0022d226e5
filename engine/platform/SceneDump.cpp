/*
 * Turns the live display tree and the open alerts into JSON. dumpScene collects the frame, time,
 * content area and alerts, then hands the stage and the overlay to dumpObject, which calls itself
 * for the children of a group, so the JSON nests as the tree does. ordered_json keeps insertion
 * order, so reordering entries here reorders the output.
 */
#include "engine/platform/SceneDump.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

namespace {

// Adding zero turns -0 into 0, which reads better in a dump.
float num(float v)
{
    // In the default rounding mode -0.0f + 0.0f is +0.0f and other values come back unchanged.
    // Options such as -ffast-math let the compiler drop the addition.
    return v + 0.0f;
}

} // namespace

// Hidden objects are written as well, with isVisible false. The shared keys go in first and the
// keys of the particular kind follow.
nlohmann::ordered_json dumpObject(const DisplayObject& obj)
{
    const Bounds b = obj.contentBounds();
    nlohmann::ordered_json j = {
        {"type", toString(obj.kind())},
        {"name", obj.name},
        {"x", num(obj.x)},
        {"y", num(obj.y)},
        {"bounds", {{"xMin", num(b.xMin)}, {"yMin", num(b.yMin)}, {"xMax", num(b.xMax)}, {"yMax", num(b.yMax)}}},
        {"width", num(obj.width)},
        {"height", num(obj.height)},
        {"rotation", num(obj.rotation)},
        {"xScale", num(obj.xScale)},
        {"yScale", num(obj.yScale)},
        {"alpha", num(obj.alpha)},
        {"isVisible", obj.isVisible},
    };
    // The casts below are unchecked and rely on kind() matching the object's real class.
    switch (obj.kind()) {
    case DisplayKind::Group: {
        // Starting from an explicit array makes an empty group give [] rather than null.
        nlohmann::ordered_json children = nlohmann::ordered_json::array();
        for (const auto& child : static_cast<const Group&>(obj).children()) {
            if (child)
                children.push_back(dumpObject(*child));
        }
        j["children"] = std::move(children);
        break;
    }
    case DisplayKind::Text:
        j["text"] = static_cast<const Text&>(obj).text();
        break;
    case DisplayKind::Image: {
        const auto& img = static_cast<const Image&>(obj);
        // An image cut from a sheet reports the sheet's path and its frame; any other image
        // reports its own path and gets no "frame" key.
        if (img.sheet) {
            j["image"] = img.sheet->path();
            j["frame"] = img.sheetFrame;
        } else {
            j["image"] = img.path;
        }
        // Written only when true, so a reader must take an absent key as false.
        if (img.missing)
            j["missing"] = true;
        break;
    }
    case DisplayKind::Sprite: {
        const auto& s = static_cast<const Sprite&>(obj);
        // The key is present even without a sheet, then with an empty string.
        j["image"] = s.sheet() ? s.sheet()->path() : std::string();
        j["sequence"] = s.sequence();
        j["frame"] = s.frame();
        j["isPlaying"] = s.isPlaying();
        break;
    }
    default:
        break;
    }
    return j;
}

nlohmann::ordered_json dumpScene(Engine& engine)
{
    Display& d = engine.display();
    nlohmann::ordered_json alerts = nlohmann::ordered_json::array();
    for (const AlertInfo& a : engine.alerts().open()) {
        // Each inner pair starts with a string, so the JSON library reads the outer braces as an
        // object, not an array.
        alerts.push_back({{"type", "alert"}, {"title", a.title}, {"message", a.message}, {"buttons", a.buttons}});
    }
    const ContentArea& area = d.contentArea();
    // Both roots are dereferenced unchecked below, so the display must have a stage and an
    // overlay.
    return {
        {"frame", engine.frameCount()},
        {"time", engine.getTimer()},
        {"content",
         {{"width", ContentArea::contentWidth},
          {"height", ContentArea::contentHeight},
          {"actualWidth", num(area.actualContentWidth())},
          {"actualHeight", num(area.actualContentHeight())},
          {"originX", num(area.screenOriginX())},
          {"originY", num(area.screenOriginY())},
          {"screenWidth", area.screenWidth()},
          {"screenHeight", area.screenHeight()}}},
        {"stage", dumpObject(*d.stagePtr())},
        {"overlay", dumpObject(*d.overlayPtr())},
        {"alerts", std::move(alerts)},
    };
}

} // namespace engine
