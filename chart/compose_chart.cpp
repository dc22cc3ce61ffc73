#include "chart/chart.h"
#include "chart/chart_words.h"
#include "chart/layout.h"
#include "chart/text_font.h"

#include "planets/age_arithmetic.h"

#include <QPainter>

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace chart {

namespace {

using layout::TileSize;

// The finer sheet is painted at this many device pixels per logical pixel, and is the nearer one
// from this ratio on.
constexpr int FineSheetRatio = 2;
constexpr double FineSheetFromRatio = 1.5;
// The fonts the inputs bring where they are of the inputs' resolution, otherwise fonts of the
// drawing's own.
class FontsFor {
public:
    explicit FontsFor(const ChartInputs& in) {
        if (in.Fonts == nullptr || in.Fonts->PixelsPerInch() != in.PixelsPerInch) {
            own_.emplace(in.PixelsPerInch);
        }
        fonts_ = own_ ? &*own_ : in.Fonts;
    }
    TextFont& Font(bool bold) const { return fonts_->Font(bold); }

private:
    std::optional<ChartFonts> own_;
    const ChartFonts* fonts_ = nullptr;
};

// Device lengths within this of a whole pixel count as that pixel.
constexpr double DeviceLengthTolerance = 1e-6;

// Whether every cell of the grid holds exactly one planet of the table.
constexpr bool EveryCellHoldsOnePlanet() {
    int count[layout::GridRows][layout::GridColumns] = {};
    for (const planets::Planet& planet : planets::PlanetTable) {
        if (planet.Row < 0 || planet.Row >= layout::GridRows || planet.Column < 0 ||
            planet.Column >= layout::GridColumns) {
            return false;
        }
        ++count[planet.Row][planet.Column];
    }
    for (const auto& row : count) {
        for (const int planets : row) {
            if (planets != 1) {
                return false;
            }
        }
    }
    return true;
}
static_assert(EveryCellHoldsOnePlanet(), "the planet table must fill the 2 x 4 grid, one each");

// The table index of the planet in each cell of the grid.
constexpr auto GridIndex = [] {
    std::array<std::array<std::size_t, layout::GridColumns>, layout::GridRows> grid{};
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& planet = planets::PlanetTable[i];
        grid[static_cast<std::size_t>(planet.Row)][static_cast<std::size_t>(planet.Column)] = i;
    }
    return grid;
}();

constexpr const planets::Planet& PlanetAt(int row, int column) {
    return planets::PlanetTable[GridIndex[static_cast<std::size_t>(row)]
                                         [static_cast<std::size_t>(column)]];
}

// One to one, replacing what is below: the tile's frame and dark background must come out
// with exactly the sheet's colours.
void CopyTile(QPainter& painter, const QImage& sheet, int tile, int left, int top) {
    const QPainter::CompositionMode previous = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(left, top), sheet, QRect(TileSize * tile, 0, TileSize, TileSize));
    painter.setCompositionMode(previous);
}

// Where a chart above one device pixel per logical pixel takes its tiles from.
struct TileSource {
    const QImage* Sheet;
    int Size; // of one tile in Sheet
};

// The sheet nearer to the ratio, so that the smaller change of scale is left to smoothing; a
// tie goes to the finer sheet, since shrinking loses less than enlarging.
TileSource TileSourceFor(const ChartInputs& in) {
    if (in.Sheet2x != nullptr && in.DevicePixelRatio >= FineSheetFromRatio) {
        return {in.Sheet2x, FineSheetRatio * TileSize};
    }
    return {&in.Sheet, TileSize};
}

// Tile at logical (left, top) on a painter that scales by ratio. Both corners are rounded to
// device pixels separately, so neighbouring positions stay exactly ratio apart on average and no
// tile is ever off by more than half a device pixel.
void CopyTileAtRatio(QPainter& painter, const TileSource& source, int tile, int left, int top,
                     double ratio) {
    const int deviceLeft = qRound(left * ratio);
    const int deviceTop = qRound(top * ratio);
    const QRect target(QPoint(deviceLeft, deviceTop), QPoint(qRound((left + TileSize) * ratio) - 1,
                                                             qRound((top + TileSize) * ratio) - 1));
    const QRect from(source.Size * tile, 0, source.Size, source.Size);

    // Scaled on an opaque image of its own and then copied one to one: smooth scaling straight
    // onto the painter would give other colours on a back buffer with alpha or under a clip.
    QImage scaled;
    if (target.size() != from.size()) {
        scaled = QImage(target.size(), QImage::Format_RGB32);
        QPainter scaler(&scaled);
        scaler.setCompositionMode(QPainter::CompositionMode_Source);
        scaler.setRenderHint(QPainter::SmoothPixmapTransform);
        // Always target and source rectangles in pixels: a sheet loaded from a file named @2x
        // carries a devicePixelRatio of 2, which would halve it when drawn at a point.
        scaler.drawImage(QRect(QPoint(0, 0), target.size()), *source.Sheet, from);
    }

    painter.save();
    // In device pixels: the painter's device scales by ratio itself. Relative to the painter's
    // own transform, which a scaled view of the window sets.
    painter.scale(1 / ratio, 1 / ratio);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    if (scaled.isNull()) {
        painter.drawImage(target, *source.Sheet, from);
    } else {
        painter.drawImage(target.topLeft(), scaled);
    }
    painter.restore();
}

// Device pixels needed to cover a logical length; the tolerance keeps a product such as
// 956 * 1.1 = 1051.6000000000001 from asking for a pixel row nobody sees.
int DeviceLength(int logical, double ratio) {
    return static_cast<int>(std::ceil(logical * ratio - DeviceLengthTolerance));
}

} // namespace

