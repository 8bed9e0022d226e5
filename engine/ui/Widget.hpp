#pragma once

#include "engine/core/Scope.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/Group.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

// The common part of the engine-drawn widgets (scroll view, switch, spinner, text field and
// text box). A widget is drawn by one ordinary group, its `view()`, which the game inserts
// into its own groups, moves, transitions, hides and removes like any display object.
//
// Lifetime: the view carries the widget (in its attachment slot), so a widget keeps
// working while its view is in the display tree even when the game drops its handle; the
// widget refers to its view weakly, so nothing cycles. Once the view has been removed, the
// widget no longer reacts and its per-frame work stops doing anything; once the view has
// also been let go, view() is empty. Per-frame work and timers belong to the widget's own
// scope and end with it. Widgets never sleep: everything runs on the engine's clock.
class Widget : public DisplayObject::Attachment, public std::enable_shared_from_this<Widget> {
public:
    ~Widget() override = default;
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    [[nodiscard]] GroupPtr view() const { return m_view.lock(); }
    // Removes the view (and with it everything the widget draws). Safe to call twice.
    void removeSelf();
    // True once the view was removed (or is gone).
    [[nodiscard]] bool isRemoved() const;
    // True when the view and every group above it are visible and it is still on screen.
    [[nodiscard]] bool isShown() const;

protected:
    explicit Widget(Engine& engine) : m_engine(engine) {}
    // The create functions: a widget is always owned by a shared handle before it builds its
    // view (the view and the widget's listeners refer back to that handle). T befriends
    // Widget so its build(options, parent) may stay private.
    template <class T, class Options> static std::shared_ptr<T> make(Engine& engine, Options options, Group* parent)
    {
        auto widget = std::make_shared<T>(engine);
        widget->build(std::move(options), parent);
        return widget;
    }
    // Makes the view group in `parent` (the stage when null) at (x, y), names it and lets
    // it carry `self`. Call once, from the widget's create function.
    GroupPtr makeView(const std::shared_ptr<Widget>& self, Group* parent, float x, float y, const std::string& name);
    // Runs fn once per frame (after the frame's timers and transitions) while the widget
    // lives; the widget's scope guards it, so fn may capture `this`.
    void everyFrame(std::function<void()> fn);
    // A touch listener for one of the widget's own parts that runs only while the widget
    // lives and its view is on screen (parts may briefly outlive the widget in a dispatch).
    DisplayObject::TouchListener guarded(std::function<bool(const TouchEvent&)> fn);

    Engine& m_engine;
    std::weak_ptr<Group> m_view;
    Scope m_scope;
};

} // namespace engine
