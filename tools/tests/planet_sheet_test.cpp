// What the chart relies on when it cuts the sheet into tiles, and what a viewer expects to
// recognise in each one.

#include "assets/resource_paths.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

constexpr int Tile = 117;
constexpr int Tiles = 8;
constexpr int Centre = Tile / 2;

const QImage& Sheet() {
    static const QImage sheet =
        QImage(QString::fromLatin1(assets::PlanetSheetPath)).convertToFormat(QImage::Format_RGB32);
    return sheet;
}

struct Mean {
    double R = 0.0;
    double G = 0.0;
    double B = 0.0;
    double Brightness() const { return (R + G + B) / 3.0; }
};

// Mean colour over a square of the given half-size, in sheet coordinates.
Mean MeanAround(int x, int y, int half) {
    Mean m;
    int count = 0;
    for (int j = y - half; j <= y + half; ++j) {
        for (int i = x - half; i <= x + half; ++i) {
            const QRgb p = Sheet().pixel(i, j);
            m.R += qRed(p);
            m.G += qGreen(p);
            m.B += qBlue(p);
            ++count;
        }
    }
    return {m.R / count, m.G / count, m.B / count};
}

// Mean colour of a tile inside its frame.
Mean TileMean(int tile) {
    return MeanAround(tile * Tile + Centre, Centre, Centre - 1);
}

int Lightest(QRgb p) {
    return std::max({qRed(p), qGreen(p), qBlue(p)});
}
int Darkest(QRgb p) {
    return std::min({qRed(p), qGreen(p), qBlue(p)});
}

TEST(PlanetSheet, HasTheSheetSize) {
    ASSERT_FALSE(Sheet().isNull());
    EXPECT_EQ(Sheet().width(), 938);
    EXPECT_EQ(Sheet().height(), 117);
}

TEST(PlanetSheet, EveryTileHasANearWhiteFrame) {
    for (int tile = 0; tile < Tiles; ++tile) {
        const int left = tile * Tile;
        for (int k = 0; k < Tile; ++k) {
            const QRgb edges[] = {Sheet().pixel(left + k, 0), Sheet().pixel(left + k, Tile - 1),
                                  Sheet().pixel(left, k), Sheet().pixel(left + Tile - 1, k)};
            for (const QRgb p : edges) {
                ASSERT_GE(Darkest(p), 240) << "tile " << tile << ", frame pixel " << k;
            }
        }
    }
}

TEST(PlanetSheet, CornersInsideTheFrameAreDark) {
    for (int tile = 0; tile < Tiles; ++tile) {
        const int left = tile * Tile;
        for (const int x : {left + 3, left + Tile - 4}) {
            for (const int y : {3, Tile - 4}) {
                const Mean m = MeanAround(x, y, 2);
                EXPECT_LT(std::max({m.R, m.G, m.B}), 30.0)
                    << "tile " << tile << " at " << x << "," << y;
            }
        }
    }
}

TEST(PlanetSheet, EveryTileShowsAPlanetInItsMiddle) {
    for (int tile = 0; tile < Tiles; ++tile) {
        // Judged by the strongest channel: the deep blue of an ocean is far from dark.
        const Mean m = MeanAround(tile * Tile + Centre, Centre, 3);
        EXPECT_GT(std::max({m.R, m.G, m.B}), 80.0) << "tile " << tile;
    }
}

TEST(PlanetSheet, TheTwoSpareColumnsArePureWhite) {
    for (int x = 936; x < 938; ++x) {
        for (int y = 0; y < Tile; ++y) {
            ASSERT_EQ(Sheet().pixel(x, y), qRgb(255, 255, 255)) << x << "," << y;
        }
    }
}

struct Likeness {
    const char* Planet;
    int Tile;
    std::function<bool(const Mean&)> Holds;
};

// The planets in table order; a swapped tile or swapped colour channels breaks several rows.
const Likeness Likenesses[] = {
    {"Mercury is grey", 0,
     [](const Mean& m) {
         return std::max({m.R, m.G, m.B}) - std::min({m.R, m.G, m.B}) < 0.15 * m.Brightness();
     }},
    {"Venus is yellow-brown", 1, [](const Mean& m) { return m.R > m.G && m.G > 1.2 * m.B; }},
    {"Earth is mostly blue", 2, [](const Mean& m) { return m.B > 1.2 * m.R && m.B > m.G; }},
    {"Mars is orange-red", 3, [](const Mean& m) { return m.R > 1.4 * m.G && m.G > m.B; }},
    {"Jupiter is cream and brown", 4, [](const Mean& m) { return m.R > m.G && m.G > 1.1 * m.B; }},
    {"Saturn is pale yellow", 5, [](const Mean& m) { return m.R > m.G && m.G > 1.1 * m.B; }},
    {"Uranus is cyan", 6,
     [](const Mean& m) { return m.G > 1.2 * m.R && m.B > 1.2 * m.R && m.G > 0.85 * m.B; }},
    {"Neptune is deep blue", 7, [](const Mean& m) { return m.B > 1.8 * m.R && m.G < 0.7 * m.B; }},
};

TEST(PlanetSheet, EachTileHasItsPlanetsColour) {
    for (const Likeness& row : Likenesses) {
        const Mean m = TileMean(row.Tile);
        EXPECT_TRUE(row.Holds(m)) << row.Planet << ": mean " << m.R << ", " << m.G << ", " << m.B;
    }
}

TEST(PlanetSheet, MercuryIsInShadowOnTheLeft) {
    const int middle = 0 * Tile + Centre;
    const double left = MeanAround(middle - 30, Centre, 6).Brightness();
    const double right = MeanAround(middle + 30, Centre, 6).Brightness();
    EXPECT_LT(left * 3.0, right) << left << " against " << right;
}

TEST(PlanetSheet, MarsHasItsPolarCapAtTheTop) {
    // The cap is the only near-white area of the disc, so it also shows the rows are not upside
    // down.
    int upper = 0;
    int lower = 0;
    for (int y = 1; y < Tile - 1; ++y) {
        for (int x = 3 * Tile + 1; x < 4 * Tile - 1; ++x) {
            if (Darkest(Sheet().pixel(x, y)) > 200) {
                (y < Centre ? upper : lower) += 1;
            }
        }
    }
    EXPECT_GT(upper, 40);
    EXPECT_EQ(lower, 0);
}

TEST(PlanetSheet, SaturnsRingsReachFarBeyondItsGlobe) {
    // Along the middle row the rings show on both sides at more than 1.6 globe radii, on the
    // left in the globe's shadow but still well above the black of space.
    const int middle = 5 * Tile + Centre;
    for (const int side : {-1, 1}) {
        int lit = 0;
        for (int d = 42; d < 55; ++d) {
            lit += Lightest(Sheet().pixel(middle + side * d, Centre)) > 25 ? 1 : 0;
        }
        EXPECT_GE(lit, 3) << (side < 0 ? "left" : "right");
    }
}

} // namespace