ChartFonts::ChartFonts(double pixelsPerInch)
    : pixelsPerInch_(pixelsPerInch),
      bold_(std::make_unique<TextFont>(ChartFont(pixelsPerInch, true))),
      regular_(std::make_unique<TextFont>(ChartFont(pixelsPerInch, false))) {}

ChartFonts::~ChartFonts() = default;

ChartText LayOutChart(const ChartInputs& in) {
    const double ageDays = planets::AgeDays(in.Birth, in.Target);
    const BlockContext ctx{ageDays, in.Target, in.Birth, in.DateSettings};
    const Qt::LayoutDirection dateDirection = DateDirection(in.DateSettings);
    const int columnWidth = in.Width / layout::WidthDivisor;
    const int rowUnit = in.Height / layout::HeightDivisor;
    const FontsFor fonts(in);
    TextFont& bold = fonts.Font(true);
    TextFont& regular = fonts.Font(false);
    ChartText text;
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& planet = planets::PlanetTable[i];
        const int x = layout::ColumnCentre(columnWidth, planet.Column);
        const int rowLine = layout::RowLineUnits[static_cast<std::size_t>(planet.Row)] * rowUnit;
        const int nameLine = rowLine + layout::NameLineBelowRowLine;
        PlanetText& planetText = text[i];
        planetText.Name = PlanetName(planet);
        planetText.NameCell = CentredCell(bold, x, nameLine, planetText.Name, Qt::LeftToRight);
        planetText.Area = QRect(x - layout::TileLeftOfCentre, rowLine - layout::TileTopAboveRowLine,
                                TileSize, TileSize) |
                          planetText.NameCell;
        planetText.Lines = BlockLines(planet, ctx);
        for (std::size_t line = 0; line < planetText.Lines.size(); ++line) {
            const bool dateLine = line + 1 == planetText.Lines.size();
            planetText.LineCells[line] =
                CentredCell(regular, x, nameLine + layout::BlockLineBelowNameLine[line],
                            planetText.Lines[line], dateLine ? dateDirection : Qt::LeftToRight);
            planetText.Area |= planetText.LineCells[line];
        }
    }
    return text;
}

void PaintChart(QPainter& painter, const ChartInputs& in, const ChartText& text) {
    if (in.Width <= 0 || in.Height <= 0) {
        return;
    }
    const double ratio = in.DevicePixelRatio;
    const bool scaled = ratio != 1.0;
    const int columnWidth = in.Width / layout::WidthDivisor;
    const int rowUnit = in.Height / layout::HeightDivisor;
    int nameLine[layout::GridRows];
    int tileTop[layout::GridRows];
    for (int row = 0; row < layout::GridRows; ++row) {
        const int rowLine = layout::RowLineUnits[static_cast<std::size_t>(row)] * rowUnit;
        nameLine[row] = rowLine + layout::NameLineBelowRowLine;
        tileTop[row] = rowLine - layout::TileTopAboveRowLine;
    }
    const TileSource tiles = TileSourceFor(in);
    const Qt::LayoutDirection dateDirection = DateDirection(in.DateSettings);

    painter.save();
    // A widget's painter takes the widget's direction; the chart's texts read left to right
    // in every locale, as they do on an image, but for the dates of right-to-left locales.
    painter.setLayoutDirection(Qt::LeftToRight);
    // The whole surface to its last device pixel, in device pixels: a logical size times a
    // fractional ratio covers part of one more.
    const QTransform given = painter.worldTransform();
    painter.scale(1 / ratio, 1 / ratio);
    painter.fillRect(QRect(0, 0, DeviceLength(in.Width, ratio), DeviceLength(in.Height, ratio)),
                     Qt::white);
    painter.setWorldTransform(given);

    const FontsFor fonts(in);
    TextFont& bold = fonts.Font(true);
    TextFont& regular = fonts.Font(false);
    for (int column = 0; column < layout::GridColumns; ++column) {
        const int x = layout::ColumnCentre(columnWidth, column);
        const int tileLeft = x - layout::TileLeftOfCentre;
        for (int row = 0; row < layout::GridRows; ++row) {
            const planets::Planet& planet = PlanetAt(row, column);
            if (scaled) {
                CopyTileAtRatio(painter, tiles, planet.Tile, tileLeft, tileTop[row], ratio);
            } else {
                CopyTile(painter, in.Sheet, planet.Tile, tileLeft, tileTop[row]);
            }
            const PlanetText& planetText =
                text[static_cast<std::size_t>(&planet - planets::PlanetTable.data())];
            CentredText(painter, bold, x, nameLine[row], planetText.Name);
        }
    }

    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& planet = planets::PlanetTable[i];
        PlanetBlock(painter, regular, layout::ColumnCentre(columnWidth, planet.Column),
                    nameLine[planet.Row], text[i].Lines, dateDirection);
    }
    painter.restore();
}

void ComposeChart(QPainter& painter, const ChartInputs& in) {
    // Laid out and painted with one set of fonts.
    ChartInputs with = in;
    std::optional<ChartFonts> own;
    if (with.Fonts == nullptr || with.Fonts->PixelsPerInch() != with.PixelsPerInch) {
        with.Fonts = &own.emplace(with.PixelsPerInch);
    }
    // Every text is written before the first pixel, so that an error of the arithmetic leaves
    // the surface as it was: on the screen, the last good chart stays.
    const ChartText text = LayOutChart(with);
    if (in.Width <= 0 || in.Height <= 0) {
        return;
    }
    PaintChart(painter, with, text);
    if (in.Text != nullptr) {
        *in.Text = text;
    }
}

} // namespace chart
