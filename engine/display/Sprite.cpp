/*
 * Plays sequences by turning elapsed time into single frame steps. advance collects milliseconds
 * and calls stepFrame, which picks the next index, counts loops and reports the phase; showFrame
 * then stores the index and copies the frame's display size into width and height. Without a
 * current sequence, play, setFrame and advance do nothing.
 */
#include "engine/display/Sprite.hpp"

#include <algorithm>

namespace engine {

namespace {
// One engine frame, for sequences whose time is 0 (one sprite frame per engine frame).
constexpr double engineFrameMs = 1000.0 / 30.0;
// Tolerance so that a frame due exactly on an engine frame is not missed by rounding.
constexpr double timeEpsilon = 1e-6;
} // namespace

int SequenceData::sheetFrameAt(int index1) const
{
    const int n = length();
    if (n <= 0)
        return start;
    // Out-of-range indexes stick to the nearest end: with start 5 and count 3, index 3 gives sheet
    // frame 7, and so does index 9.
    const int i = std::clamp(index1, 1, n);
    return frames.empty() ? start + i - 1 : frames[static_cast<std::size_t>(i - 1)];
}

Sprite::Sprite(SheetPtr sheet, std::vector<SequenceData> sequences)
    : m_sheet(std::move(sheet)), m_sequences(std::move(sequences))
{
    if (m_sequences.empty() && m_sheet) {
        // Without sequences the sprite plays the whole sheet once per second.
        m_sequences.push_back(
            SequenceData{.name = "", .start = 1, .count = std::max(1, m_sheet->frameCount()), .time = 1000.0});
    }
    if (!m_sequences.empty()) {
        m_sequenceIndex = 0;
        m_sequenceName = m_sequences.front().name;
    }
    showFrame(1);
}

const SequenceData* Sprite::currentSequence() const
{
    if (m_sequenceIndex < 0 || m_sequenceIndex >= static_cast<int>(m_sequences.size()))
        return nullptr;
    return &m_sequences[static_cast<std::size_t>(m_sequenceIndex)];
}

void Sprite::setSequence(const std::string& name)
{
    // The first match wins when names repeat. Choosing the current sequence again also resets it,
    // and clearing m_beganEmitted makes the next play send began.
    for (std::size_t i = 0; i < m_sequences.size(); ++i) {
        if (m_sequences[i].name != name)
            continue;
        m_sequenceIndex = static_cast<int>(i);
        m_sequenceName = name;
        m_direction = 1;
        m_loopsDone = 0;
        m_elapsed = 0.0;
        m_playing = false;
        m_beganEmitted = false;
        m_ended = false;
        showFrame(1);
        return;
    }
}

void Sprite::play()
{
    if (!currentSequence())
        return;
    // A paused sprite skips this block and resumes with its elapsed time and no event. Only an
    // ended sequence is rewound; a first play keeps the frame set by setFrame.
    if (m_ended || !m_beganEmitted) {
        if (m_ended) {
            m_direction = 1;
            m_loopsDone = 0;
            showFrame(1);
        }
        m_ended = false;
        m_beganEmitted = true;
        m_elapsed = 0.0;
        m_playing = true;
        emit(SpritePhase::Began);
        return;
    }
    m_playing = true;
}

void Sprite::pause()
{
    m_playing = false;
}

void Sprite::setFrame(int n)
{
    const SequenceData* seq = currentSequence();
    if (!seq)
        return;
    showFrame(std::clamp(n, 1, std::max(1, seq->length())));
    m_elapsed = 0.0;
}

int Sprite::sheetFrame() const
{
    const SequenceData* seq = currentSequence();
    return seq ? seq->sheetFrameAt(m_frameIndex) : 1;
}

const SheetFrame& Sprite::currentFrameRect() const
{
    // Static, so the returned reference outlives the call.
    static const SheetFrame none{};
    return m_sheet ? m_sheet->frame(sheetFrame()) : none;
}

void Sprite::advance(double dtMs)
{
    if (!m_playing || isRemoved())
        return;
    const SequenceData* seq = currentSequence();
    if (!seq)
        return;
    if (seq->time <= 0.0) {
        stepFrame();
        return;
    }
    // Time is shared equally: 1000 ms over 4 frames is 250 ms each, so a 600 ms advance makes two
    // steps and carries 100 ms over. The loop rechecks m_playing because a listener may pause the
    // sprite.
    const double frameMs = seq->time / std::max(1, seq->length());
    m_elapsed += dtMs;
    // A short sequence may show several frames within one engine frame.
    while (m_playing && m_elapsed + timeEpsilon >= frameMs) {
        m_elapsed -= frameMs;
        if (!stepFrame())
            break;
    }
}

bool Sprite::stepFrame()
{
    // The caller must have checked that a sequence is current, as advance does.
    const SequenceData* seq = currentSequence();
    const int n = std::max(1, seq->length());
    const bool bounce = seq->loopDirection == LoopDirection::Bounce && n > 1;
    int next = m_frameIndex + m_direction;
    bool loopDone = false;
    if (bounce) {
        // The end frames are not repeated: three frames run 1, 2, 3, 2, then 1 closes the loop.
        // With two frames the turn lands on 1 at once, so turning and closing happen in the same
        // step.
        if (next > n) {
            m_direction = -1;
            next = n - 1;
        }
        // Back at the first frame after going out and back: one loop done.
        loopDone = m_direction < 0 && next == 1;
        if (loopDone)
            m_direction = 1;
    } else if (next > n) {
        loopDone = true;
        next = 1;
    }
    if (!loopDone) {
        showFrame(next);
        emit(SpritePhase::Next);
        return true;
    }
    ++m_loopsDone;
    if (seq->loopCount > 0 && m_loopsDone >= seq->loopCount) {
        // A forward sequence rests on its last frame, a bouncing one back on its first.
        if (bounce)
            showFrame(1);
        // The final state is set before the event, so a listener that calls play restarts the
        // sequence.
        m_playing = false;
        m_ended = true;
        m_elapsed = 0.0;
        emit(SpritePhase::Ended);
        return false;
    }
    showFrame(1);
    emit(SpritePhase::Loop);
    return true;
}

void Sprite::showFrame(int index1)
{
    // Stored first, because currentFrameRect reads it to find the size.
    m_frameIndex = index1;
    const SheetFrame& f = currentFrameRect();
    width = f.displayWidth();
    height = f.displayHeight();
}

void Sprite::emit(SpritePhase phase)
{
    if (!hasSpriteListeners())
        return;
    // shared_from_this needs a shared_ptr owner, so no event may be sent from the constructor.
    dispatchSprite(SpriteEvent{.phase = phase, .target = shared_from_this()});
}

} // namespace engine
