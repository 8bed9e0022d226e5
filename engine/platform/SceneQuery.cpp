/*
 * Finds the frontmost shown object that passes a test. The name and text lookups only supply the
 * test; findTopmost runs the depth-first search on the overlay, then on the stage if that found
 * nothing. A null result means no match.
 */
#include "engine/platform/SceneQuery.hpp"

#include "engine/display/Display.hpp"

namespace engine {

namespace {

DisplayPtr search(const DisplayPtr& obj, const std::function<bool(const DisplayObject&)>& match)
{
    // Returning here drops the whole branch, so a hidden group hides its children from the search.
    if (!obj || !obj->isVisible || obj->isRemoved())
        return nullptr;
    if (obj->kind() == DisplayKind::Group) {
        const auto& children = static_cast<const Group&>(*obj).children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            if (auto found = search(*it, match))
                return found;
        }
    }
    // Reached only when no child matched, so a group gives way to its contents.
    return match(*obj) ? obj : nullptr;
}

} // namespace

DisplayPtr findTopmost(Display& display, const std::function<bool(const DisplayObject&)>& match)
{
    if (auto found = search(display.overlayPtr(), match))
        return found;
    return search(display.stagePtr(), match);
}

DisplayPtr findTopmostNamed(Display& display, const std::string& name)
{
    return findTopmost(display, [&name](const DisplayObject& o) { return o.name == name; });
}

DisplayPtr findTopmostText(Display& display, const std::string& text)
{
    return findTopmost(display, [&text](const DisplayObject& o) {
        // The kind is tested first because the cast is valid only for text objects.
        return o.kind() == DisplayKind::Text && static_cast<const Text&>(o).text() == text;
    });
}

Point boundsCentre(const DisplayObject& obj)
{
    const Bounds b = obj.contentBounds();
    // Bounds of x 10 to 30 and y 0 to 5 give (20, 2.5).
    return {(b.xMin + b.xMax) * 0.5f, (b.yMin + b.yMax) * 0.5f};
}

} // namespace engine
