/*
 * Scrolls a clipped content group by finger, by momentum and by timed moves. One motion state
 * drives it all: touches start and end a drag, the per-frame step measures the drag's speed and
 * then glides with it, and a timed move either returns the content to its range or carries out a
 * requested scroll. A new touch or scroll request first stops whatever motion is running.
 * Positions are those of the content's origin relative to the view's top left corner, so they go
 * from 0 towards negative values as the content scrolls.
 */
#include "engine/ui/ScrollView.hpp"

#include "engine/anim/Easing.hpp"
#include "engine/core/Engine.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float rubberBand = 0.5f;        // share of the finger's travel past an end
constexpr float glideFriction = 0.95f;    // velocity kept per frame while gliding
// Multiplied with glideFriction, so past an end 0.95 * 0.5 = 0.475 of the speed is left after a
// frame.
constexpr float overshootFriction = 0.5f; // extra loss per frame past an end
constexpr float restSpeed = 0.02f;        // units per ms below which a glide stops
constexpr double springBackMs = 300.0;

float clampTo(float v, float lo, float hi)
{
    return std::min(std::max(v, lo), hi);
}

} // namespace

const char* toString(ScrollPhase phase)
{
    switch (phase) {
    case ScrollPhase::Began:
        return "began";
    case ScrollPhase::Moved:
        return "moved";
    case ScrollPhase::Ended:
        return "ended";
    }
    return "?";
}

std::shared_ptr<ScrollView> ScrollView::create(Engine& engine, ScrollViewOptions options, Group* parent)
{
    return make<ScrollView>(engine, std::move(options), parent);
}

void ScrollView::build(ScrollViewOptions options, Group* parent)
{
    m_options = std::move(options);
    const float w = m_options.width;
    const float h = m_options.height;
    // A left or top edge takes precedence over x or y: left 10 with width 300 puts the centre at
    // 160.
    const float cx = m_options.left ? *m_options.left + w * 0.5f : m_options.x;
    const float cy = m_options.top ? *m_options.top + h * 0.5f : m_options.y;
    Display& display = m_engine.display();

    // The view's origin is its centre, so x/y read like any centred display object.
    GroupPtr v = makeView(shared_from_this(), parent, cx, cy, m_options.name);
    // The clip is in the view's own coordinates, hence symmetric around zero.
    v->clip = Bounds{-w * 0.5f, -h * 0.5f, w * 0.5f, h * 0.5f};

    m_background = display.newRect(v.get(), 0.0f, 0.0f, w, h);
    m_background->isHitTestable = true;
    m_background->name = m_options.name + "Background";
    setBackgroundColor(m_options.backgroundColor);
    m_background->addTouchListener(guarded([this](const TouchEvent& e) { return onTouch(e); }));

    m_content = display.newGroup(v.get());
    m_content->name = m_options.name + "Content";
    setPosition({0.0f, 0.0f});

    everyFrame([this] { stepFrame(); });
}

// Without a colour the rectangle stays in place unfilled, because it is also what receives the
// view's touches.
void ScrollView::setBackgroundColor(std::optional<Color> color)
{
    m_options.backgroundColor = color;
    if (m_background) {
        m_background->fill = color ? Paint::solid(*color) : Paint::none();
    }
}

Point ScrollView::getContentPosition() const
{
    return {m_content->x + m_options.width * 0.5f, m_content->y + m_options.height * 0.5f};
}

// Shifts by half the view's size, since the content group is placed relative to the view's centre:
// in a view 300 wide, position 0 is content x = -150. Applies no limits; callers do that.
void ScrollView::setPosition(Point p)
{
    m_content->x = p.x - m_options.width * 0.5f;
    m_content->y = p.y - m_options.height * 0.5f;
}

// The far right and bottom edges of the children, measured from the content's origin rather than
// as a size: children spanning x 50 to 400 give 400. The larger of the two converted corners is
// taken, so a mirrored content still gives its far edge.
Point ScrollView::contentExtent() const
{
    if (m_content->numChildren() == 0) {
        return {0.0f, 0.0f};
    }
    const Bounds b = m_content->contentBounds();
    const Point a = m_content->contentToLocal({b.xMin, b.yMin});
    const Point c = m_content->contentToLocal({b.xMax, b.yMax});
    return {std::max(a.x, c.x), std::max(a.y, c.y)};
}

// A size set in the options wins; otherwise the content is measured on each call, so added
// children extend the range at once.
float ScrollView::scrollWidth() const
{
    return m_options.scrollWidth > 0.0f ? m_options.scrollWidth : std::max(m_options.width, contentExtent().x);
}

float ScrollView::scrollHeight() const
{
    return m_options.scrollHeight > 0.0f ? m_options.scrollHeight : std::max(m_options.height, contentExtent().y);
}

// A view 300 wide over content 800 wide scrolls between -500 and 0. Content that fits gives 0 to
// 0, so it cannot be scrolled away.
ScrollView::Axis ScrollView::axisX() const
{
    return {std::min(0.0f, m_options.width - scrollWidth()), 0.0f, !m_options.horizontalScrollDisabled};
}

