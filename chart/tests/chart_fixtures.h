#pragma once

#include "planets/calendar.h"
#include "planets/date_text.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace chart_test {

// A 938 x 117 sheet whose every pixel has its own colour (red: low bits of x, green: y,
// blue: high bits of x), so a misplaced, scaled or blended copy cannot go unnoticed.
QImage SyntheticSheet(QImage::Format format = QImage::Format_RGB32);
QRgb SheetColour(int x, int y);

// The same idea for the 1876 x 234 sheet of twice the resolution, with devicePixelRatio 2 as
// Qt gives it to a file named @2x. Its blue channel stays below 8 where the plain sheet's is
// 128 or more, so a pixel tells which sheet it came from even after smooth scaling.
QImage SyntheticSheet2x();
QRgb SheetColour2x(int x, int y);

// Day-first German short dates, 03.05.2025.
planets::LocaleDateSettings GermanDates();

planets::SerialDate Day(int year, int month, int day);

// The names `locale -a` lists on this machine, in its order; empty where it cannot be run.
std::vector<std::string> InstalledLocales();

QImage WhiteImage(int width, int height);

// Draws one text with CentredText on image in font.
void DrawCentred(QImage& image, const QFont& font, int x, int y, const QString& text);

// The character cell CentredText fills for text at (x, y), as found in a drawing.
QRect CellRect(const QFont& font, int x, int y, const QString& text);

// Equal pixels inside rect (clipped to both images); the message names the first difference.
testing::AssertionResult SameRegion(const QImage& actual, const QImage& expected,
                                    const QRect& rect);
testing::AssertionResult SameImage(const QImage& actual, const QImage& expected);

// A case name as a test name: letters and digits kept, every other run as one underscore.
std::string TestName(const char* caseName);

} // namespace chart_test
