#pragma once

#include "game/sheets/SheetRecord.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// A sprite-sheet module: where every frame of one creature's packed sheet lies, and the name
// of the pose each frame holds. Fixed data, built once and never changed.
class sheetInfo final {
public:
    struct namedFrame {
        std::string name;
        sheetFrame frame;
    };

    // creatureKey is "" for a module that belongs to no creature. Throws std::invalid_argument
    // when two frames share a name.
    sheetInfo(std::string creatureKey, std::string moduleName, int sheetContentWidth,
              int sheetContentHeight, std::vector<namedFrame> frames);

    // The record for the engine's image-sheet constructor; shared, never copied by readers.
    [[nodiscard]] const sheetRecord& getSheet() const { return m_sheet; }

    // The frame number (from 1) of a pose name; exact, case-sensitive, no fallback frame.
    [[nodiscard]] std::optional<int> getFrameIndex(std::string_view name) const;

    [[nodiscard]] const std::string& creatureKey() const { return m_creatureKey; }
    [[nodiscard]] const std::string& moduleName() const { return m_moduleName; }
    [[nodiscard]] int numFrames() const { return static_cast<int>(m_frameNames.size()); }
    // Pose name of frame `number` (from 1); "" outside 1 .. numFrames().
    [[nodiscard]] std::string_view frameName(int number) const;

private:
    std::string m_creatureKey;
    std::string m_moduleName;
    sheetRecord m_sheet;
    std::vector<std::string> m_frameNames;
    std::map<std::string, int, std::less<>> m_frameIndex;
};

} // namespace game
