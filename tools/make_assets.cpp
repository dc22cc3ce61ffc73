// Writes the program's pictures into the directory named on the command line:
// planets.bmp, the planet picture sheet, planets@2x.bmp, the same sheet for screens with two
// device pixels per pixel, and umlaufuhr.png, the application icon.
// All are computed from fixed seeds, so running it again reproduces them byte for byte.

#include "tools/bmp_writer.h"
#include "tools/planet_sheet.h"
#include "tools/star_icon.h"

#include <QImage>
#include <QString>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

bool WriteSheet(const std::filesystem::path& path, int scale) {
    const auto bytes = assetgen::EncodeBmp24(assetgen::PaintPlanetSheet(scale));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

bool WriteIcon(const std::filesystem::path& path) {
    const assetgen::RgbaRaster icon = assetgen::PaintStarIcon();
    QImage image(icon.Width, icon.Height, QImage::Format_ARGB32);
    for (int y = 0; y < icon.Height; ++y) {
        for (int x = 0; x < icon.Width; ++x) {
            const assetgen::Rgba8 p = icon.At(x, y);
            image.setPixel(x, y, qRgba(p.R, p.G, p.B, p.A));
        }
    }
    return image.save(QString::fromStdString(path.string()), "PNG");
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <output-dir>\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        std::fprintf(stderr, "make_assets: cannot create %s: %s\n", dir.c_str(),
                     error.message().c_str());
        return 1;
    }
    if (!WriteSheet(dir / "planets.bmp", 1)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", (dir / "planets.bmp").c_str());
        return 1;
    }
    if (!WriteSheet(dir / "planets@2x.bmp", 2)) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", (dir / "planets@2x.bmp").c_str());
        return 1;
    }
    if (!WriteIcon(dir / "umlaufuhr.png")) {
        std::fprintf(stderr, "make_assets: cannot write %s\n", (dir / "umlaufuhr.png").c_str());
        return 1;
    }
    return 0;
}
