// The end-to-end test's eyes and hand on the X server:
//   e2e_chart_check chart LEFT TOP BIRTH TARGET SECONDS SCREENSHOT [DIFFERING]
//     waits up to SECONDS for the screen's 956 x 595 area at LEFT, TOP to show exactly the chart
//     for the two ISO dates (or with at most DIFFERING pixels otherwise), then saves the whole
//     screen to SCREENSHOT; exit status 0 on a match.
//   e2e_chart_check close WINDOW
//     asks WINDOW to close the way a window manager's close button does (WM_DELETE_WINDOW).
//   e2e_chart_check find PICTURE BIRTH TARGET
//     looks for the chart for the two ISO dates anywhere in the picture file (a compositor's
//     screenshot) and prints where its top-left corner is; exit status 0 when it is there.
//   e2e_chart_check maximize WINDOW
//     asks the window manager to maximise WINDOW the way a pager or taskbar does (_NET_WM_STATE).
//   e2e_chart_check lines BIRTH TARGET PLANET FILE
//     writes to FILE the four lines the chart draws under PLANET for the two ISO dates, one per
//     line, as a screen reader must read them: without the blanks they are drawn with at their
//     ends.
//   e2e_chart_check dateline LEFT TOP BIRTH TARGET PLANET DIRECTION SCREENSHOT
//     compares the date line under PLANET of the chart on the screen at LEFT, TOP with that
//     line's text laid out by Qt in DIRECTION (ltr or rtl) in the chart's font and saves both as
//     SCREENSHOT.dateline.png and .expected.png; exit status 0 when they match.
//
// The chart is composed at the screen's device pixel ratio (QT_SCALE_FACTOR), as the program
// composes it; LEFT and TOP are then in device pixels. Where the program shows its window as a
// picture scaled down, E2E_PICTURE_SCALE names that factor: the chart composed at the screen's
// ratio is then scaled down the way the program's view scales it, and only its whole pixels
// count.
#include "app/common/date_conversion.h"
#include "app/shell/ui_language.h"
#include "assets/resource_paths.h"
#include "chart/chart.h"
#include "chart/tests/window_chart.h"
#include "planets/locale_settings.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStringList>
#include <QThread>
#include <QTranslator>

#include <xcb/xcb.h>

#include <array>
#include <clocale>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int ChartWidth = chart_test::WindowChartSize.width();
constexpr int ChartHeight = chart_test::WindowChartSize.height();

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// One 32-bit item of a client message: an atom, named, or a plain number.
struct MessageItem {
    const char* AtomName = nullptr;
    std::uint32_t Number = 0;
};

