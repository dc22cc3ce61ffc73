#pragma once

// Where the pictures carried inside the program are found. Linking the `assets` library is
// enough to make both paths resolve; nothing is read from disk.
namespace assets {

// The planet picture sheet: 938 x 117, eight 117 x 117 tiles in planet-table order.
inline constexpr char PlanetSheetPath[] = ":/assets/planets.bmp";

// The 64 x 64 application icon.
inline constexpr char IconPath[] = ":/assets/umlaufuhr.png";

} // namespace assets
