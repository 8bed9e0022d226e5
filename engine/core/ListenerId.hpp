#pragma once

#include <cstdint>

namespace engine {

// Identifies one registered listener so it can be removed again; 0 is "none".
using ListenerId = std::uint64_t;

} // namespace engine
