#pragma once

#include <array>

// The chart's geometry in one place. Only the column centres and the row lines follow the size
// of the paint surface; everything else is a fixed number of pixels away from them.
namespace chart::layout {

// The planets stand in a grid of two rows of four.
constexpr int GridColumns = 4;
constexpr int GridRows = 2;

// ColumnWidth is the surface's width divided by this; column c is centred on
// ColumnWidth * (2c + 1), so the four centres sit at the odd eighths.
constexpr int WidthDivisor = 8;
[[nodiscard]] constexpr int ColumnCentre(int columnWidth, int column) {
    return columnWidth * (2 * column + 1);
}
// RowUnit is the surface's height divided by this.
constexpr int HeightDivisor = 15;
// The rows' lines, in RowUnits from the top: the upper row's, then the lower row's.
constexpr std::array<int, GridRows> RowLineUnits = {2, 9};

// A tile of the planet picture sheet: square, and copied without scaling.
constexpr int TileSize = 117;
// A tile's left edge lies this far left of its column centre, so its middle sits 1.5 pixels
// left of the centre the texts under it are centred on.
constexpr int TileLeftOfCentre = 60;
// A tile's top lies this far above its row line.
constexpr int TileTopAboveRowLine = 30;

// The name line, the y handed to CentredText for a planet's name, lies this far below the row
// line.
constexpr int NameLineBelowRowLine = 90;
// The y of each of a planet block's four lines, below the name line, from top to bottom: 24
// pixels apart, the first 25 below the name.
constexpr std::array<int, 4> BlockLineBelowNameLine = {25, 49, 73, 97};

// CentredText puts the top of a text's character cell this far below the y it is given.
constexpr int TextTopBelowLine = 10;

// A date line may be as wide as two columns less this gap, so that neighbouring planets' date
// lines never touch.
constexpr int DateLineGap = 4;

} // namespace chart::layout
