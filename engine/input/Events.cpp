/*
 * Gives touch, system and sprite event values their names as string literals, so callers may keep
 * the returned pointers and must not free them.
 */
#include "engine/input/Events.hpp"

namespace engine {

const char* toString(TouchPhase phase)
{
    // Without a default label, compilers can warn when a new enumerator has no case; the return
    // after the switch covers values outside the enum.
    switch (phase) {
    case TouchPhase::Began:
        return "began";
    case TouchPhase::Moved:
        return "moved";
    case TouchPhase::Ended:
        return "ended";
    case TouchPhase::Cancelled:
        return "cancelled";
    }
    return "unknown";
}

const char* toString(SystemEventType type)
{
    switch (type) {
    case SystemEventType::ApplicationStart:
        return "applicationStart";
    case SystemEventType::ApplicationSuspend:
        return "applicationSuspend";
    case SystemEventType::ApplicationResume:
        return "applicationResume";
    case SystemEventType::ApplicationExit:
        return "applicationExit";
    }
    return "unknown";
}

const char* toString(SpritePhase phase)
{
    switch (phase) {
    case SpritePhase::Began:
        return "began";
    case SpritePhase::Next:
        return "next";
    case SpritePhase::Loop:
        return "loop";
    case SpritePhase::Ended:
        return "ended";
    }
    return "unknown";
}

} // namespace engine
