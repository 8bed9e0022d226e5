#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace game {

enum class LoopDirection { forward, bounce };

// One named animation of a sprite. Frame numbers count from 1 in the sheet's own order.
struct spriteSequence {
    std::string name;
    std::vector<int> frames; // play order; when empty, the run start .. start + count - 1
    int start = 0;
    int count = 0;
    double time = 0; // milliseconds for one run through all of its frames
    std::optional<int> loopCount; // absent: runs until another sequence is set
    LoopDirection loopDirection = LoopDirection::forward;
};

// A forward sequence over listed frames.
inline spriteSequence makeSequence(std::string name, std::vector<int> frames, double time,
                                   std::optional<int> loopCount = std::nullopt)
{
    spriteSequence sequence;
    sequence.name = std::move(name);
    sequence.frames = std::move(frames);
    sequence.time = time;
    sequence.loopCount = loopCount;
    return sequence;
}

} // namespace game
