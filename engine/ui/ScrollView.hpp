#pragma once

#include "engine/display/Color.hpp"
#include "engine/display/Geometry.hpp"
#include "engine/display/Shapes.hpp"
#include "engine/ui/Widget.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class ScrollPhase { Began, Moved, Ended };
const char* toString(ScrollPhase phase); // "began", "moved", "ended"

// One step of a scroll gesture. x/y are the finger in content coordinates; the content
// position is the scroll offset after the step (see ScrollView::getContentPosition).
struct ScrollEvent {
    ScrollPhase phase = ScrollPhase::Began;
    float x = 0.0f;
    float y = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    Point contentPosition{};
};

struct ScrollViewOptions {
    // Centre of the view in its parent; `left`/`top`, when given, place its corner instead.
    float x = 0.0f;
    float y = 0.0f;
    std::optional<float> left{};
    std::optional<float> top{};
    float width = 320.0f;
    float height = 480.0f;
    // Size of the scrollable content; 0 follows the extent of what was inserted.
    float scrollWidth = 0.0f;
    float scrollHeight = 0.0f;
    // No colour: transparent (the view still takes the touches made on it).
    std::optional<Color> backgroundColor{};
    bool horizontalScrollDisabled = false;
    bool verticalScrollDisabled = false;
    bool isBounceEnabled = true;
    bool isLocked = false;
    std::function<void(const ScrollEvent&)> listener{};
    std::string name = "scrollView";
};

// Where scrollTo goes.
enum class ScrollEdge { Top, Bottom, Left, Right };

struct ScrollToParams {
    std::optional<float> x{}; // content position to reach (unset: keep that axis)
    std::optional<float> y{};
    double time = 400.0; // ms on the engine clock; 0 jumps at once
    std::function<void()> onComplete{};
};

// A clipped, draggable window onto a larger content group.
//
// Coordinates: objects inserted into the scroll view are placed in content coordinates,
// (0, 0) being the content's top-left corner. The content position is where that corner
// stands relative to the view's top-left corner: (0, 0) at rest, negative once scrolled
// right or down; dragging keeps it in [view size - content size, 0] per axis.
//
// Touches: the view takes every touch made on it (a transparent one too). A child that
// took a touch hands it over with takeFocus(event) once the finger has moved far enough
// (the game's lists use 5 units): the child then gets "cancelled" and the rest of the
// touch drags the content, from where the touch began. Scroll events go to the listener:
// "began" when a drag starts, "moved" for each step, "ended" when the finger lifts (the
// content may still glide and spring back afterwards). A locked view takes touches but
// does not move under them; scrollTo/scrollToPosition still work.
//
// Bounce: with it on, a drag past an end follows the finger at half speed and springs back
// when released; with it off, the content stops hard at the ends.
class ScrollView final : public Widget {
public:
    static std::shared_ptr<ScrollView> create(Engine& engine, ScrollViewOptions options, Group* parent = nullptr);

    // The scroll content group (insert game objects here, or use insert).
    [[nodiscard]] const GroupPtr& content() const { return m_content; }
    void insert(const DisplayPtr& obj) { m_content->insert(obj); }
    void insert(int index, const DisplayPtr& obj) { m_content->insert(index, obj); }

    [[nodiscard]] Point getContentPosition() const;
    // Moves the content to the given position over params.time, unclamped (the caller
    // chooses the place), easing out; onComplete runs on the first frame at or after the
    // end (at once for time 0). A touch on the view or a new scroll stops it without its
    // onComplete.
    void scrollToPosition(ScrollToParams params);
    void scrollTo(ScrollEdge edge, double timeMs = 400.0, std::function<void()> onComplete = {});
    // True while a drag, a glide, a spring-back or a scrollTo is moving the content.
    [[nodiscard]] bool isScrolling() const;

    // Hands the touch in `e` over to this view (see the class comment).
    void takeFocus(const TouchEvent& e);

    void setIsLocked(bool locked);
    [[nodiscard]] bool isLocked() const { return m_options.isLocked; }
    void setIsBounceEnabled(bool on) { m_options.isBounceEnabled = on; }
    void setHorizontalScrollDisabled(bool off) { m_options.horizontalScrollDisabled = off; }
    void setVerticalScrollDisabled(bool off) { m_options.verticalScrollDisabled = off; }
    void setScrollWidth(float w) { m_options.scrollWidth = w; }
    void setScrollHeight(float h) { m_options.scrollHeight = h; }
    void setBackgroundColor(std::optional<Color> color);
    void setListener(std::function<void(const ScrollEvent&)> fn) { m_options.listener = std::move(fn); }

    [[nodiscard]] float width() const { return m_options.width; }
    [[nodiscard]] float height() const { return m_options.height; }
    // The scrollable size now in use (given, or measured from the content, at least the view).
    [[nodiscard]] float scrollWidth() const;
    [[nodiscard]] float scrollHeight() const;

    explicit ScrollView(Engine& engine) : Widget(engine) {}

private:
    struct Axis {
        float min = 0.0f; // most negative position
        float max = 0.0f; // always 0
        bool enabled = true;
    };
    friend class Widget;
    void build(ScrollViewOptions options, Group* parent);
    // The far corner of what was inserted, in content coordinates.
    [[nodiscard]] Point contentExtent() const;
    bool onTouch(const TouchEvent& e);
    void beginDrag(const TouchEvent& e, Point start);
    void dragTo(Point contentPoint);
    void endDrag(const TouchEvent& e);
    void stepFrame();
    void springBack();
    void stopMotion();
    void setPosition(Point p);
    void emit(ScrollPhase phase, const TouchEvent& e);
    [[nodiscard]] Axis axisX() const;
    [[nodiscard]] Axis axisY() const;
    [[nodiscard]] Point toViewLocal(Point contentPoint) const;

    ScrollViewOptions m_options;
    std::shared_ptr<Rect> m_background;
    GroupPtr m_content;

    enum class Motion { None, Drag, Glide, Tween };
    Motion m_motion = Motion::None;
    // Drag
    int m_touchId = 0;
    Point m_dragStartLocal;
    Point m_dragStartPosition;
    Point m_lastFramePosition;
    Point m_velocity; // units per ms
    // Tween (scrollTo and spring-back)
    Point m_tweenFrom;
    Point m_tweenTo;
    double m_tweenStart = 0.0;
    double m_tweenTime = 0.0;
    std::function<void()> m_tweenDone;
};

} // namespace engine
