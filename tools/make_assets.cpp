// Writes the program's pictures into the directory named on the command line:
// planets.bmp, the planet picture sheet, planets@2x.bmp, the same sheet for screens with two
// device pixels per pixel, umlaufuhr.png, the application icon, and the same icon painted at each
// size of the desktop's icon theme under hicolor/<n>x<n>/apps/.
// All are computed from fixed seeds, so running it again reproduces them byte for byte.

#include "assets/resource_paths.h"
#include "tools/bmp_writer.h"
#include "tools/planet_sheet.h"
#include "tools/star_icon.h"

#include <QImage>
#include <QString>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

bool WriteSheet(const std::filesystem::path& path, int scale) {
    const auto bytes = assetgen::EncodeBmp24(assetgen::PaintPlanetSheet(scale));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WriteIcon(const std::filesystem::path& path, int size = assetgen::IconSize) {
    const assetgen::RgbaRaster icon = assetgen::PaintStarIcon(size);
    QImage image(icon.Width, icon.Height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.Height; ++y) {
        for (int x = 0; x < icon.Width; ++x) {
            const assetgen::Rgba8 p = icon.At(x, y);
            image.setPixel(x, y, qRgba(p.R, p.G, p.B, p.A));
        }
    }
    return image.save(QString::fromStdString(path.string()), "PNG");
}

// The layout of an icon theme, so that the folder installs as it is. Each size is painted at
// that size, not scaled from another, so the small ones keep a crisp outline.
bool WriteThemeIcons(const std::filesystem::path& dir) {
    for (const int size : assets::ThemeIconSizes) {
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = dir / "hicolor" / square / "apps";
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        const std::filesystem::path file = folder / (std::string(assets::AppId) + ".png");
        if (error || !WriteIcon(file, size)) {
            std::fprintf(stderr, "make_assets: cannot write %s\n", file.c_str());
            return false;
        }
    }
    return true;
}

// One picture the generator makes, by its file name.
struct Picture {
    const char* Name;
    bool (*Write)(const std::filesystem::path& path);
};

const Picture Pictures[] = {
    {"planets.bmp", [](const std::filesystem::path& path) { return WriteSheet(path, 1); }},
    {"planets@2x.bmp", [](const std::filesystem::path& path) { return WriteSheet(path, 2); }},
    {"umlaufuhr.png", [](const std::filesystem::path& path) { return WriteIcon(path); }},
    {"hicolor",
     [](const std::filesystem::path& path) { return WriteThemeIcons(path.parent_path()); }},
};

bool Wanted(const Picture& picture, int argc, char** argv) {
    if (argc == 2) {
        return true;
    }
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], picture.Name) == 0) {
            return true;
        }
    }
    return false;
}

} // namespace

// make_assets <output-dir> [picture...]: all pictures, or only those named; the fine sheet takes
// four times as long as the plain one, and a check of one picture need not wait for the others.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_assets <output-dir> [picture...]\n");
        return 2;
    }
    for (int i = 2; i < argc; ++i) {
        const bool known =
            std::any_of(std::begin(Pictures), std::end(Pictures),
                        [&](const Picture& p) { return std::strcmp(argv[i], p.Name) == 0; });
        if (!known) {
            std::fprintf(stderr, "make_assets: no picture named %s\n", argv[i]);
            return 2;
        }
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "make_assets: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    for (const Picture& picture : Pictures) {
        if (Wanted(picture, argc, argv) && !picture.Write(dir / picture.Name)) {
            std::fprintf(stderr, "make_assets: cannot write %s\n", (dir / picture.Name).c_str());
            return 1;
        }
    }
    return 0;
}
