#pragma once

#include <string>
#include <string_view>

namespace net::wire {

// Writes one flat JSON object as a line without building a document: the relay path (room chat,
// peer updates) runs for every message, and a document costs a dozen allocations each time.
// Texts must be valid UTF-8 (everything the server relays was parsed, and so checked, before).
class LineWriter final {
  public:
    LineWriter& text(std::string_view key, std::string_view value)
    {
        name(key);
        quoted(value);
        return *this;
    }

    LineWriter& number(std::string_view key, long long value)
    {
        name(key);
        m_line += std::to_string(value);
        return *this;
    }

    std::string finish()
    {
        m_line += "}\n";
        return std::move(m_line);
    }

  private:
    void name(std::string_view key)
    {
        if (m_line.size() > 1) {
            m_line += ',';
        }
        quoted(key);
        m_line += ':';
    }

    void quoted(std::string_view value)
    {
        static constexpr char kHex[] = "0123456789abcdef";
        m_line += '"';
        std::size_t runStart = 0;
        for (std::size_t i = 0; i < value.size(); ++i) {
            const auto byte = static_cast<unsigned char>(value[i]);
            if (byte >= 0x20 && byte != '"' && byte != '\\') {
                continue;
            }
            m_line.append(value.substr(runStart, i - runStart));
            runStart = i + 1;
            if (byte < 0x20) {
                m_line += "\\u00";
                m_line += kHex[byte >> 4];
                m_line += kHex[byte & 0x0f];
            } else {
                m_line += '\\';
                m_line += value[i];
            }
        }
        m_line.append(value.substr(runStart));
        m_line += '"';
    }

    std::string m_line = "{";
};

} // namespace net::wire
