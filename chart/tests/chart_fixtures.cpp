/*
 * Supplies the chart tests with picture sheets whose colours give away their source position,
 * blank canvases, fixed dates, and pixel comparisons that report the first mismatch. DrawCentred
 * paints through the chart's own CentredText, and CellRect measures cells from the pixels it
 * leaves. No state is kept here between calls.
 */
#include "chart/tests/chart_fixtures.h"

#include "planets/locale_settings.h"

#include "chart/chart.h"
#include "chart/text_font.h"

#include <QPainter>

#include <cstdio>
#include <memory>

namespace chart_test {

// Red and blue together carry x and green carries y, so a copied pixel tells where it came from:
// (300, 50) gives red 44, green 50, blue 129. The high bit of blue also sets these colours apart
// from SheetColour2x, whose blue stays at 7 or below across its 1876 columns.
QRgb SheetColour(int x, int y) {
    return qRgb(x & 0xFF, y, 0x80 | (x >> 8));
}

QImage SyntheticSheet(QImage::Format format) {
    QImage sheet(938, 117, QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            sheet.setPixel(x, y, SheetColour(x, y));
        }
    }
    // Converted only at the end, because in indexed formats setPixel takes a colour table index
    // rather than a colour.
    return sheet.convertToFormat(format);
}

QRgb SheetColour2x(int x, int y) {
    return qRgb(x & 0xFF, y, x >> 8);
}

QImage SyntheticSheet2x() {
    QImage sheet(1876, 234, QImage::Format_RGB32);
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            sheet.setPixel(x, y, SheetColour2x(x, y));
        }
    }
    // The 1876x234 pixels now count as 938x117 in painter units, the size of the plain sheet.
    sheet.setDevicePixelRatio(2);
    return sheet;
}

planets::LocaleDateSettings GermanDates() {
    return planets::DateSettingsFor(nullptr, "%d.%m.%Y");
}

planets::SerialDate Day(int year, int month, int day) {
    return planets::MakeDate(year, month, day);
}

QImage WhiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void DrawCentred(QImage& image, const QFont& font, int x, int y, const QString& text) {
    QPainter painter(&image);
    chart::TextFont textFont(font);
    chart::CentredText(painter, textFont, x, y, text);
}

QRect CellRect(const QFont& font, int x, int y, const QString& text) {
    // Found by looking, not by the placement formula: on black, only the white cell and the
    // glyphs' smoothed edges inside it are anything but black. Placement does not depend on
    // where the line is, so one spot far from the edges serves for every (x, y).
    constexpr int Origin = 512;
    // The cell must fit in here to be measured whole: at most 1024 pixels wide around the centre
    // and 118 high, as it starts at row 10.
    QImage onBlack(2 * Origin, 128, QImage::Format_RGB32);
    onBlack.fill(Qt::black);
    DrawCentred(onBlack, font, Origin, 0, text);
    QRect lit;
    for (int row = 0; row < onBlack.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(onBlack.constScanLine(row));
        for (int column = 0; column < onBlack.width(); ++column) {
            if (pixels[column] != qRgb(0, 0, 0)) {
                lit |= QRect(column, row, 1, 1);
            }
        }
    }
    return lit.translated(x - Origin, y);
}

testing::AssertionResult SameRegion(const QImage& actual, const QImage& expected,
                                    const QRect& rect) {
    // Clipping keeps the pixel reads inside both images; an empty area compares nothing and
    // succeeds.
    const QRect area = rect & actual.rect() & expected.rect();
    int differing = 0;
    QPoint first;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (actual.pixel(x, y) != expected.pixel(x, y)) {
                if (differing == 0) {
                    first = QPoint(x, y);
                }
                ++differing;
            }
        }
    }
    if (differing == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << first.x() << ", " << first.y()
           << "): " << std::hex << actual.pixel(first) << " instead of " << expected.pixel(first);
}

testing::AssertionResult SameImage(const QImage& actual, const QImage& expected) {
    // Checked first because SameRegion compares only the common area and would ignore the surplus
    // of a larger image.
    if (actual.size() != expected.size()) {
        return testing::AssertionFailure()
               << "size " << actual.width() << "x" << actual.height() << " instead of "
               << expected.width() << "x" << expected.height();
    }
    return SameRegion(actual, expected, actual.rect());
}

// Runs of other characters shrink to one underscore and leading ones vanish, so "Earth, 125%"
// becomes "Earth_125_"; distinct names can end up equal.
std::string TestName(const char* caseName) {
    std::string name;
    for (const char* c = caseName; *c != '\0'; ++c) {
        const bool keep =
            (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (keep) {
            name += *c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    return name;
}

std::vector<std::string> InstalledLocales() {
    std::vector<std::string> names;
    // The pointer's deleter runs pclose on every way out; if popen fails, the list is empty.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen("locale -a 2>/dev/null", "r"), pclose);
    if (!pipe) {
        return names;
    }
    char line[256];
    while (std::fgets(line, sizeof line, pipe.get()) != nullptr) {
        std::string name(line);
        while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) {
            name.pop_back();
        }
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

} // namespace chart_test
