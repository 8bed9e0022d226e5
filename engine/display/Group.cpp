/*
 * Maintains the child list of a display group and the links that tie the tree together: the group
 * owns its children through shared handles, while each child points back with a raw pointer.
 * Insertion and removal must change both sides together, or a child would name a parent that no
 * longer lists it. List order is drawing order, so hit testing walks it backwards and recurses
 * into nested groups to collect hits front to back. Bounds are gathered by the same kind of
 * recursion.
 */
#include "engine/display/Group.hpp"

#include <algorithm>

namespace engine {

std::shared_ptr<Group> Group::create(Group* parent)
{
    auto g = std::make_shared<Group>(Key{});
    if (parent)
        parent->insert(g);
    return g;
}

Group::~Group()
{
    // Children may outlive the group through handles held elsewhere, so their raw back pointers
    // are cleared here.
    for (const auto& child : m_children) {
        if (child)
            child->m_parent = nullptr;
    }
}

void Group::insert(const DisplayPtr& child)
{
    insert(numChildren(), child);
}

void Group::insert(int index, const DisplayPtr& child)
{
    if (!child || child.get() == this)
        return;
    // A group may not be put inside its own subtree.
    for (const Group* g = this; g; g = g->m_parent) {
        if (g == child.get())
            return;
    }
    // The argument may refer to the very slot that detach() erases, so this copy keeps the object
    // alive through the move.
    const DisplayPtr keep = child;
    if (keep->m_parent)
        keep->m_parent->detach(keep.get());
    // Clamped after detaching, because a move within the same group shortens the list: with three
    // children, moving the first to index 3 leaves two, and 3 becomes 2, the end.
    index = std::clamp(index, 0, numChildren());
    m_children.insert(m_children.begin() + index, keep);
    keep->m_parent = this;
    // Inserting a removed object brings it (and its children) back.
    if (keep->m_removed)
        keep->markRemoved(false);
}

void Group::remove(const DisplayPtr& child)
{
    if (child && child->m_parent == this)
        child->removeSelf();
}

int Group::indexOf(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i) {
        if (m_children[i].get() == child)
            return static_cast<int>(i);
    }
    return -1;
}

void Group::detach(DisplayObject* child)
{
    const auto it =
        std::find_if(m_children.begin(), m_children.end(), [child](const DisplayPtr& c) { return c.get() == child; });
    if (it == m_children.end())
        return;
    // Cleared before the erase, which may drop the last handle and destroy the child.
    child->m_parent = nullptr;
    m_children.erase(it);
}

void Group::onRemoved()
{
    for (const auto& child : m_children) {
        if (child)
            child->onRemoved();
    }
}

void Group::removeAll()
{
    std::vector<DisplayPtr> kids;
    // Emptying the list first lets onRemoved() hooks see a group without children, and changes
    // they make to it cannot disturb this loop.
    kids.swap(m_children);
    for (const auto& child : kids) {
        if (!child)
            continue;
        child->m_parent = nullptr;
        child->markRemoved(true);
        child->onRemoved();
    }
}

Bounds Group::contentBounds() const
{
    bool any = false;
    Bounds out{};
    for (const auto& child : m_children) {
        if (!child)
            continue;
        const Bounds b = child->contentBounds();
        // The first child seeds the box; merging into zeros would stretch a lone child spanning 50
        // to 80 into 0 to 80.
        if (!any) {
            out = b;
            any = true;
        } else {
            out.xMin = std::min(out.xMin, b.xMin);
            out.yMin = std::min(out.yMin, b.yMin);
            out.xMax = std::max(out.xMax, b.xMax);
            out.yMax = std::max(out.yMax, b.yMax);
        }
    }
    if (!any) {
        // An empty group has no extent: its bounds collapse onto its origin.
        const Point o = localToContent({0, 0});
        out = {o.x, o.y, o.x, o.y};
    }
    return out;
}

std::vector<DisplayPtr> Group::hitStack(Point content) const
{
    std::vector<DisplayPtr> out;
    collectHits(content, out);
    return out;
}

bool Group::collectHits(Point content, std::vector<DisplayPtr>& out) const
{
    if (!isHitTestable && (!isVisible || alpha <= 0.0f))
        return false;
    if (clip && !clip->contains(contentToLocal(content)))
        return false;
    bool hit = false;
    for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) {
        const DisplayPtr& child = *it;
        if (!child || child->m_removed)
            continue;
        if (child->kind() == DisplayKind::Group) {
            // The recursive call stands before the || so that it still runs, and adds its hits,
            // when a nearer child was already hit.
            hit = static_cast<const Group&>(*child).collectHits(content, out) || hit;
        } else if (child->receivesHits() && child->hitTest(content)) {
            out.push_back(child);
            hit = true;
        }
    }
    // A group hears touches on its children, after them (it is what holds them).
    if (hit && m_parent)
        out.push_back(std::const_pointer_cast<DisplayObject>(shared_from_this()));
    return hit;
}

} // namespace engine
