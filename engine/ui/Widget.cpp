/*
 * Ties a widget to the group that draws it. makeView puts the widget's shared handle into the
 * group and keeps a weak pointer back, which the other view calls lock first, taking an expired
 * one as removed. Before makeView has run, a widget therefore counts as removed.
 */
#include "engine/ui/Widget.hpp"

#include "engine/core/Engine.hpp"

namespace engine {

void Widget::removeSelf()
{
    if (auto v = m_view.lock()) {
        v->removeSelf();
    }
}

bool Widget::isRemoved() const
{
    auto v = m_view.lock();
    return !v || v->isRemoved();
}

bool Widget::isShown() const
{
    auto v = m_view.lock();
    if (!v || v->isRemoved()) {
        return false;
    }
    for (const DisplayObject* o = v.get(); o != nullptr; o = o->parent()) {
        if (!o->isVisible) {
            return false;
        }
    }
    return true;
}

GroupPtr Widget::makeView(const std::shared_ptr<Widget>& self, Group* parent, float x, float y, const std::string& name)
{
    GroupPtr v = m_engine.display().newGroup(parent);
    v->x = x;
    v->y = y;
    v->name = name;
    v->physicsBody = self;
    m_view = v;
    return v;
}

void Widget::everyFrame(std::function<void()> fn)
{
    m_engine.addEnterFrameListener(std::move(fn), m_scope.token());
}

DisplayObject::TouchListener Widget::guarded(std::function<bool(const TouchEvent&)> fn)
{
    // weak_from_this is empty until a shared_ptr owns the widget, so a listener made in a
    // constructor would never run fn.
    std::weak_ptr<Widget> weak = weak_from_this();
    return [weak, fn = std::move(fn)](const TouchEvent& e) {
        auto self = weak.lock();
        if (!self || self->isRemoved()) {
            return false;
        }
        return fn(e);
    };
}

} // namespace engine
