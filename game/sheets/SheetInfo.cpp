/*
 * Turns a list of named frames into an engine sheet record plus lookups both ways between pose
 * name and frame number. The constructor fills all three in one pass, so they agree, and the
 * getters only read them.
 */
#include "game/sheets/SheetInfo.hpp"

#include <stdexcept>

namespace game {

sheetInfo::sheetInfo(std::string creatureKey, std::string moduleName, int sheetContentWidth,
                     int sheetContentHeight, std::vector<namedFrame> frames)
    : m_creatureKey(std::move(creatureKey)), m_moduleName(std::move(moduleName))
{
    m_sheet.sheetContentWidth = sheetContentWidth;
    m_sheet.sheetContentHeight = sheetContentHeight;
    m_sheet.frames.reserve(frames.size());
    for (auto& [name, frame] : frames) {
        const int number = static_cast<int>(m_frameNames.size()) + 1;
        // The index takes a copy of the name, leaving the original for the message and the later
        // move.
        if (!m_frameIndex.emplace(name, number).second) {
            throw std::invalid_argument("sheet module " + m_moduleName + " names two frames " + name);
        }
        m_frameNames.push_back(std::move(name));
        m_sheet.frames.push_back(frame);
    }
}

std::optional<int> sheetInfo::getFrameIndex(std::string_view name) const
{
    const auto it = m_frameIndex.find(name);
    if (it == m_frameIndex.end()) {
        return std::nullopt;
    }
    return it->second;
}

std::string_view sheetInfo::frameName(int number) const
{
    // Checked first, since number - 1 would wrap for 0.
    if (number < 1 || number > numFrames()) {
        return {};
    }
    return m_frameNames[static_cast<std::size_t>(number - 1)];
}

} // namespace game
