#pragma once

#include <nlohmann/json.hpp>

namespace engine {

class DisplayObject;
class Engine;

// The display tree as JSON, for scripts, tests and anyone checking a screen:
//   {"frame", "time", "content": {...}, "stage": <object>, "overlay": <object>, "alerts": [...]}
// Each object has "type", "name", "x", "y" (in its parent), "bounds" (xMin yMin xMax
// yMax in content coordinates), "width", "height", "rotation", "xScale", "yScale",
// "alpha", "isVisible", and where they apply "text", "image", "sequence", "frame" and
// "children". Open alerts are {"type": "alert", "title", "message", "buttons"}.
// Keys keep the order above, so a dump reads well.
nlohmann::ordered_json dumpObject(const DisplayObject& obj);
nlohmann::ordered_json dumpScene(Engine& engine);

} // namespace engine
