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

// The one name by which the desktop knows the program: its desktop entry, its AppStream
// metainfo, its icon in the icon theme and, through the desktop file name, its Wayland app id.
inline constexpr char AppId[] = "de.umlaufuhr.Umlaufuhr";

// The icon painted at each size of the icon theme, the same files that are installed there.
inline constexpr int ThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
inline constexpr char ThemeIconPathPattern[] = ":/assets/hicolor/%1x%1/apps/%2.png";

} // namespace assets