// Sends a client message about WINDOW: to the window itself, as a window manager does, or to the
// root window, where the window manager listens for requests about it.
int SendClientMessage(const char* windowText, const char* type,
                      const std::array<MessageItem, 4>& data, bool toRoot) {
    const auto window = static_cast<xcb_window_t>(std::strtoul(windowText, nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "%s: no X display\n", type);
        return 2;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, type);
    for (std::size_t i = 0; i < data.size(); ++i) {
        event.data.data32[i] =
            data[i].AtomName != nullptr ? Atom(connection, data[i].AtomName) : data[i].Number;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask =
        toRoot ? XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT
               : XCB_EVENT_MASK_NO_EVENT;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, toRoot ? root : window, mask,
                                           reinterpret_cast<const char*>(&event)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return sent ? 0 : 1;
}

int Close(const char* windowText) {
    return SendClientMessage(windowText, "WM_PROTOCOLS",
                             {{{"WM_DELETE_WINDOW"}, {nullptr, XCB_CURRENT_TIME}, {}, {}}}, false);
}

int Maximize(const char* windowText) {
    constexpr std::uint32_t Add = 1;
    constexpr std::uint32_t FromPager = 2;
    return SendClientMessage(windowText, "_NET_WM_STATE",
                             {{{nullptr, Add},
                               {"_NET_WM_STATE_MAXIMIZED_VERT"},
                               {"_NET_WM_STATE_MAXIMIZED_HORZ"},
                               {nullptr, FromPager}}},
                             true);
}

QDate IsoDate(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// The chart the program draws for the two dates, from the same inputs the program takes: its
// locale with the date line fitted to its column, the sheets it carries and the screen's
// resolution and pixel ratio. With text, the lines drawn are handed out too.
QImage ExpectedChart(QDate birth, QDate target, chart::ChartText* text = nullptr) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const double ppi = screen->logicalDotsPerInchY();
    const planets::LocaleDateSettings settings = chart::FitDateSettings(
        planets::ReadLocaleDateSettings(), chart::DateLineWidthLimit(ChartWidth), ppi);
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const QImage sheet2x{QLatin1String(assets::PlanetSheet2xPath)};
    chart::ChartInputs in = chart_test::WindowChart(app::dateTimeFromDate(birth),
                                                    app::dateTimeFromDate(target), sheet, settings);
    in.Sheet2x = &sheet2x;
    in.PixelsPerInch = ppi;
    in.DevicePixelRatio = screen->devicePixelRatio();
    in.Text = text;
    bool given = false;
    const double scale = qEnvironmentVariable("E2E_PICTURE_SCALE").toDouble(&given);
    if (!given || scale >= 1 || scale <= 0) {
        return chart_test::ChartImage(in).convertToFormat(QImage::Format_RGB32);
    }
    // The chart composed through a painter scaled the way the program's view scales it, so that
    // its texts are rendered at the smaller size; the pixels the chart's edges share with the
    // bar or the window's edge are left out.
    const double ratio = in.DevicePixelRatio;
    QImage scaled(static_cast<int>(in.Width * scale * ratio),
                  static_cast<int>(in.Height * scale * ratio), QImage::Format_RGB32);
    scaled.setDevicePixelRatio(ratio);
    scaled.fill(Qt::white);
    QPainter painter(&scaled);
    painter.setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    chart::ComposeChart(painter, in);
    painter.end();
    return scaled;
}

bool ChartAt(const QImage& picture, const QImage& chart, int left, int top) {
    for (int y = 0; y < chart.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(chart.constScanLine(y));
        const auto* have = reinterpret_cast<const QRgb*>(picture.constScanLine(top + y)) + left;
        for (int x = 0; x < chart.width(); ++x) {
            if ((want[x] & 0xFFFFFF) != (have[x] & 0xFFFFFF)) {
                return false;
            }
        }
    }
    return true;
}

int Differing(const QImage& area, const QImage& expected) {
    if (area.size() != expected.size()) {
        return expected.width() * expected.height();
    }
    int differing = 0;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* want = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* have = reinterpret_cast<const QRgb*>(area.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x) {
            differing += (want[x] & 0xFFFFFF) != (have[x] & 0xFFFFFF) ? 1 : 0;
        }
    }
    return differing;
}

