// The end-to-end theme test's eyes: measures contrasts on screenshots, as WCAG 2 defines them.
//   e2e_contrast_check PICTURE LEFT TOP RATIO THEME
//     every text of the window. LEFT and TOP are the client area's corner in the picture, RATIO
//     the window's device pixels per pixel of its own, THEME "light" or "dark": the pickers'
//     fields must show that theme's ground, so that a theme which did not take cannot pass for
//     one that did. Exit status 0 when every text reaches 4.5:1.
//   e2e_contrast_check calendar PICTURE LEFT TOP WIDTH HEIGHT
//     every text of the drop-down calendar whose window is at LEFT, TOP, WIDTH x HEIGHT: the
//     month and year bar, the weekday header and the 42 days, each cell on its own, inside the
//     window's frame where it has one. Exit status 0 when every one reaches 4.5:1.
//   e2e_contrast_check frame BEFORE AFTER LEFT TOP
//     the chart's focus frame: the pixels of the chart at LEFT, TOP that differ between the
//     picture BEFORE the chart had the focus and AFTER, each against what it covers. Exit
//     status 0 when every one reaches 3:1, 3 when there is no frame yet.
// Each prints the ground, the colour drawn on it and their contrast.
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
#include <optional>
#include <string>
#include <vector>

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

// The colours in area of picture and how many pixels show each.
QHash<QRgb, int> Colours(const QImage& picture, const QRect& area) {
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            ++counts[picture.pixel(x, y) & 0xFFFFFF];
        }
    }
    return counts;
}

// The ground is the commonest colour.
QRgb Ground(const QHash<QRgb, int>& counts) {
    QRgb ground = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    }
    return ground;
}

// A text's own colour is the one farthest from the ground; the rest are its edges, blended into
// the ground.
QRgb FarthestInk(const QHash<QRgb, int>& counts, QRgb ground) {
    QRgb ink = ground;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (Contrast(it.key(), ground) > Contrast(ink, ground)) {
            ink = it.key();
        }
    }
    return ink;
}

// Where the text shares its area with a small mark of another colour (the month's menu arrow),
// the text's own colour is the commonest after the ground: its strokes outnumber both the mark
// and each blend at their edges.
QRgb CommonestInk(QHash<QRgb, int> counts, QRgb ground) {
    counts.remove(ground);
    return counts.isEmpty() ? ground : Ground(counts);
}

// Prints one text's colours; true when they reach ratio.
bool Judge(const char* name, QRgb ground, QRgb ink, double ratio) {
    const double contrast = Contrast(ink, ground);
    std::printf("%-22s ground %s text %s contrast %.2f:1\n", name,
                qPrintable(QColor(ground).name()), qPrintable(QColor(ink).name()), contrast);
    return contrast >= ratio;
}

QImage ReadPicture(const char* path) {
    return QImage(QString::fromLocal8Bit(path)).convertToFormat(QImage::Format_RGB32);
}

int CheckWindow(char** argv) {
    const QImage picture = ReadPicture(argv[1]);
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
        const QHash<QRgb, int> counts = Colours(picture, area);
        const QRgb ground = Ground(counts);
        allLegible = Judge(text.Name, ground, FarthestInk(counts, ground), 4.5) && allLegible;
        if (text.PickerField && (Luminance(ground) < 0.5) != dark) {
            std::fprintf(stderr, "%s: ground %s is not the %s theme's\n", text.Name,
                         qPrintable(QColor(ground).name()), argv[5]);
            return 1;
        }
    }
    return allLegible ? 0 : 1;
}

// One text as measured: the ground of its area, the pixel farthest from it, and whether that
// colour fills whole pixels of the text's strokes (several pixels show it) or only some edges.
struct Measured {
    std::string Name;
    QRgb Ground;
    QRgb Ink;
    bool Solid;
};

// A stroke that covers whole pixels shows its colour in at least this many of them.
constexpr int SolidPixels = 3;

