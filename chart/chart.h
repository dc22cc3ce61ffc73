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
    int Width = 956;  // size of the paint surface
    int Height = 595;
    const QImage* Sheet = nullptr;                          // the 938 x 117 planet picture sheet
    const planets::LocaleDateSettings* DateSettings = nullptr;
    double PixelsPerInch = 96; // the screen's vertical resolution, read once at start-up
};

// The complete chart as a fresh white Format_RGB32 image of Width x Height: the eight tiles,
// the names in bold, then the eight planet blocks. Throws what the arithmetic throws
// (planets::DateEncodingError); a partial image is never returned.
QImage ComposeChart(const ChartInputs& in);

// "Verdana" with an em height of 14 points at the given resolution (19 pixels at 96 ppi,
// halves rounded away from zero), bold (weight 700) or regular (400).
QFont ChartFont(double pixelsPerInch, bool bold);

// Draws text in the painter's current font with its cell's top-left corner at
// (x - width div 2, y + 10), the cell first filled white. width is the sum of the advance
// widths, trailing spaces included.
void CentredText(QPainter& painter, int x, int y, const QString& text);

// What a planet block reads from the current drawing.
struct BlockContext {
    double AgeDays = 0;
    planets::TDateTime Target = 0;
    planets::TDateTime Birth = 0;
    const planets::LocaleDateSettings* DateSettings = nullptr;
};

// The planet's four lines under its name line y, centred on x: planet years, planet days,
// "Jahrestag am " and the next anniversary (Earth: the next birthday).
void PlanetBlock(QPainter& painter, int x, int y, const planets::TPlanet& planet,
                 const BlockContext& ctx);

} // namespace chart
