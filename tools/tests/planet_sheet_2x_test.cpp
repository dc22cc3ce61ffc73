// The sheet for two device pixels per pixel must show the same pictures as the plain sheet, in
// the same places, only finer: the chart takes its tiles from one or the other by the screen.

#include "assets/resource_paths.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int TileSide = 117;

QImage Load(const char* path) {
    return QImage(QLatin1String(path)).convertToFormat(QImage::Format_RGB32);
}

const QImage& Plain() {
    static const QImage sheet = Load(assets::PlanetSheetPath);
    return sheet;
}

const QImage& Fine() {
    static const QImage sheet = Load(assets::PlanetSheet2xPath);
    return sheet;
}

// The mean of the 2 x 2 fine pixels that make up plain pixel (x, y), one channel.
int FineMean(int x, int y, int shift) {
    int sum = 0;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            sum += static_cast<int>((Fine().pixel(2 * x + dx, 2 * y + dy) >> shift) & 0xFF);
        }
    }
    return (sum + 2) / 4;
}

TEST(PlanetSheet2x, HasTwiceTheSheetSize) {
    ASSERT_FALSE(Fine().isNull());
    EXPECT_EQ(Fine().width(), 1876);
    EXPECT_EQ(Fine().height(), 234);
}

// A tile out of order, shifted or mirrored shows up as a large difference: neighbouring planets
// differ in colour by far more than the tolerance.
TEST(PlanetSheet2x, ReducedToThePlainSizeItIsThePlainSheet) {
    for (int tile = 0; tile < 8; ++tile) {
        long difference = 0;
        int count = 0;
        for (int y = 1; y < TileSide - 1; ++y) {
            for (int x = tile * TileSide + 1; x < (tile + 1) * TileSide - 1; ++x) {
                const QRgb plain = Plain().pixel(x, y);
                for (const int shift : {16, 8, 0}) {
                    difference +=
                        std::abs(FineMean(x, y, shift) - static_cast<int>((plain >> shift) & 0xFF));
                    ++count;
                }
            }
        }
        EXPECT_LT(static_cast<double>(difference) / count, 6.0) << "tile " << tile;
    }
}

TEST(PlanetSheet2x, FrameAndSpareColumnsAreTwoPixelsWide) {
    for (int tile = 0; tile < 8; ++tile) {
        const int left = 2 * TileSide * tile;
        for (int k = 0; k < 2 * TileSide; ++k) {
            for (const int edge : {0, 1, 2 * TileSide - 2, 2 * TileSide - 1}) {
                const QRgb across[] = {Fine().pixel(left + k, edge), Fine().pixel(left + edge, k)};
                for (const QRgb p : across) {
                    ASSERT_GE(std::min({qRed(p), qGreen(p), qBlue(p)}), 240)
                        << "tile " << tile << ", frame pixel " << k << " of line " << edge;
                }
            }
        }
    }
    for (int x = 1872; x < 1876; ++x) {
        for (int y = 0; y < 234; ++y) {
            ASSERT_EQ(Fine().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }
}

// The point of a second sheet: it carries detail that the plain sheet enlarged does not have.
TEST(PlanetSheet2x, HasFinerDetailThanThePlainSheetEnlarged) {
    const QImage enlarged =
        Plain().scaled(Fine().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    auto roughness = [](const QImage& image) {
        long sum = 0;
        // Mercury's craters, inside the disc.
        for (int y = 80; y < 150; ++y) {
            for (int x = 120; x < 200; ++x) {
                sum += std::abs(qGreen(image.pixel(x + 1, y)) - qGreen(image.pixel(x, y)));
            }
        }
        return sum;
    };
    EXPECT_GT(roughness(Fine()), roughness(enlarged) * 5 / 4);
}

} // namespace
