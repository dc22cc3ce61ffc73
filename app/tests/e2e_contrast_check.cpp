// The end-to-end theme test's eyes: measures the contrast of every text of the window on a
// screenshot, as WCAG 2 defines it.
//   e2e_contrast_check PICTURE LEFT TOP RATIO THEME
// LEFT and TOP are the client area's corner in the picture, RATIO the window's device pixels per
// pixel of its own, THEME "light" or "dark": the pickers' fields must show that theme's ground,
// so that a theme which did not take cannot pass for one that did. Prints each text's ground,
// its colour and their contrast; exit status 0 when every text reaches 4.5:1.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Where the window's texts are, in its own pixels: the bar starts at 595.
struct TextArea {
    const char* Name;
    QRect Area;
    bool PickerField;
};
constexpr TextArea Texts[] = {
    {"chart", QRect(0, 0, 956, 595), false},
    {"caption Geburtsdatum", QRect(20, 615, 93, 14), false},
    {"caption Zieldatum", QRect(320, 615, 65, 14), false},
    {"description", QRect(592, 607, 274, 28), false},
    // The fields without their frames and drop-down buttons.
    {"birth date field", QRect(131, 614, 140, 16), true},
    {"target date field", QRect(403, 614, 140, 16), true},
};

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(QRgb colour) {
    return 0.2126 * Linear(qRed(colour)) + 0.7152 * Linear(qGreen(colour)) +
           0.0722 * Linear(qBlue(colour));
}

double Contrast(QRgb a, QRgb b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 6 || (std::strcmp(argv[5], "light") != 0 && std::strcmp(argv[5], "dark") != 0)) {
        std::fprintf(stderr, "usage: %s PICTURE LEFT TOP RATIO light|dark\n", argv[0]);
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const double ratio = std::atof(argv[4]);
    const bool dark = std::strcmp(argv[5], "dark") == 0;
    if (picture.isNull() || ratio <= 0) {
        std::fprintf(stderr, "need a readable picture and a positive ratio\n");
        return 2;
    }

    bool allLegible = true;
    for (const TextArea& text : Texts) {
        const QRect area(left + static_cast<int>(std::ceil(text.Area.left() * ratio)),
                         top + static_cast<int>(std::ceil(text.Area.top() * ratio)),
                         static_cast<int>(text.Area.width() * ratio),
                         static_cast<int>(text.Area.height() * ratio));
        if (!picture.rect().contains(area)) {
            std::fprintf(stderr, "%s: not on the picture\n", text.Name);
            return 1;
        }
        // The ground is the commonest colour; the text's own colour is the one farthest from it
        // (the rest are its edges, blended into the ground).
        QHash<QRgb, int> counts;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                ++counts[picture.pixel(x, y) & 0xFFFFFF];
            }
        }
        QRgb ground = 0;
        int most = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > most) {
                most = it.value();
                ground = it.key();
            }
        }
        QRgb ink = ground;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (Contrast(it.key(), ground) > Contrast(ink, ground)) {
                ink = it.key();
            }
        }
        const double contrast = Contrast(ink, ground);
        std::printf("%-22s ground %s text %s contrast %.2f:1\n", text.Name,
                    qPrintable(QColor(ground).name()), qPrintable(QColor(ink).name()), contrast);
        if (contrast < 4.5) {
            allLegible = false;
        }
        if (text.PickerField && (Luminance(ground) < 0.5) != dark) {
            std::fprintf(stderr, "%s: ground %s is not the %s theme's\n", text.Name,
                         qPrintable(QColor(ground).name()), argv[5]);
            return 1;
        }
    }
    return allLegible ? 0 : 1;
}
