/*
 * Checks contrastRatio against known ratios, then legibleColour against the exact colour it should
 * return for a wanted colour, its grounds and a minimum ratio. Both tests walk a table, each row
 * named in any failure.
 */
#include "app/common/legible_colour.h"

#include <gtest/gtest.h>

#include <cmath>

namespace app {

namespace {

// The ratios as WCAG's own examples and the usual checkers give them, to two decimals.
TEST(ContrastRatio, MatchesWcag) {
    const struct {
        const char* Name;
        QColor A;
        QColor B;
        double Ratio;
    } cases[] = {
        {"black on white", QColor(Qt::black), QColor(Qt::white), 21.00},
        {"either order", QColor(Qt::white), QColor(Qt::black), 21.00},
        {"equal colours", QColor(0x30, 0x8c, 0xc6), QColor(0x30, 0x8c, 0xc6), 1.00},
        {"lightest grey at AA on white", QColor(0x76, 0x76, 0x76), QColor(Qt::white), 4.54},
        {"one level lighter", QColor(0x77, 0x77, 0x77), QColor(Qt::white), 4.48},
        {"Qt's weekend red on white", QColor(Qt::red), QColor(Qt::white), 4.00},
        {"Fusion's highlight under white", QColor(Qt::white), QColor(0x30, 0x8c, 0xc6), 3.69},
        {"yellow on white", QColor(Qt::yellow), QColor(Qt::white), 1.07},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Rounding first makes exact comparison work: red on white is 1.05 / 0.2626, about 3.998,
        // which becomes 400 / 100, the same double as the literal 4.00.
        EXPECT_EQ(std::round(contrastRatio(c.A, c.B) * 100) / 100, c.Ratio);
    }
}

// Expected colours sit right at the limit: on white #767676 reaches 4.54, while #777777, one level
// lighter, falls to 4.48 and misses 4.5.
TEST(LegibleColour, KeepsTheHueAndChangesTheLightnessJustEnough) {
    const struct {
        const char* Name;
        QColor Wanted;
        // The list's backing array lives only as long as cases, so a row copied out must not
        // outlive it.
        std::initializer_list<QColor> Grounds;
        // Asked of every ground at once; the last row's 7.0 is out of reach, black getting 21 on
        // white but about 1.7 on #333333.
        double Ratio;
        const char* Legible;
    } cases[] = {
        {"legible already", QColor(Qt::black), {QColor(Qt::white)}, 4.5, "#000000"},
        {"a grey too light for white",
         QColor(0xbe, 0xbe, 0xbe),
         {QColor(Qt::white)},
         4.5,
         "#767676"},
        {"a grey too dark for black",
         QColor(0x30, 0x30, 0x30),
         {QColor(Qt::black)},
         4.5,
         "#757575"},
        {"Qt's red on white, as dark as needed",
         QColor(Qt::red),
         {QColor(Qt::white)},
         4.5,
         "#ee0000"},
        {"red between black and white",
         QColor(Qt::red),
         {QColor(Qt::black), QColor(Qt::white)},
         4.5,
         "#ee0000"},
        {"yellow frame on the white chart",
         QColor(Qt::yellow),
         {QColor(Qt::white)},
         3.0,
         "#9a9a00"},
        {"no lightness serves both grounds: the lesser evil",
         QColor(0x80, 0x80, 0x80),
         {QColor(0x33, 0x33, 0x33), QColor(Qt::white)},
         7.0,
         "#000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // name() gives lower-case #rrggbb, so the table must too.
        EXPECT_EQ(legibleColour(c.Wanted, c.Grounds, c.Ratio).name().toStdString(), c.Legible);
    }
}

} // namespace

} // namespace app
