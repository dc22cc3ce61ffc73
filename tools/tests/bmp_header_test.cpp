// The sheet's stored form is fixed byte for byte; a reader that trusts the header must find
// exactly these values.

#include "assets/resource_paths.h"
#include "tools/tests/asset_files.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

struct HeaderField {
    const char* Name;
    int Offset;
    int Bytes;
    std::uint32_t Expected;
};

// The sizes depend on one another: 329472 is 117 rows of 2816 bytes, and 329526 adds the 54 header
// bytes.
constexpr HeaderField HeaderFields[] = {
    {"signature BM", 0, 2, 0x4D42},
    {"file size", 2, 4, 329526},
    {"reserved", 6, 4, 0},
    {"pixel data offset", 10, 4, 54},
    {"information header size", 14, 4, 40},
    {"width", 18, 4, 938},
    {"height, positive for bottom-up rows", 22, 4, 117},
    {"planes", 26, 2, 1},
    {"bits per pixel", 28, 2, 24},
    {"compression none", 30, 4, 0},
    {"pixel data size", 34, 4, 329472},
    {"horizontal pixels per metre", 38, 4, 2851},
    {"vertical pixels per metre", 42, 4, 2851},
    {"colours used", 46, 4, 0},
    {"important colours", 50, 4, 0},
};

// Builds the value from the last byte down, so AA 03 00 00 gives 938; count must not exceed 4.
std::uint32_t LittleEndian(const QByteArray& bytes, int offset, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        // Without the cast, a signed char such as AA would spread its sign over the higher bits.
        value = value << 8 | static_cast<std::uint8_t>(bytes[offset + i]);
    }
    return value;
}

// 938 pixels of 3 bytes take 2814, padded to a multiple of four.
constexpr int RowBytes = 2816;
constexpr int Rows = 117;
constexpr int DataOffset = 54;

TEST(PlanetSheetFile, HeaderFieldsHoldTheFixedValues) {
    const QByteArray sheet = ReadAll(QString::fromLatin1(assets::PlanetSheetPath));
    // An unreadable file comes back empty and must stop here, before any byte is indexed.
    ASSERT_EQ(sheet.size(), 329526);
    for (const HeaderField& field : HeaderFields) {
        EXPECT_EQ(LittleEndian(sheet, field.Offset, field.Bytes), field.Expected) << field.Name;
    }
}

TEST(PlanetSheetFile, RowPaddingIsZero) {
    const QByteArray sheet = ReadAll(QString::fromLatin1(assets::PlanetSheetPath));
    ASSERT_EQ(sheet.size(), DataOffset + Rows * RowBytes);
    for (int row = 0; row < Rows; ++row) {
        // One past the row's last byte: row 0 ends at 2870, so its padding is bytes 2868 and 2869.
        const int end = DataOffset + (row + 1) * RowBytes;
        EXPECT_EQ(sheet[end - 2], 0) << "row " << row;
        EXPECT_EQ(sheet[end - 1], 0) << "row " << row;
    }
}

} // namespace
