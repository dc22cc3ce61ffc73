#include "chart/chart.h"

#include "planets/age_arithmetic.h"

#include <QPainter>

#include <exception>
#include <new>

namespace chart {

namespace {

constexpr int TileSize = 117;

const planets::TPlanet& PlanetAt(int row, int column) {
    for (const planets::TPlanet& planet : planets::PlanetTable) {
        if (planet.Row == row && planet.Column == column) {
            return planet;
        }
    }
    // The table fills every cell of the 2 x 4 grid; reaching this is a broken table.
    std::terminate();
}

// One to one, replacing what is below: the tile's frame and dark background must come out
// with exactly the sheet's colours.
void CopyTile(QPainter& painter, const QImage& sheet, int tile, int left, int top) {
    const QPainter::CompositionMode previous = painter.compositionMode();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPoint(left, top), sheet, QRect(TileSize * tile, 0, TileSize, TileSize));
    painter.setCompositionMode(previous);
}

QString NameText(const planets::TPlanet& planet) {
    return QString::fromUtf8(planet.Name.data(), static_cast<qsizetype>(planet.Name.size()));
}

} // namespace

QImage ComposeChart(const ChartInputs& in) {
    const double ageDays = planets::AgeDays(in.Birth, in.Target);

    if (in.Width <= 0 || in.Height <= 0) {
        return QImage();
    }
    QImage image(in.Width, in.Height, QImage::Format_RGB32);
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    image.fill(Qt::white);

    const int columnWidth = in.Width / 8;
    const int rowUnit = in.Height / 15;
    const int nameLine[2] = {2 * rowUnit + 90, 9 * rowUnit + 90};
    const int tileTop[2] = {2 * rowUnit - 30, 9 * rowUnit - 30};

    {
        // Ends the painting also when a block throws, before the image is discarded.
        QPainter painter(&image);

        painter.setFont(ChartFont(in.PixelsPerInch, true));
        for (int column = 0; column < 4; ++column) {
            const int x = columnWidth * (2 * column + 1);
            for (int row = 0; row < 2; ++row) {
                const planets::TPlanet& planet = PlanetAt(row, column);
                CopyTile(painter, *in.Sheet, planet.Tile, x - 60, tileTop[row]);
                CentredText(painter, x, nameLine[row], NameText(planet));
            }
        }

        painter.setFont(ChartFont(in.PixelsPerInch, false));
        const BlockContext ctx{ageDays, in.Target, in.Birth, in.DateSettings};
        for (const planets::TPlanet& planet : planets::PlanetTable) {
            PlanetBlock(painter, columnWidth * (2 * planet.Column + 1), nameLine[planet.Row],
                        planet, ctx);
        }
    }
    return image;
}

} // namespace chart
