/*
 * Works out where an object lies, how large it is and whether it can be hit, and passes events to
 * its listeners. Positions come from localBox() and contentTransform(), which walks up the parents
 * on each call, so a change to an ancestor shows at once. Removal detaches the object, flags it
 * together with its descendants and then calls onRemoved(); the same flag silences event dispatch.
 * Each kind of listener has its own list, but all draw ids from one counter, so removeListener()
 * needs nothing but the id.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/display/Group.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace engine {

const char* toString(DisplayKind kind)
{
    switch (kind) {
    case DisplayKind::Group:
        return "group";
    case DisplayKind::Rect:
        return "rect";
    case DisplayKind::RoundedRect:
        return "roundedRect";
    case DisplayKind::Circle:
        return "circle";
    case DisplayKind::Line:
        return "line";
    case DisplayKind::Polygon:
        return "polygon";
    case DisplayKind::Image:
        return "image";
    case DisplayKind::Text:
        return "text";
    case DisplayKind::Sprite:
        return "sprite";
    case DisplayKind::Widget:
        return "widget";
    }
    // Reached only by a value outside the cases above. Leaving out a default lets compilers that
    // check enum switches point at a new kind without a name.
    return "unknown";
}

namespace {

// A gradient counts as painted whatever its alpha values; only a solid colour is tested for being
// fully transparent.
bool painted(const Paint& p)
{
    return p.kind == Paint::Kind::Gradient || (p.kind == Paint::Kind::Solid && p.color.a > 0.0f);
}

Bounds transformedBox(const Affine& m, const Bounds& box)
{
    // All four corners are needed because rotation can make any of them the extreme one: a 100 by
    // 20 box turned by 90 degrees ends up 20 wide and 100 high.
    const Point corners[4] = {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}};
    Bounds out{1e30f, 1e30f, -1e30f, -1e30f};
    for (const Point& c : corners) {
        const Point p = m.apply(c);
        out.xMin = std::min(out.xMin, p.x);
        out.yMin = std::min(out.yMin, p.y);
        out.xMax = std::max(out.xMax, p.x);
        out.yMax = std::max(out.yMax, p.y);
    }
    return out;
}

} // namespace

// A group measures what it holds; anything else its own size times every scale above it.
float DisplayObject::contentWidth() const
{
    if (kind() == DisplayKind::Group) {
        const Bounds b = contentBounds();
        return b.xMax - b.xMin;
    }
    // Rotation is left out: a rect 100 wide and 20 high turned by 90 degrees still reports 100
    // here.
    return width * absoluteScale(&DisplayObject::xScale);
}

float DisplayObject::contentHeight() const
{
    if (kind() == DisplayKind::Group) {
        const Bounds b = contentBounds();
        return b.yMax - b.yMin;
    }
    return height * absoluteScale(&DisplayObject::yScale);
}

float DisplayObject::absoluteScale(float DisplayObject::*axis) const
{
    // Absolute values keep sizes positive for mirrored objects: a scale of -0.5 inside a group
    // scaled by 2 gives 1.
    float s = std::fabs(this->*axis);
    for (const Group* g = m_parent; g; g = g->m_parent)
        s *= std::fabs(g->*axis);
    return s;
}

Bounds DisplayObject::contentBounds() const
{
    return transformedBox(contentTransform(), localBox());
}

Bounds DisplayObject::localBox() const
{
    // The anchor is the fraction of the size lying left of the origin: 0.5 on a width of 100 spans
    // -50 to 50, and 0 spans 0 to 100.
    const float x0 = -anchorX * width;
    const float y0 = -anchorY * height;
    return {x0, y0, x0 + width, y0 + height};
}

void DisplayObject::removeSelf()
{
    // A second call does nothing, so onRemoved() is not repeated for an object already flagged.
    if (m_removed)
        return;
    // The parent may hold the last reference; keep this object alive until we are done.
    const auto keep = weak_from_this().lock();
    if (m_parent)
        m_parent->detach(this);
    // Flagged before onRemoved() runs, so code called from there already sees the object as
    // removed.
    markRemoved(true);
    onRemoved();
}

void DisplayObject::markRemoved(bool removed)
{
    m_removed = removed;
    if (kind() == DisplayKind::Group) {
        // The cast relies on kind() reporting Group only for real Group objects. The flag goes
        // down the whole subtree, and passing false clears it the same way.
        for (const auto& child : static_cast<Group*>(this)->m_children) {
            if (child)
                child->markRemoved(removed);
        }
    }
}

void DisplayObject::toFront()
{
    if (!m_parent)
        return;
    auto& kids = m_parent->m_children;
    const auto it = std::find_if(kids.begin(), kids.end(), [this](const DisplayPtr& c) { return c.get() == this; });
    // The end of the list is the front. Rotating keeps the order of the others: B in A B C D gives
    // A C D B.
    if (it != kids.end())
        std::rotate(it, it + 1, kids.end());
}

void DisplayObject::toBack()
{
    if (!m_parent)
        return;
    auto& kids = m_parent->m_children;
    const auto it = std::find_if(kids.begin(), kids.end(), [this](const DisplayPtr& c) { return c.get() == this; });
    // The mirror case of toFront(): C in A B C D gives C A B D.
    if (it != kids.end())
        std::rotate(kids.begin(), it, it + 1);
}

Affine DisplayObject::localTransform() const
{
    // The order of the products matters: a point is scaled first, then rotated, then moved, so x
    // and y are not affected by the object's own scale or rotation. The tests merely skip identity
    // factors.
    Affine m = Affine::translate(x, y);
    if (rotation != 0.0f)
        m = m * Affine::rotateDegrees(rotation);
    if (xScale != 1.0f || yScale != 1.0f)
        m = m * Affine::scale(xScale, yScale);
    return m;
}

Affine DisplayObject::contentTransform() const
{
    Affine m = localTransform();
    // Each parent multiplies from the left, so the innermost transform is applied to a point
    // first.
    for (const Group* g = m_parent; g; g = g->m_parent)
        m = g->localTransform() * m;
    return m;
}

Point DisplayObject::contentToLocal(Point content) const
{
    return contentTransform().inverse().apply(content);
}

Point DisplayObject::localToContent(Point local) const
{
    return contentTransform().apply(local);
}

bool DisplayObject::receivesHits() const
{
    // This flag wins over the checks below, so an invisible or unpainted object can still take
    // hits.
    if (isHitTestable)
        return true;
    if (!isVisible || alpha <= 0.0f)
        return false;
    return painted(fill) || (painted(stroke) && strokeWidth > 0.0f);
}

bool DisplayObject::hitTest(Point content) const
{
    // Bringing the point into local space lets a plain box test work for rotated and scaled
    // objects too.
    return localBox().contains(contentToLocal(content));
}

ListenerId DisplayObject::addTouchListener(TouchListener fn)
{
    return m_touch.addNext(m_nextListenerId, std::move(fn));
}

ListenerId DisplayObject::addTapListener(TapListener fn)
{
    return m_tap.addNext(m_nextListenerId, std::move(fn));
}

ListenerId DisplayObject::addSpriteListener(SpriteListener fn)
{
    return m_sprite.addNext(m_nextListenerId, std::move(fn));
}

ListenerId DisplayObject::addCollisionListener(CollisionListener fn)
{
    return m_collision.addNext(m_nextListenerId, std::move(fn));
}

void DisplayObject::removeListener(ListenerId id)
{
    // Ids are unique across the four lists, so the search can stop at the first match; an unknown
    // id changes nothing.
    if (m_touch.remove(id) || m_tap.remove(id) || m_sprite.remove(id))
        return;
    m_collision.remove(id);
}

void DisplayObject::removeAllListeners()
{
    m_touch.clear();
    m_tap.clear();
    m_sprite.clear();
    m_collision.clear();
}

bool DisplayObject::hasTouchListeners() const
{
    return !m_touch.empty();
}
bool DisplayObject::hasTapListeners() const
{
    return !m_tap.empty();
}
bool DisplayObject::hasSpriteListeners() const
{
    return !m_sprite.empty();
}

bool DisplayObject::dispatchTouch(const TouchEvent& e)
{
    return dispatchTo(m_touch, e);
}
bool DisplayObject::dispatchTap(const TapEvent& e)
{
    return dispatchTo(m_tap, e);
}
void DisplayObject::dispatchSprite(const SpriteEvent& e)
{
    dispatchTo(m_sprite, e);
}
void DisplayObject::dispatchCollision(const CollisionEvent& e)
{
    dispatchTo(m_collision, e);
}

// A listener may remove this object mid-dispatch; the rest then no longer hear of it.
template <class List, class Event> bool DisplayObject::dispatchTo(List& list, const Event& e)
{
    if (m_removed)
        return false;
    const auto keep = weak_from_this().lock();
    return list.dispatch(DispatchOrder::NewestFirst, [&](auto& fn) {
        // Returning false lets the loop go on, but each remaining listener is passed over in the
        // same way.
        if (m_removed)
            return false;
        // Listeners without a return value cannot consume an event, so the rest still hear it;
        // otherwise a true result ends the dispatch.
        if constexpr (std::is_void_v<decltype(fn(e))>) {
            fn(e);
            return false;
        } else {
            return fn(e);
        }
    });
}

} // namespace engine
