#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace net::wire {

// Incoming bytes of one connection, cut into newline-terminated lines. Consumed bytes are dropped
// lazily so a burst of many short lines costs one compaction, not one erase per line.
class LineBuffer final {
  public:
    enum class Status { Line, NeedMore, TooLong };

    void append(const char* data, std::size_t size) { m_data.append(data, size); }

    // Next complete line (without its '\n', a trailing '\r' stripped) into `line`. TooLong when the
    // pending line has grown past maxLine without a newline: the caller drops the connection.
    Status next(std::string& line, std::size_t maxLine)
    {
        const std::size_t pending = m_data.size() - m_start;
        const void* found = pending == 0 ? nullptr : std::memchr(m_data.data() + m_scan, '\n', m_data.size() - m_scan);
        if (found == nullptr) {
            m_scan = m_data.size();
            if (pending > maxLine) {
                return Status::TooLong;
            }
            compact();
            return Status::NeedMore;
        }
        const auto end = static_cast<std::size_t>(static_cast<const char*>(found) - m_data.data());
        if (end - m_start > maxLine) {
            return Status::TooLong;
        }
        std::size_t lineEnd = end;
        if (lineEnd > m_start && m_data[lineEnd - 1] == '\r') {
            --lineEnd;
        }
        line.assign(m_data, m_start, lineEnd - m_start);
        m_start = end + 1;
        m_scan = m_start;
        return Status::Line;
    }

    [[nodiscard]] std::size_t buffered() const { return m_data.size() - m_start; }
    void clear()
    {
        m_data.clear();
        m_start = 0;
        m_scan = 0;
    }

  private:
    void compact()
    {
        if (m_start == 0) {
            return;
        }
        m_data.erase(0, m_start);
        m_scan -= m_start;
        m_start = 0;
        if (m_data.empty()) {
            std::string().swap(m_data); // give back the memory of a large line once it is gone
        }
    }

    std::string m_data;
    std::size_t m_start = 0; // first byte of the pending line
    std::size_t m_scan = 0;  // bytes before this hold no newline of the pending line
};

} // namespace net::wire