int Find(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s find PICTURE BIRTH TARGET\n", argv[0]);
        return 2;
    }
    const QImage picture =
        QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    const QDate birth = IsoDate(argv[3]);
    const QDate target = IsoDate(argv[4]);
    if (picture.isNull() || !birth.isValid() || !target.isValid()) {
        std::fprintf(stderr, "find: need a readable picture and two YYYY-MM-DD dates\n");
        return 2;
    }
    const QImage chart = ExpectedChart(birth, target);
    // Most places fail on the first pixels that differ, so trying every place is quick.
    for (int top = 0; top + ChartHeight <= picture.height(); ++top) {
        for (int left = 0; left + ChartWidth <= picture.width(); ++left) {
            if (ChartAt(picture, chart, left, top)) {
                std::printf("%d %d\n", left, top);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "find: the chart for %s / %s is not in %s\n", argv[3], argv[4], argv[2]);
    return 1;
}

// Whether a command has the arguments it needs; prints its usage when not.
bool ArgumentsFit(bool fit, const char* arguments, char** argv) {
    if (!fit) {
        std::fprintf(stderr, "usage: %s %s %s\n", argv[0], argv[1], arguments);
    }
    return fit;
}

// LEFT TOP BIRTH TARGET, the first arguments of chart and dateline.
struct ScreenChart {
    int Left = 0;
    int Top = 0;
    QDate Birth;
    QDate Target;
};
ScreenChart ScreenChartOf(char** argv) {
    return {std::atoi(argv[2]), std::atoi(argv[3]), IsoDate(argv[4]), IsoDate(argv[5])};
}

int Chart(int argc, char** argv) {
    if (!ArgumentsFit(argc == 8 || argc == 9,
                      "LEFT TOP BIRTH TARGET SECONDS SCREENSHOT [DIFFERING]", argv)) {
        return 2;
    }
    const auto [left, top, birth, target] = ScreenChartOf(argv);
    const int seconds = std::atoi(argv[6]);
    const QString screenshot = QString::fromLocal8Bit(argv[7]);
    const int tolerated = argc == 9 ? std::atoi(argv[8]) : 0;
    if (!birth.isValid() || !target.isValid()) {
        std::fprintf(stderr, "chart: dates must be YYYY-MM-DD\n");
        return 2;
    }

    QScreen* screen = QGuiApplication::primaryScreen();
    const QImage expected = ExpectedChart(birth, target);
    const int deviceWidth = expected.width();
    const int deviceHeight = expected.height();

    // The program draws as soon as it has the event, but the X server shows it a moment later.
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    QImage area;
    for (;;) {
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        area = shot.copy(left, top, deviceWidth, deviceHeight);
        if (area == expected || (tolerated > 0 && Differing(area, expected) <= tolerated) ||
            clock.elapsed() > qint64{seconds} * 1000) {
            break;
        }
        QThread::msleep(100);
    }
    shot.save(screenshot);

    if (area == expected || (tolerated > 0 && Differing(area, expected) <= tolerated)) {
        std::printf("chart for %s / %s on screen at %d,%d (%d pixels differ)\n", argv[4], argv[5],
                    left, top, Differing(area, expected));
        return 0;
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < deviceHeight; ++y) {
        for (int x = 0; x < deviceWidth; ++x) {
            if ((area.pixel(x, y) & 0xFFFFFF) != (expected.pixel(x, y) & 0xFFFFFF)) {
                ++differing;
                where |= QRect(x, y, 1, 1);
            }
        }
    }
    const QString expectedPath = screenshot + QStringLiteral(".expected.png");
    expected.save(expectedPath);
    std::fprintf(stderr,
                 "chart for %s / %s not on screen after %d s: %d pixels differ within "
                 "x %d..%d, y %d..%d (screen %s, expected %s)\n",
                 argv[4], argv[5], seconds, differing, where.left(), where.right(), where.top(),
                 where.bottom(), qPrintable(screenshot), qPrintable(expectedPath));
    return 1;
}

int Lines(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s lines BIRTH TARGET PLANET FILE\n", argv[0]);
        return 2;
    }
    const QDate birth = IsoDate(argv[2]);
    const QDate target = IsoDate(argv[3]);
    if (!birth.isValid() || !target.isValid()) {
        std::fprintf(stderr, "lines: dates must be YYYY-MM-DD\n");
        return 2;
    }
    chart::ChartText text;
    ExpectedChart(birth, target, &text);
    for (const chart::PlanetText& planet : text) {
        if (planet.Name == QString::fromUtf8(argv[4])) {
            QFile out(QString::fromLocal8Bit(argv[5]));
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                return 2;
            }
            // A screen reader gets each line without the blanks it is drawn with at its ends.
            QStringList lines;
            for (const QString& line : planet.Lines) {
                lines.append(line.trimmed());
            }
            out.write(lines.join(QLatin1Char('\n')).toUtf8());
            return 0;
        }
    }
    std::fprintf(stderr, "lines: no planet named %s\n", argv[4]);
    return 2;
}

