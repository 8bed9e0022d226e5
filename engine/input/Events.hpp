#pragma once

#include <memory>
#include <string>

namespace engine {

class DisplayObject;

enum class TouchPhase { Began, Moved, Ended, Cancelled };
const char* toString(TouchPhase phase);

// A touch in content coordinates. `target` is the object whose listener is being called
// (empty for runtime listeners).
struct TouchEvent {
    TouchPhase phase = TouchPhase::Began;
    float x = 0.0f;
    float y = 0.0f;
    float xStart = 0.0f;
    float yStart = 0.0f;
    int id = 0;
    double time = 0.0;
    std::shared_ptr<DisplayObject> target;
};

struct TapEvent {
    int numTaps = 1;
    float x = 0.0f;
    float y = 0.0f;
    std::shared_ptr<DisplayObject> target;
};

enum class KeyPhase { Down, Up };

// keyName "back" is the phone's back key (Escape on the desktop).
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
};

// Accelerometer reading in g: the instant jolt and the gravity estimate.
struct AccelerometerEvent {
    float xInstant = 0.0f, yInstant = 0.0f, zInstant = 0.0f;
    float xGravity = 0.0f, yGravity = 0.0f, zGravity = 0.0f;
    bool isShake = false;
};

enum class SystemEventType { ApplicationStart, ApplicationSuspend, ApplicationResume, ApplicationExit };
const char* toString(SystemEventType type);

struct SystemEvent {
    SystemEventType type = SystemEventType::ApplicationStart;
};

enum class SpritePhase { Began, Next, Loop, Ended };
const char* toString(SpritePhase phase);

struct SpriteEvent {
    SpritePhase phase = SpritePhase::Began;
    std::shared_ptr<DisplayObject> target;
};

enum class CollisionPhase { Began, Ended };

struct CollisionEvent {
    CollisionPhase phase = CollisionPhase::Began;
    std::shared_ptr<DisplayObject> self;
    std::shared_ptr<DisplayObject> other;
};

} // namespace engine
