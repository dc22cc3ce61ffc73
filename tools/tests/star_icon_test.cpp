// The window icon: an orange star with lit and shaded facets on a transparent ground.

#include "assets/resource_paths.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QImage& Icon() {
    static const QImage icon =
        QImage(QString::fromLatin1(assets::IconPath)).convertToFormat(QImage::Format_ARGB32);
    return icon;
}

TEST(StarIcon, IsSixtyFourPixelsSquare) {
    ASSERT_FALSE(Icon().isNull());
    EXPECT_EQ(Icon().width(), 64);
    EXPECT_EQ(Icon().height(), 64);
}

TEST(StarIcon, CornersAreTransparent) {
    // Between the points of a star lie wide gaps, so 4 x 4 corner squares are all clear.
    for (const int x0 : {0, 60}) {
        for (const int y0 : {0, 60}) {
            for (int y = y0; y < y0 + 4; ++y) {
                for (int x = x0; x < x0 + 4; ++x) {
                    EXPECT_EQ(qAlpha(Icon().pixel(x, y)), 0) << x << "," << y;
                }
            }
        }
    }
}

TEST(StarIcon, MiddleIsOpaqueOrange) {
    for (int y = 28; y <= 38; y += 2) {
        for (int x = 27; x <= 37; x += 2) {
            const QRgb p = Icon().pixel(x, y);
            EXPECT_EQ(qAlpha(p), 255) << x << "," << y;
            EXPECT_GE(qRed(p), 150) << x << "," << y;
            EXPECT_GT(qRed(p), qGreen(p) + 40) << x << "," << y;
            EXPECT_GT(qGreen(p), qBlue(p)) << x << "," << y;
        }
    }
}

TEST(StarIcon, FacetsDifferInBrightness) {
    // A flat star would be one colour; the lit and shaded halves of the points are far apart.
    int darkest = 255 * 3;
    int lightest = 0;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb p = Icon().pixel(x, y);
            if (qAlpha(p) == 255) {
                const int sum = qRed(p) + qGreen(p) + qBlue(p);
                darkest = std::min(darkest, sum);
                lightest = std::max(lightest, sum);
            }
        }
    }
    EXPECT_GT(lightest - darkest, 200);
}

} // namespace

namespace {

QImage ThemeIcon(int size) {
    return QImage(QString::fromLatin1(assets::ThemeIconPathPattern)
                      .arg(size)
                      .arg(QLatin1String(assets::AppId)))
        .convertToFormat(QImage::Format_ARGB32);
}

TEST(ThemeIcons, EachSizeIsTheStarPaintedAtThatSize) {
    for (const int size : assets::ThemeIconSizes) {
        SCOPED_TRACE(size);
        const QImage icon = ThemeIcon(size);
        ASSERT_EQ(icon.size(), QSize(size, size));
        EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(icon.pixel(size - 1, 0)), 0);
        // The star's middle lies a little below the picture's, at 33.5 of 64.
        const QRgb middle = icon.pixel(size / 2, size * 67 / 128);
        EXPECT_EQ(qAlpha(middle), 255);
        EXPECT_GT(qRed(middle), qGreen(middle) + 40);
        EXPECT_GT(qGreen(middle), qBlue(middle));
    }
}

TEST(ThemeIcons, SixtyFourPixelsIsTheWindowIcon) {
    EXPECT_TRUE(ThemeIcon(64) == Icon());
}

} // namespace
