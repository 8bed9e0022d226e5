#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/ImageSheet.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class LoopDirection { Forward, Bounce };

// A named animation: explicit sheet frame numbers, or `count` frames from `start`.
// `time` is the whole sequence's length in ms (0: one frame per engine frame);
// loopCount 0 loops for ever.
struct SequenceData {
    std::string name;
    std::vector<int> frames; // 1-based sheet frame numbers; empty means start/count
    int start = 1;
    int count = 1;
    double time = 0.0;
    int loopCount = 0;
    LoopDirection loopDirection = LoopDirection::Forward;

    [[nodiscard]] int length() const { return frames.empty() ? count : static_cast<int>(frames.size()); }
    [[nodiscard]] int sheetFrameAt(int index1) const; // 1-based index into the sequence
};

// A sprite plays sequences from a shared sheet. Its width/height are the current frame's
// display (untrimmed) size. Sprite events: began (play from the start), next (each new
// frame), loop (a loop completed, more to come), ended (the last loop finished).
class Sprite final : public DisplayObject {
public:
    [[nodiscard]] DisplayKind kind() const override { return DisplayKind::Sprite; }
    Sprite(SheetPtr sheet, std::vector<SequenceData> sequences);

    // Switches to the named sequence at its first frame, stopped. Unknown names are ignored.
    void setSequence(const std::string& name);
    // Plays on from the current frame; after the sequence ended (or before it ever ran) it
    // starts over from the first frame with a began event.
    void play();
    void pause();
    // Shows frame n (1-based within the sequence) without changing play state.
    void setFrame(int n);

    [[nodiscard]] const std::string& sequence() const { return m_sequenceName; }
    [[nodiscard]] int frame() const { return m_frameIndex; }          // 1-based within the sequence
    [[nodiscard]] int sheetFrame() const;                             // 1-based in the sheet
    [[nodiscard]] bool isPlaying() const { return m_playing; }
    [[nodiscard]] const SheetPtr& sheet() const { return m_sheet; }
    [[nodiscard]] const SequenceData* currentSequence() const;
    [[nodiscard]] const std::vector<SequenceData>& sequences() const { return m_sequences; }
    // The current frame's rectangle and its place inside the untrimmed box.
    [[nodiscard]] const SheetFrame& currentFrameRect() const;

    // Advanced by the engine once per frame.
    void advance(double dtMs);

private:
    void showFrame(int index1);
    // Moves one frame on; false when the sequence ended.
    bool stepFrame();
    void emit(SpritePhase phase);
    SheetPtr m_sheet;
    std::vector<SequenceData> m_sequences;
    std::string m_sequenceName;
    int m_sequenceIndex = -1;
    int m_frameIndex = 1;
    int m_direction = 1;
    int m_loopsDone = 0;
    double m_elapsed = 0.0;
    bool m_playing = false;
    bool m_beganEmitted = false;
    bool m_ended = false;
};

} // namespace engine