bool SameGround(QRgb a, QRgb b) {
    // The chosen day's ground is a gentle gradient of the bar's.
    constexpr int Tolerance = 4;
    return std::abs(qRed(a) - qRed(b)) <= Tolerance &&
           std::abs(qGreen(a) - qGreen(b)) <= Tolerance &&
           std::abs(qBlue(a) - qBlue(b)) <= Tolerance;
}

// Whether other lies beyond ink seen from ground, as a colour lies beyond its blends into the
// ground.
bool Beyond(QRgb ground, QRgb ink, QRgb other) {
    const double a[] = {double(qRed(ink)) - qRed(ground), double(qGreen(ink)) - qGreen(ground),
                        double(qBlue(ink)) - qBlue(ground)};
    const double b[] = {double(qRed(other)) - qRed(ground), double(qGreen(other)) - qGreen(ground),
                        double(qBlue(other)) - qBlue(ground)};
    const double dot = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double la = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double lb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    // Blends differ from the exact direction by their rounding to whole levels only; a
    // different colour of the same hue (a pink beside a red) is well outside.
    return la > 0 && lb >= la && dot / (la * lb) >= 0.999;
}

// A small digit whose strokes all fall between pixels ("3", "8") shows no pixel of its full
// colour, only blends of it into the ground. The colour it is drawn in then shows solid in
// another text on the same ground (the bar's bold title in the chosen day's colours, a "1" among
// the neighbouring days): the nearest solid colour beyond its blends.
QRgb DrawnColour(const Measured& text, const std::vector<Measured>& all) {
    if (text.Solid) {
        return text.Ink;
    }
    std::optional<QRgb> nearest;
    for (const Measured& other : all) {
        if (other.Solid && SameGround(other.Ground, text.Ground) &&
            Beyond(text.Ground, text.Ink, other.Ink) &&
            (!nearest || Contrast(other.Ink, text.Ground) < Contrast(*nearest, text.Ground))) {
            nearest = other.Ink;
        }
    }
    return nearest.value_or(text.Ink);
}

// The calendar is the month and year bar above a table of 7 rows (the weekday header and six
// weeks) of 7 equal cells; the bar ends where the rows stop showing its ground.
int CheckCalendar(char** argv) {
    const QImage picture = ReadPicture(argv[2]);
    QRect window(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    if (picture.isNull() || window.isEmpty() || !picture.rect().contains(window)) {
        std::fprintf(stderr, "need a readable picture that holds the calendar\n");
        return 2;
    }
    // The calendar sits inside its pop-up's frame: rings of one colour all round, where the
    // calendar's own edge runs through its bar and its cells.
    auto oneColourRing = [&picture](const QRect& ring) {
        const QRgb first = picture.pixel(ring.topLeft());
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (picture.pixel(x, ring.top()) != first || picture.pixel(x, ring.bottom()) != first) {
                return false;
            }
        }
        for (int y = ring.top(); y <= ring.bottom(); ++y) {
            if (picture.pixel(ring.left(), y) != first || picture.pixel(ring.right(), y) != first) {
                return false;
            }
        }
        return true;
    };
    for (int frame = 0; frame < 4 && oneColourRing(window); ++frame) {
        window.adjust(1, 1, -1, -1);
    }
    auto rowGround = [&](int y) {
        return Ground(Colours(picture, QRect(window.left(), y, window.width(), 1)));
    };
    const QRgb bar = rowGround(window.top() + 1);
    int barBottom = window.top() + 1;
    while (barBottom < window.bottom() && rowGround(barBottom + 1) == bar) {
        ++barBottom;
    }
    const int barHeight = barBottom - window.top() + 1;
    if (barHeight < 10 || barHeight > window.height() / 3) {
        std::fprintf(stderr, "no month and year bar: %d rows of %s at the top\n", barHeight,
                     qPrintable(QColor(bar).name()));
        return 1;
    }
    std::vector<Measured> texts;
    // The arrows at both ends are pictures, not text.
    const QRect title(window.left() + barHeight + 4, window.top(),
                      window.width() - 2 * (barHeight + 4), barHeight);
    const QHash<QRgb, int> titleColours = Colours(picture, title);
    const QRgb titleInk = CommonestInk(titleColours, bar);
    texts.push_back({"month and year", bar, titleInk, titleColours.value(titleInk) >= SolidPixels});

    constexpr int Rows = 7;
    constexpr int Columns = 7;
    // Clear of the cells' edges, where the current day's focus mark lies.
    constexpr int Inset = 2;
    const int tableTop = barBottom + 1;
    const int tableHeight = window.bottom() + 1 - tableTop;
    for (int row = 0; row < Rows; ++row) {
        for (int column = 0; column < Columns; ++column) {
            const int x0 = window.left() + window.width() * column / Columns;
            const int x1 = window.left() + window.width() * (column + 1) / Columns;
            const int y0 = tableTop + tableHeight * row / Rows;
            const int y1 = tableTop + tableHeight * (row + 1) / Rows;
            const QRect cell =
                QRect(x0, y0, x1 - x0, y1 - y0).adjusted(Inset, Inset, -Inset, -Inset);
            const QHash<QRgb, int> counts = Colours(picture, cell);
            const QRgb ground = Ground(counts);
            const QRgb ink = FarthestInk(counts, ground);
            texts.push_back(
                {(row == 0 ? "header, column " : "week " + std::to_string(row) + ", column ") +
                     std::to_string(column + 1),
                 ground, ink, counts.value(ink) >= SolidPixels});
        }
    }
    bool allLegible = true;
    for (const Measured& text : texts) {
        if (!text.Solid) {
            std::printf("%-22s edges only, up to %s\n", text.Name.c_str(),
                        qPrintable(QColor(text.Ink).name()));
        }
        allLegible =
            Judge(text.Name.c_str(), text.Ground, DrawnColour(text, texts), 4.5) && allLegible;
    }
    return allLegible ? 0 : 1;
}

