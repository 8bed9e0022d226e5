#pragma once

#include "engine/core/ListenerId.hpp"
#include "engine/core/ListenerList.hpp"
#include "engine/display/Color.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/input/Events.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Group;
class DisplayObject;
using DisplayPtr = std::shared_ptr<DisplayObject>;

enum class DisplayKind { Group, Rect, RoundedRect, Circle, Line, Polygon, Image, Text, Sprite, Widget };
const char* toString(DisplayKind kind);

// Something on screen. Handles are shared pointers; an empty handle is nullptr. After
// removeSelf() the object is detached and marked removed: it may still be referenced
// safely, its transitions are dropped and its listeners no longer fire.
//
// Position (x, y) is where the object's anchor point sits in its parent. Anchors run
// 0..1 across the object's own width and height (0.5 = centre); groups have no anchor
// and place their children relative to their own origin.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    using TouchListener = std::function<bool(const TouchEvent&)>;
    using TapListener = std::function<bool(const TapEvent&)>;
    using SpriteListener = std::function<void(const SpriteEvent&)>;
    using CollisionListener = std::function<void(const CollisionEvent&)>;

    virtual ~DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    [[nodiscard]] virtual DisplayKind kind() const = 0;

    // Transform and look.
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f; // degrees, clockwise on screen
    float xScale = 1.0f;   // negative mirrors
    float yScale = 1.0f;
    float alpha = 1.0f;
    bool isVisible = true;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    // Own (unscaled) size. Text and sprites keep it up to date themselves.
    float width = 0.0f;
    float height = 0.0f;
    // Lets an invisible (alpha 0) or fill-less object still receive touches.
    bool isHitTestable = false;
    // Optional design name ("petSprite", "statsButtonTouch" …) for scripts, dumps and tests.
    std::string name;

    Paint fill = Paint::solid(1, 1, 1);
    Paint stroke = Paint::none();
    float strokeWidth = 0.0f;

    void setFillColor(float r, float g, float b, float a = 1.0f) { fill = Paint::solid(r, g, b, a); }
    void setStrokeColor(float r, float g, float b, float a = 1.0f) { stroke = Paint::solid(r, g, b, a); }

    // Displayed size: own size times the absolute scale (a group: its content bounds' size).
    [[nodiscard]] float contentWidth() const;
    [[nodiscard]] float contentHeight() const;
    // Axis-aligned bounds in content coordinates (the whole tree, for groups).
    [[nodiscard]] virtual Bounds contentBounds() const;

    void translate(float dx, float dy) { x += dx; y += dy; }
    void scale(float sx, float sy) { xScale *= sx; yScale *= sy; }
    void rotate(float degrees) { rotation += degrees; }

    // Detach from the parent and mark removed (children too). Safe to call twice.
    void removeSelf();
    [[nodiscard]] bool isRemoved() const { return m_removed; }
    [[nodiscard]] Group* parent() const { return m_parent; }
    void toFront();
    void toBack();

    // Local (anchor-relative) transform, and the full one up to content coordinates.
    [[nodiscard]] Affine localTransform() const;
    [[nodiscard]] Affine contentTransform() const;
    [[nodiscard]] Point contentToLocal(Point content) const;
    [[nodiscard]] Point localToContent(Point local) const;
    // True when the object would take part in hit-testing on its own merits: visible with
    // some paint, or explicitly hit-testable (ancestors are checked by the hit test).
    [[nodiscard]] bool receivesHits() const;
    // True when the content point falls on this object's own area (not its children).
    [[nodiscard]] virtual bool hitTest(Point content) const;
    // Own area in local coordinates before the anchor shift: (-anchorX*w, -anchorY*h, w, h).
    [[nodiscard]] Bounds localBox() const;

    // Listeners: any number per type, called newest first; removal is safe during dispatch.
    ListenerId addTouchListener(TouchListener fn);
    ListenerId addTapListener(TapListener fn);
    ListenerId addSpriteListener(SpriteListener fn);
    ListenerId addCollisionListener(CollisionListener fn);
    void removeListener(ListenerId id);
    void removeAllListeners();
    [[nodiscard]] bool hasTouchListeners() const;
    [[nodiscard]] bool hasTapListeners() const;
    [[nodiscard]] bool hasSpriteListeners() const;

    // Dispatch (used by the engine). Return true when a listener consumed the event.
    bool dispatchTouch(const TouchEvent& e);
    bool dispatchTap(const TapEvent& e);
    void dispatchSprite(const SpriteEvent& e);
    void dispatchCollision(const CollisionEvent& e);

    // Opaque per-object slot for engine subsystems (physics body, widget state …).
    struct Attachment {
        virtual ~Attachment() = default;
    };
    std::shared_ptr<Attachment> physicsBody;

protected:
    DisplayObject() = default;
    virtual void onRemoved() {}

private:
    friend class Group;
    void markRemoved(bool removed);
    [[nodiscard]] float absoluteScale(float DisplayObject::*axis) const;
    template <class List, class Event>
    bool dispatchTo(List& list, const Event& e);
    ListenerList<TouchListener> m_touch;
    ListenerList<TapListener> m_tap;
    ListenerList<SpriteListener> m_sprite;
    ListenerList<CollisionListener> m_collision;
    ListenerId m_nextListenerId = 1;
    Group* m_parent = nullptr;
    bool m_removed = false;
};

} // namespace engine