int DateLine(int argc, char** argv) {
    if (!ArgumentsFit(argc == 9, "LEFT TOP BIRTH TARGET PLANET DIRECTION SCREENSHOT", argv)) {
        return 2;
    }
    const auto [left, top, birth, target] = ScreenChartOf(argv);
    const QString planetName = QString::fromUtf8(argv[6]);
    const bool rightToLeft = std::strcmp(argv[7], "rtl") == 0;
    if (!birth.isValid() || !target.isValid() ||
        (!rightToLeft && std::strcmp(argv[7], "ltr") != 0)) {
        std::fprintf(stderr, "dateline: dates must be YYYY-MM-DD, the direction ltr or rtl\n");
        return 2;
    }
    chart::ChartText text;
    ExpectedChart(birth, target, &text);
    for (const chart::PlanetText& planet : text) {
        if (planet.Name != planetName) {
            continue;
        }
        // The cell in logical pixels; the screen and the picture below in device pixels.
        const QRect cell = planet.LineCells[3];
        QScreen* screen = QGuiApplication::primaryScreen();
        const double ratio = screen->devicePixelRatio();
        QImage expected((QSizeF(cell.size()) * ratio).toSize(), QImage::Format_RGB32);
        expected.setDevicePixelRatio(ratio);
        expected.fill(Qt::white);
        {
            // Laid out here in the direction the caller names, not the one the chart chose.
            const QFont font = chart::ChartFont(screen->logicalDotsPerInchY(), false);
            QPainter painter(&expected);
            painter.setFont(font);
            painter.setPen(Qt::black);
            painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            painter.drawText(0, QFontMetrics(font).ascent(), planet.Lines[3]);
        }
        const QImage shown =
            screen->grabWindow(0)
                .toImage()
                .convertToFormat(QImage::Format_RGB32)
                .copy(QRect((QPointF(cell.topLeft()) * ratio).toPoint() + QPoint(left, top),
                            expected.size()));
        const QString screenshot = QString::fromLocal8Bit(argv[8]);
        shown.save(screenshot + QStringLiteral(".dateline.png"));
        expected.save(screenshot + QStringLiteral(".expected.png"));
        const int differing = Differing(shown, expected);
        std::printf("date line \"%s\" of %s, laid out %s: %d pixels differ\n",
                    qPrintable(planet.Lines[3]), argv[6], argv[7], differing);
        return differing == 0 ? 0 : 1;
    }
    std::fprintf(stderr, "dateline: no planet named %s\n", argv[6]);
    return 2;
}

// Runs a command in the environment the program reads: the locale's dates and the words of the
// language the program chooses.
int AsTheProgram(int argc, char** argv, int (*command)(int, char**)) {
    std::setlocale(LC_ALL, "");
    QGuiApplication app(argc, argv);
    const auto translations = app::installTranslations();
    return command(argc, argv);
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "close") == 0) {
        return Close(argv[2]);
    }
    if (argc >= 3 && std::strcmp(argv[1], "maximize") == 0) {
        return Maximize(argv[2]);
    }
    if (argc >= 2 && std::strcmp(argv[1], "chart") == 0) {
        return AsTheProgram(argc, argv, Chart);
    }
    if (argc >= 2 && std::strcmp(argv[1], "find") == 0) {
        return AsTheProgram(argc, argv, Find);
    }
    if (argc >= 2 && std::strcmp(argv[1], "lines") == 0) {
        return AsTheProgram(argc, argv, Lines);
    }
    if (argc >= 2 && std::strcmp(argv[1], "dateline") == 0) {
        return AsTheProgram(argc, argv, DateLine);
    }
    std::fprintf(stderr,
                 "usage: %s chart ... | find ... | lines ... | dateline ... | close WINDOW | "
                 "maximize WINDOW\n",
                 argv[0]);
    return 2;
}