ScrollView::Axis ScrollView::axisY() const
{
    return {std::min(0.0f, m_options.height - scrollHeight()), 0.0f, !m_options.verticalScrollDisabled};
}

Point ScrollView::toViewLocal(Point contentPoint) const
{
    auto v = view();
    return v ? v->contentToLocal(contentPoint) : contentPoint;
}

bool ScrollView::isScrolling() const
{
    return m_motion != Motion::None;
}

// Stops a drag or a glide by moving back into range. A timed move already under way runs on to its
// end.
void ScrollView::setIsLocked(bool locked)
{
    m_options.isLocked = locked;
    if (locked && (m_motion == Motion::Drag || m_motion == Motion::Glide)) {
        springBack();
    }
}

bool ScrollView::onTouch(const TouchEvent& e)
{
    switch (e.phase) {
    case TouchPhase::Began:
        // Touching halts a glide or a timed move even when the view is locked.
        stopMotion();
        if (!m_options.isLocked) {
            beginDrag(e, {e.x, e.y});
        }
        break;
    case TouchPhase::Moved:
        // A second finger that lands takes over the drag and its id, after which the first
        // finger's moves are ignored here.
        if (m_motion == Motion::Drag && e.id == m_touchId) {
            dragTo({e.x, e.y});
            emit(ScrollPhase::Moved, e);
        }
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        if (m_motion == Motion::Drag && e.id == m_touchId) {
            endDrag(e);
        }
        break;
    }
    return true;
}

// Lets a child that got the touch first hand it over to the view. Later events of this touch are
// directed to the background, and the child is sent a cancelled copy so that it can drop its
// pressed state.
void ScrollView::takeFocus(const TouchEvent& e)
{
    if (isRemoved()) {
        return;
    }
    m_engine.input().setFocus(m_background, e.id);
    if (e.target && e.target != m_background) {
        TouchEvent cancelled = e;
        cancelled.phase = TouchPhase::Cancelled;
        DisplayPtr child = e.target;
        child->dispatchTouch(cancelled);
    }
    stopMotion();
    if (m_options.isLocked) {
        return;
    }
    // The drag counts from where the finger went down, so the content catches up with it.
    beginDrag(e, {e.xStart, e.yStart});
    dragTo({e.x, e.y});
    emit(ScrollPhase::Moved, e);
}

// Records the finger and the content position at the start, which dragTo() measures from. The last
// frame position starts at the current one, so the first speed sample does not see a jump. The
// event is sent last, when the drag state is complete.
void ScrollView::beginDrag(const TouchEvent& e, Point start)
{
    m_motion = Motion::Drag;
    m_touchId = e.id;
    m_dragStartLocal = toViewLocal(start);
    m_dragStartPosition = getContentPosition();
    m_lastFramePosition = m_dragStartPosition;
    m_velocity = {};
    emit(ScrollPhase::Began, e);
}

// Works from the start of the drag rather than from the previous event, so rounding errors do not
// add up.
void ScrollView::dragTo(Point contentPoint)
{
    if (m_options.isLocked) {
        return;
    }
    const Point local = toViewLocal(contentPoint);
    const auto follow = [this](const Axis& axis, float start, float delta) {
        if (!axis.enabled) {
            return start;
        }
        const float target = start + delta;
        if (target > axis.max) {
            // With an end at 0, a finger that would bring the content to 40 moves it to 20.
            // Without bounce it stays at 0.
            return m_options.isBounceEnabled ? axis.max + (target - axis.max) * rubberBand : axis.max;
        }
        if (target < axis.min) {
            return m_options.isBounceEnabled ? axis.min + (target - axis.min) * rubberBand : axis.min;
        }
        return target;
    };
    setPosition({follow(axisX(), m_dragStartPosition.x, local.x - m_dragStartLocal.x),
                 follow(axisY(), m_dragStartPosition.y, local.y - m_dragStartLocal.y)});
}

void ScrollView::endDrag(const TouchEvent& e)
{
    // Set before the event goes out, so that a listener's own scroll request replaces the glide
    // and is noticed by the check after it.
    m_motion = Motion::Glide;
    emit(ScrollPhase::Ended, e);
    if (m_motion != Motion::Glide) {
        return; // the listener started a scrollTo of its own
    }
    const Point p = getContentPosition();
    const Axis ax = axisX();
    const Axis ay = axisY();
    // Released past an end, the content returns at once and the finger's speed is not used.
    if (p.x > ax.max || p.x < ax.min || p.y > ay.max || p.y < ay.min) {
        springBack();
    }
}

