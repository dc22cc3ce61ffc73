/*
 * Builds a BMP file in memory by appending bytes in file order. Nothing is patched afterwards, so
 * the row, pixel and offset sizes are worked out before the first byte, and the sequence of Put
 * calls is itself the header layout. The helpers write integers least significant byte first,
 * whatever the machine's own byte order.
 */
#include "tools/bmp_writer.h"

#include <cstddef>

namespace assetgen {

namespace {

constexpr std::uint32_t FileHeaderBytes = 14;
constexpr std::uint32_t InfoHeaderBytes = 40;
// About 72 pixels per inch. Only recorded in the header: nothing sizes the picture by it.
constexpr std::int32_t PixelsPerMetre = 2851;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFFu));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFFu));
    }
}

// The conversion keeps the two's complement bits, so a negative value is written correctly too.
void PutI32(std::vector<std::uint8_t>& out, std::int32_t v) {
    PutU32(out, static_cast<std::uint32_t>(v));
}

} // namespace

std::vector<std::uint8_t> EncodeBmp24(const RgbRaster& picture) {
    // Integer division rounds the row up to a multiple of four: 938 pixels take 2814 bytes, and
    // 2817 / 4 * 4 gives 2816.
    const auto rowBytes = (static_cast<std::uint32_t>(picture.Width) * 3u + 3u) / 4u * 4u;
    const auto pixelBytes = rowBytes * static_cast<std::uint32_t>(picture.Height);
    const auto dataOffset = FileHeaderBytes + InfoHeaderBytes;

    std::vector<std::uint8_t> out;
    out.reserve(dataOffset + pixelBytes);

    out.push_back('B');
    out.push_back('M');
    PutU32(out, dataOffset + pixelBytes);
    PutU16(out, 0);
    PutU16(out, 0);
    PutU32(out, dataOffset);

    PutU32(out, InfoHeaderBytes);
    PutI32(out, picture.Width);
    PutI32(out, picture.Height); // positive: rows stored bottom-up
    PutU16(out, 1);              // planes
    PutU16(out, 24);             // bits per pixel
    PutU32(out, 0);              // no compression
    PutU32(out, pixelBytes);
    PutI32(out, PixelsPerMetre);
    PutI32(out, PixelsPerMetre);
    PutU32(out, 0); // colours used: none, there is no table
    PutU32(out, 0); // important colours: all

    for (int y = picture.Height - 1; y >= 0; --y) {
        const std::size_t rowStart = out.size();
        for (int x = 0; x < picture.Width; ++x) {
            const Rgb8& p = picture.At(x, y);
            out.push_back(p.B);
            out.push_back(p.G);
            out.push_back(p.R);
        }
        // Padding counts from the row's own start, because the 54 header bytes are not a multiple
        // of four. A row of 938 pixels gains two zero bytes.
        out.resize(rowStart + rowBytes, 0);
    }
    return out;
}

} // namespace assetgen
