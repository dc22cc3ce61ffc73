#pragma once

// Where the pictures carried inside the program are found. Linking the `assets` library is
// enough to make the paths resolve; nothing is read from disk.
namespace assets {

// The planet picture sheet: 938 x 117, eight 117 x 117 tiles in planet-table order.
inline constexpr char PlanetSheetPath[] = ":/assets/planets.bmp";

// The same sheet painted for two device pixels per pixel: 1876 x 234, tiles of 234 x 234.
inline constexpr char PlanetSheet2xPath[] = ":/assets/planets@2x.bmp";

// The 64 x 64 application icon.
inline constexpr char IconPath[] = ":/assets/umlaufuhr.png";

} // namespace assets
