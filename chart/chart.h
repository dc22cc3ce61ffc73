#pragma once

#include "planets/calendar.h"
#include "planets/date_text.h"
#include "planets/planet_table.h"

#include <QFont>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class QPainter;

namespace chart {

class TextFont;

// The chart's two fonts at one resolution, regular and bold, with every glyph and advance they
// have looked up. Whoever lays out and paints chart after chart at one resolution keeps one, so
// that the letters of a chart are looked up once, not once more for each drawing. Not
// thread-safe.
class ChartFonts {
public:
    explicit ChartFonts(double pixelsPerInch);
    ~ChartFonts();
    ChartFonts(const ChartFonts&) = delete;
    ChartFonts& operator=(const ChartFonts&) = delete;

    [[nodiscard]] double PixelsPerInch() const { return pixelsPerInch_; }
    [[nodiscard]] TextFont& Font(bool bold) const { return bold ? *bold_ : *regular_; }

private:
    double pixelsPerInch_;
    std::unique_ptr<TextFont> bold_;
    std::unique_ptr<TextFont> regular_;
};

// The texts of one planet as the chart draws them: its name and the four lines of its block,
// from top to bottom.
struct PlanetText {
    QString Name;
    std::array<QString, 4> Lines;
    // In logical pixels: what the planet takes of the chart, its tile and the cells of its texts.
    QRect Area;
    // In logical pixels: the cell of the name and of each line, as CentredText laid them down.
    QRect NameCell{};
    std::array<QRect, 4> LineCells{};

    friend bool operator==(const PlanetText&, const PlanetText&) = default;
};

// The texts of a whole chart, the planets in table order (Merkur, Venus, Erde, ... Neptun).
using ChartText = std::array<PlanetText, 8>;

// Everything one drawing of the chart depends on. Nothing else is read. The constructor takes
// what a drawing cannot do without; the sheet and the date settings are borrowed and must
// outlive the inputs.
struct ChartInputs {
    ChartInputs(planets::SerialDate birth, planets::SerialDate target, QSize surface,
                const QImage& sheet, const planets::LocaleDateSettings& dateSettings)
        : Birth(birth), Target(target), Width(surface.width()), Height(surface.height()),
          Sheet(sheet), DateSettings(dateSettings) {}

