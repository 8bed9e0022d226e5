#pragma once

#include "engine/display/DisplayObject.hpp"

#include <functional>
#include <string>

namespace engine {

class Display;

// Looks through what is on screen front to back, as a finger meets it: the overlay
// before the stage, later children before earlier ones, a group's children before the
// group. Only objects shown with every group above them visible count (alpha does not
// matter: invisible touch areas are found too).
DisplayPtr findTopmost(Display& display, const std::function<bool(const DisplayObject&)>& match);
DisplayPtr findTopmostNamed(Display& display, const std::string& name);
// Text objects showing exactly this string.
DisplayPtr findTopmostText(Display& display, const std::string& text);

// The centre of an object's bounds in content coordinates.
Point boundsCentre(const DisplayObject& obj);

} // namespace engine