int CheckFrame(char** argv) {
    const QImage before = ReadPicture(argv[2]);
    const QImage after = ReadPicture(argv[3]);
    const QRect chart(std::atoi(argv[4]), std::atoi(argv[5]), 956, 595);
    if (before.isNull() || before.size() != after.size() || !before.rect().contains(chart)) {
        std::fprintf(stderr, "need two readable pictures of one size that hold the chart\n");
        return 2;
    }
    // Two pixels wide around a planet's tile and four lines: well over a thousand pixels.
    constexpr int FramePixels = 1000;
    int changed = 0;
    double worst = 21;
    QRgb worstGround = 0;
    QRgb worstFrame = 0;
    for (int y = chart.top(); y <= chart.bottom(); ++y) {
        for (int x = chart.left(); x <= chart.right(); ++x) {
            const QRgb ground = before.pixel(x, y) & 0xFFFFFF;
            const QRgb frame = after.pixel(x, y) & 0xFFFFFF;
            if (ground == frame) {
                continue;
            }
            ++changed;
            if (Contrast(ground, frame) < worst) {
                worst = Contrast(ground, frame);
                worstGround = ground;
                worstFrame = frame;
            }
        }
    }
    if (changed < FramePixels) {
        std::fprintf(stderr, "no focus frame: %d pixels changed\n", changed);
        return 3;
    }
    std::printf("%d pixels of frame, the faintest ", changed);
    return Judge("focus frame", worstGround, worstFrame, 3.0) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 7 && std::strcmp(argv[1], "calendar") == 0) {
        return CheckCalendar(argv);
    }
    if (argc == 6 && std::strcmp(argv[1], "frame") == 0) {
        return CheckFrame(argv);
    }
    if (argc == 6 && (std::strcmp(argv[5], "light") == 0 || std::strcmp(argv[5], "dark") == 0)) {
        return CheckWindow(argv);
    }
    std::fprintf(stderr,
                 "usage: %s PICTURE LEFT TOP RATIO light|dark\n"
                 "       %s calendar PICTURE LEFT TOP WIDTH HEIGHT\n"
                 "       %s frame BEFORE AFTER LEFT TOP\n",
                 argv[0], argv[0], argv[0]);
    return 2;
}