    planets::SerialDate Birth;
    planets::SerialDate Target;
    int Width; // size of the paint surface
    int Height;
    const QImage& Sheet; // the 938 x 117 planet picture sheet
    const planets::LocaleDateSettings& DateSettings;
    double PixelsPerInch = 96; // the screen's vertical resolution, read once at start-up
    // Device pixels per logical pixel of the surface (Qt's devicePixelRatio); every size and
    // position above is in logical pixels.
    double DevicePixelRatio = 1;
    // The same eight tiles painted at twice the resolution, 1876 x 234 (tiles of 234 x 234).
    // Optional: without it a ratio above 1 enlarges Sheet.
    const QImage* Sheet2x = nullptr;
    // Receives the texts drawn, after a drawing that completed; left alone when it throws.
    // Optional. It travels with the inputs so that whoever composes a chart for the screen can
    // hand the very same lines to the accessibility layer.
    ChartText* Text = nullptr;
    // Fonts kept from drawing to drawing; optional, and used only at their own resolution. Without
    // them the drawing makes its own.
    ChartFonts* Fonts = nullptr;
};

// Paints the complete chart on a white ground over the Width x Height surface of painter, whose
// device has DevicePixelRatio device pixels per logical pixel (a widget's back buffer in
// paintEvent, or an image of ceil(Width * r) x ceil(Height * r) pixels with devicePixelRatio r)
// and whose painter starts untransformed.
//
// Everything below is laid out in logical pixels as at r = 1 and drawn at device resolution: texts
// are rendered at r times their size, and each tile covers the device pixels from round(left * r)
// to round((left + 117) * r), taken one to one from Sheet2x at r = 2 and otherwise scaled smoothly
// from the nearer sheet (Sheet2x from r = 1.5 on). At r = 1 the chart is the same, pixel for pixel,
// as without any of this.
//
// Layout: ColumnWidth = Width / 8 and RowUnit = Height / 15 (integer division); chart column c
// is centred on x = ColumnWidth * (2c + 1); the name line y is 2 * RowUnit + 90 for the upper
// row and 9 * RowUnit + 90 for the lower one. Everything else is a fixed pixel offset, so
// another size moves only the column centres and row lines, and what falls outside is cut off.
//
// Drawing order, which decides what a later white text cell covers:
//   1. column by column, upper before lower: the planet's 117 x 117 tile copied one to one
//      (colours exact, source copy) to (x - 60, 2 * RowUnit - 30) or (x - 60, 9 * RowUnit - 30),
//      then its PlanetName (chart_words.h) in the bold ChartFont through CentredText(x, y);
//   2. PlanetBlock for all eight planets in table order with the regular ChartFont.
//
// Throws what the arithmetic throws (planets::DateEncodingError) before it paints anything: every
// text is written first, so a failed drawing leaves the surface as it was. A surface without
// area draws nothing.
void ComposeChart(QPainter& painter, const ChartInputs& in);

// The two halves of ComposeChart. LayOutChart writes every text of the chart for in and lays it
// out, painting nothing: the texts, and the cells CentredText gives them, that ComposeChart
// draws. Throws what the arithmetic throws. PaintChart paints the chart of in with text, which
// LayOutChart gave for the same dates, date settings and resolution; the same pixels as
// ComposeChart.
[[nodiscard]] ChartText LayOutChart(const ChartInputs& in);
void PaintChart(QPainter& painter, const ChartInputs& in, const ChartText& text);

// "Verdana" with an em height of 14 points at the given resolution, in pixels so that the
// paint device's own resolution plays no part: round(14 * pixelsPerInch / 72) with halves
// away from zero, so 19 pixels at 96 ppi, 23 at 120 and 28 at 144 (never below 1). Bold is
// weight 700, regular 400; no italic, underline or strike-out, and no kerning, so a text's
// width is the plain sum of its characters' advances. Where "Verdana" is not installed,
// DejaVu Sans stands in (FontFamily).
[[nodiscard]] QFont ChartFont(double pixelsPerInch, bool bold);

// "Verdana" where it is installed, "DejaVu Sans" otherwise: asked of Qt's font database once,
// on the first call, which needs a QGuiApplication. Naming the stand-in keeps the letters the
// same on every machine: fontconfig's own substitute for a missing Verdana is whatever
// sans-serif family ranks first, which changes as soon as another font package (Noto, for the
// scripts of the locales' dates) is installed. Naming only an installed family also spares
// fontconfig ranking every font as a stand-in for the missing one. Scripts the family does not
// cover still fall back to fonts that do, glyph by glyph.
[[nodiscard]] const QString& FontFamily();

// The first of families that Qt's font database holds; the last of them where it holds none
// (fontconfig then finds a stand-in as for any missing family). Needs a QGuiApplication.
[[nodiscard]] QString FirstInstalledFamily(const QStringList& families);

// Draws text in font, in black, with its character cell's top-left corner at
// (x - width / 2, y + 10), where width is the text's horizontal advance, trailing spaces
// included, and the division truncates. The cell (width x the font's height) is first filled
// white, so it covers whatever was drawn below it. A plain text (see TextFont) is drawn as a
// glyph run on a raster painter without a transform, everything else by drawText; the pixels
// are the same. Changes the painter's pen to black and, for drawText, its font to font. Returns the
// cell, in the painter's logical pixels.
//
// The text is one line laid out in direction: its runs of left-to-right and right-to-left
// characters are ordered as a paragraph of that direction orders them (Unicode's bidirectional
// algorithm), so that "05 ينا, 2027" reads, right to left, day, month and year. Without a
// direction, the painter's. A text right to left is always drawn by drawText.
QRect CentredText(QPainter& painter, TextFont& font, int x, int y, const QString& text);
// The cell CentredText covers for text in direction, drawing nothing.
[[nodiscard]] QRect CentredCell(TextFont& font, int x, int y, const QString& text,
                                Qt::LayoutDirection direction);
QRect CentredText(QPainter& painter, TextFont& font, int x, int y, const QString& text,
                  Qt::LayoutDirection direction);

// The direction the locale of settings writes its dates in: right to left where it writes its
// month names in a right-to-left script (Arabic, Hebrew, Syriac, Thaana ...; so in ar_EG,
// he_IL, fa_IR and ur_PK, even where its dates hold digits alone), otherwise left to right.
[[nodiscard]] Qt::LayoutDirection DateDirection(const planets::LocaleDateSettings& settings);

// What a planet block reads from the current drawing.
struct BlockContext {
    double AgeDays = 0;
    planets::SerialDate Target = 0;
    planets::SerialDate Birth = 0;
    const planets::LocaleDateSettings& DateSettings;
};

// Draws the planet's four lines under its name line y in font, in the language of the installed
// translations (chart_words.h), each centred on x by CentredText, from top to bottom, and
// returns them as drawn with the cells they cover:
//   y + 25: YearsLine of NumberText(PlanetYears, 1, 2, DecimalSeparator()), in German
//           the number + " " + Stem + "jahre"
//   y + 49: DaysLine of NumberText(PlanetDays, 1, 2, DecimalSeparator()), in German
//           the number + " " + Stem + "tage"
//   y + 73: AnniversaryCaption(), in German "Jahrestag am "
//   y + 97: DateText of the next anniversary, or for Earth (IsEarth) of NextBirthday, the
//           birthday nearest to that anniversary, laid out in the DateDirection of the date
//           settings.
// An error of the arithmetic propagates before any line is drawn.
struct BlockText {
    std::array<QString, 4> Lines;
    std::array<QRect, 4> Cells; // each line's cell, in the painter's logical pixels
    QRect Area;                 // the four cells together
};
BlockText PlanetBlock(QPainter& painter, TextFont& font, int x, int y,
                      const planets::Planet& planet, const BlockContext& ctx);
// The four lines above, without drawing them; throws what the arithmetic throws.
[[nodiscard]] std::array<QString, 4> BlockLines(const planets::Planet& planet,
                                                const BlockContext& ctx);
// Draws lines as the block above draws its own, the date line in dateDirection.
BlockText PlanetBlock(QPainter& painter, TextFont& font, int x, int y,
                      const std::array<QString, 4>& lines, Qt::LayoutDirection dateDirection);

} // namespace chart

namespace chart {

// The widest a date line may be: the two columns' width between neighbouring planets' centres,
// less a gap of 4 pixels, so 234 pixels on the 956-pixel-wide chart.
[[nodiscard]] int DateLineWidthLimit(int chartWidth);

// The date settings the chart can show: settings as they are when the widest date line they
// give for any date of the chart's range (years 1601 to the five-digit years of the furthest
// anniversaries, every month and weekday) fits within maxWidth pixels in the regular ChartFont
// at pixelsPerInch; otherwise the same locale's shorter form that first fits, trying in turn
//   1. without the weekday name (and the text between it and the date: "Thursday, ");
//   2. with the month, too, as a number in the digits the day is written in.
// Day, month and the full year always stay. When even the last form is too wide it is used all
// the same: it is the shortest the locale writes.
[[nodiscard]] planets::LocaleDateSettings FitDateSettings(planets::LocaleDateSettings settings,
                                                          int maxWidth, double pixelsPerInch);

} // namespace chart
