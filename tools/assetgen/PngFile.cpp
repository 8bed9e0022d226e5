/*
 * Encodes a canvas as a PNG file, building the complete file in memory before any of it goes to
 * disk. writePng filters the pixels row by row, compresses them with zlib and hands the results to
 * chunk, which frames each block with its length and checksum. The chunks must go in the order
 * IHDR, IDAT, IEND.
 */
#include "tools/assetgen/PngFile.hpp"

#include <array>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <zlib.h>

namespace assetgen {

namespace {

void putU32(std::vector<unsigned char>& out, std::uint32_t v)
{
    // PNG integers are stored high byte first: 258 becomes 0, 0, 1, 2.
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data)
{
    putU32(out, static_cast<std::uint32_t>(data.size()));
    // Marked after the length field, because the CRC covers the type and data but not the length.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    putU32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

void writePng(const Canvas& canvas, const std::filesystem::path& path)
{
    const int w = canvas.width(), h = canvas.height();
    // Each row starts with its filter byte; "Sub" suits flat pixel art well.
    std::vector<unsigned char> raw;
    // Four bytes a pixel plus the filter byte: a row 16 pixels wide takes 65.
    raw.reserve(static_cast<std::size_t>(h) * (w * 4 + 1));
    const auto& px = canvas.pixels();
    for (int y = 0; y < h; ++y) {
        raw.push_back(1);
        for (int x = 0; x < w; ++x) {
            const Rgba c = px[static_cast<std::size_t>(y) * w + x];
            const Rgba left = x > 0 ? px[static_cast<std::size_t>(y) * w + x - 1] : Rgba{};
            // Differences wrap modulo 256, which a decoder undoes by adding: 10 - 20 is stored as
            // 246, and 20 + 246 gives 10 again.
            raw.push_back(static_cast<unsigned char>(c.r - left.r));
            raw.push_back(static_cast<unsigned char>(c.g - left.g));
            raw.push_back(static_cast<unsigned char>(c.b - left.b));
            raw.push_back(static_cast<unsigned char>(c.a - left.a));
        }
    }
    // packedSize goes in as the worst-case capacity and comes back as the real size, so the buffer
    // is cut down to it afterwards.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<unsigned char> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
        throw std::runtime_error("cannot compress " + path.string());
    }
    packed.resize(packedSize);

    std::vector<unsigned char> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<unsigned char> header;
    putU32(header, static_cast<std::uint32_t>(w));
    putU32(header, static_cast<std::uint32_t>(h));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no interlace
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", packed);
    chunk(file, "IEND", {});

    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace assetgen
