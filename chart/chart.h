#pragma once

#include "planets/calendar.h"
#include "planets/date_text.h"
#include "planets/planet_table.h"

#include <QFont>
#include <QImage>
#include <QString>

class QPainter;

namespace chart {

// Everything one drawing of the chart depends on. Nothing else is read.
struct ChartInputs {
    planets::TDateTime Birth = 0;
    planets::TDateTime Target = 0;
    int Width = 956; // size of the paint surface
    int Height = 595;
    const QImage* Sheet = nullptr; // the 938 x 117 planet picture sheet; required
    const planets::LocaleDateSettings* DateSettings = nullptr; // required
    double PixelsPerInch = 96; // the screen's vertical resolution, read once at start-up
};

// The complete chart as a fresh white Format_RGB32 image of Width x Height.
//
// Layout: ColumnWidth = Width / 8 and RowUnit = Height / 15 (integer division); chart column c
// is centred on x = ColumnWidth * (2c + 1); the name line y is 2 * RowUnit + 90 for the upper
// row and 9 * RowUnit + 90 for the lower one. Everything else is a fixed pixel offset, so
// another size moves only the column centres and row lines, and what falls outside is cut off.
//
// Drawing order, which decides what a later white text cell covers:
//   1. column by column, upper before lower: the planet's 117 x 117 tile copied one to one
//      (colours exact, source copy) to (x - 60, 2 * RowUnit - 30) or (x - 60, 9 * RowUnit - 30),
//      then its Name in the bold ChartFont through CentredText(x, y);
//   2. PlanetBlock for all eight planets in table order with the regular ChartFont.
//
// Throws what the arithmetic throws (planets::DateEncodingError) and std::bad_alloc when the
// image cannot be allocated; a partial image is never returned. A surface without area gives
// a null image and draws nothing.
QImage ComposeChart(const ChartInputs& in);

// "Verdana" with an em height of 14 points at the given resolution, in pixels so that the
// paint device's own resolution plays no part: round(14 * pixelsPerInch / 72) with halves
// away from zero, so 19 pixels at 96 ppi, 23 at 120 and 28 at 144 (never below 1). Bold is
// weight 700, regular 400; no italic, underline or strike-out, and no kerning, so a text's
// width is the plain sum of its characters' advances. Where "Verdana" is not installed,
// fontconfig's substitute is used.
QFont ChartFont(double pixelsPerInch, bool bold);

// Draws text in the painter's current font, in black, with its character cell's top-left
// corner at (x - width / 2, y + 10), where width is the text's horizontal advance, trailing
// spaces included, and the division truncates. The cell (width x the font's height) is first
// filled white, so it covers whatever was drawn below it. Changes the painter's pen to black.
void CentredText(QPainter& painter, int x, int y, const QString& text);

// What a planet block reads from the current drawing.
struct BlockContext {
    double AgeDays = 0;
    planets::TDateTime Target = 0;
    planets::TDateTime Birth = 0;
    const planets::LocaleDateSettings* DateSettings = nullptr; // required
};

// The planet's four lines under its name line y, each centred on x by CentredText, from top
// to bottom:
//   y + 25: NumberText(PlanetYears, 1, 2) + " " + Stem + "jahre"
//   y + 49: NumberText(PlanetDays, 1, 2) + " " + Stem + "tage"
//   y + 73: "Jahrestag am "
//   y + 97: DateText of the next anniversary, or for Earth (IsEarth) of NextBirthday in the
//           anniversary's year.
// Draws in the painter's current font. An error of the arithmetic propagates; the lines drawn
// before it stay on the painter's device.
void PlanetBlock(QPainter& painter, int x, int y, const planets::TPlanet& planet,
                 const BlockContext& ctx);

} // namespace chart

namespace chart {

// The widest a date line may be: the two columns' width between neighbouring planets' centres,
// less a gap of 4 pixels, so 234 pixels on the 956-pixel-wide chart.
int DateLineWidthLimit(int chartWidth);

// The date settings the chart can show: settings as they are when the widest date line they
// give for any date of the chart's range (years 1601 to the five-digit years of the furthest
// anniversaries, every month and weekday) fits within maxWidth pixels in the regular ChartFont
// at pixelsPerInch; otherwise the same locale's shorter form that first fits, trying in turn
//   1. without the weekday name (and the text between it and the date: "Thursday, ");
//   2. with the month, too, as a number in the digits the day is written in.
// Day, month and the full year always stay. When even the last form is too wide it is used all
// the same: it is the shortest the locale writes.
planets::LocaleDateSettings FitDateSettings(planets::LocaleDateSettings settings, int maxWidth,
                                            double pixelsPerInch);

} // namespace chart