void ScrollView::stepFrame()
{
    if (isRemoved()) {
        return;
    }
    const float dt = static_cast<float>(Engine::frameMs);
    Point p = getContentPosition();
    switch (m_motion) {
    case Motion::None:
        return;
    case Motion::Drag: {
        // The release speed is what the finger did over the last frames.
        const Point sample{(p.x - m_lastFramePosition.x) / dt, (p.y - m_lastFramePosition.y) / dt};
        // A smoothed speed in units per ms: a steady 1 reads 0.7 after one frame and 0.91 after
        // two. A finger held still keeps 30% per frame, so a pause of a few frames before release
        // leaves next to no glide.
        m_velocity = {0.7f * sample.x + 0.3f * m_velocity.x, 0.7f * sample.y + 0.3f * m_velocity.y};
        m_lastFramePosition = p;
        return;
    }
    case Motion::Glide: {
        const auto glide = [this, dt](const Axis& axis, float& pos, float& vel) {
            if (!axis.enabled) {
                vel = 0.0f;
                return;
            }
            pos += vel * dt;
            vel *= glideFriction;
            if (pos > axis.max || pos < axis.min) {
                if (m_options.isBounceEnabled) {
                    vel *= overshootFriction;
                } else {
                    pos = clampTo(pos, axis.min, axis.max);
                    vel = 0.0f;
                }
            }
        };
        glide(axisX(), p.x, m_velocity.x);
        glide(axisY(), p.y, m_velocity.y);
        setPosition(p);
        // Both axes must be slow. Inside the range, a glide starting at 1 unit per ms gets here
        // after 77 frames, as 0.95 to the 77th is about 0.019. springBack() then ends the motion,
        // or pulls back content that overshot.
        if (std::abs(m_velocity.x) < restSpeed && std::abs(m_velocity.y) < restSpeed) {
            springBack();
        }
        return;
    }
    case Motion::Tween: {
        const double elapsed = m_engine.getTimer() - m_tweenStart;
        // The small tolerance keeps a rounding error in the timer from costing an extra frame. The
        // target is then set exactly instead of being interpolated.
        if (elapsed >= m_tweenTime - 1e-6) {
            setPosition(m_tweenTo);
            m_motion = Motion::None;
            // The callback is moved out and the state cleared before the call, so that it can
            // start another scroll without having it wiped afterwards.
            auto done = std::move(m_tweenDone);
            m_tweenDone = {};
            if (done) {
                done();
            }
            return;
        }
        const float t = easing::outQuad(static_cast<float>(elapsed / m_tweenTime));
        setPosition(
            {m_tweenFrom.x + (m_tweenTo.x - m_tweenFrom.x) * t, m_tweenFrom.y + (m_tweenTo.y - m_tweenFrom.y) * t});
        return;
    }
    }
}

// Ends the motion at once when the content is within range, otherwise starts a timed move to the
// nearest allowed position, without a completion callback.
void ScrollView::springBack()
{
    const Point p = getContentPosition();
    const Axis ax = axisX();
    const Axis ay = axisY();
    const Point target{clampTo(p.x, ax.min, ax.max), clampTo(p.y, ay.min, ay.max)};
    if (target.x == p.x && target.y == p.y) {
        m_motion = Motion::None;
        return;
    }
    m_motion = Motion::Tween;
    m_tweenFrom = p;
    m_tweenTo = target;
    m_tweenStart = m_engine.getTimer();
    m_tweenTime = springBackMs;
    m_tweenDone = {};
}

// Drops the pending callback without calling it, so an interrupted scroll does not report
// completion.
void ScrollView::stopMotion()
{
    m_motion = Motion::None;
    m_tweenDone = {};
    m_velocity = {};
}

// An axis left unset keeps its current position. The target is not limited to the scroll range,
// and neither the lock nor a disabled axis is consulted. With a time of zero or less the callback
// runs before this returns.
void ScrollView::scrollToPosition(ScrollToParams params)
{
    stopMotion();
    const Point p = getContentPosition();
    const Point target{params.x.value_or(p.x), params.y.value_or(p.y)};
    if (params.time <= 0.0) {
        setPosition(target);
        if (params.onComplete) {
            params.onComplete();
        }
        return;
    }
    m_motion = Motion::Tween;
    m_tweenFrom = p;
    m_tweenTo = target;
    m_tweenStart = m_engine.getTimer();
    m_tweenTime = params.time;
    m_tweenDone = std::move(params.onComplete);
}

// Top and left are the axis maximum, bottom and right its minimum: content 800 high in a view 300
// high goes to y = -500 for the bottom. The target is fixed now, so content added during the move
// does not shift it.
void ScrollView::scrollTo(ScrollEdge edge, double timeMs, std::function<void()> onComplete)
{
    ScrollToParams params{.time = timeMs, .onComplete = std::move(onComplete)};
    switch (edge) {
    case ScrollEdge::Top:
        params.y = axisY().max;
        break;
    case ScrollEdge::Bottom:
        params.y = axisY().min;
        break;
    case ScrollEdge::Left:
        params.x = axisX().max;
        break;
    case ScrollEdge::Right:
        params.x = axisX().min;
        break;
    }
    scrollToPosition(std::move(params));
}

void ScrollView::emit(ScrollPhase phase, const TouchEvent& e)
{
    if (!m_options.listener) {
        return;
    }
    auto fn = m_options.listener; // the listener may replace itself
    fn(ScrollEvent{.phase = phase,
                   .x = e.x,
                   .y = e.y,
                   .xStart = e.xStart,
                   .yStart = e.yStart,
                   .contentPosition = getContentPosition()});
}

} // namespace engine
