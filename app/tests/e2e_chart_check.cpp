// The end-to-end test's eyes and hand on the X server:
//   e2e_chart_check chart LEFT TOP BIRTH TARGET SECONDS SCREENSHOT
//     waits up to SECONDS for the screen's 956 x 595 area at LEFT, TOP to show exactly the chart
//     for the two ISO dates, then saves the whole screen to SCREENSHOT; exit status 0 on a match.
//   e2e_chart_check close WINDOW
//     asks WINDOW to close the way a window manager's close button does (WM_DELETE_WINDOW).
#include "app/date_conversion.h"
#include "assets/resource_paths.h"
#include "chart/chart.h"
#include "planets/locale_settings.h"

#include <QDate>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QThread>

#include <xcb/xcb.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int ChartWidth = 956;
constexpr int ChartHeight = 595;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

int Close(const char* windowText) {
    const auto window = static_cast<xcb_window_t>(std::strtoul(windowText, nullptr, 0));
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "close: no X display\n");
        return 2;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_generic_error_t* error = xcb_request_check(
        connection, xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                           reinterpret_cast<const char*>(&event)));
    const bool sent = error == nullptr;
    std::free(error);
    xcb_disconnect(connection);
    return sent ? 0 : 1;
}

QDate IsoDate(const char* text) {
    return QDate::fromString(QString::fromLatin1(text), Qt::ISODate);
}

int Chart(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: %s chart LEFT TOP BIRTH TARGET SECONDS SCREENSHOT\n", argv[0]);
        return 2;
    }
    const int left = std::atoi(argv[2]);
    const int top = std::atoi(argv[3]);
    const QDate birth = IsoDate(argv[4]);
    const QDate target = IsoDate(argv[5]);
    const int seconds = std::atoi(argv[6]);
    const QString screenshot = QString::fromLocal8Bit(argv[7]);
    if (!birth.isValid() || !target.isValid()) {
        std::fprintf(stderr, "chart: dates must be YYYY-MM-DD\n");
        return 2;
    }

    // The same inputs the program takes: its locale, the sheet it carries and the screen's
    // resolution.
    const planets::LocaleDateSettings settings = planets::ReadLocaleDateSettings();
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    QScreen* screen = QGuiApplication::primaryScreen();
    chart::ChartInputs in;
    in.Birth = DateTimeFromDate(birth);
    in.Target = DateTimeFromDate(target);
    in.Width = ChartWidth;
    in.Height = ChartHeight;
    in.Sheet = &sheet;
    in.DateSettings = &settings;
    in.PixelsPerInch = screen->logicalDotsPerInchY();
    const QImage expected = chart::ComposeChart(in);

    // The program draws as soon as it has the event, but the X server shows it a moment later.
    QElapsedTimer clock;
    clock.start();
    QImage shot;
    QImage area;
    for (;;) {
        shot = screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        area = shot.copy(left, top, ChartWidth, ChartHeight);
        if (area == expected || clock.elapsed() > seconds * 1000)
            break;
        QThread::msleep(100);
    }
    shot.save(screenshot);

    if (area == expected) {
        std::printf("chart for %s / %s on screen at %d,%d\n", argv[4], argv[5], left, top);
        return 0;
    }
    int differing = 0;
    QRect where;
    for (int y = 0; y < ChartHeight; ++y) {
        for (int x = 0; x < ChartWidth; ++x) {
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

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "close") == 0)
        return Close(argv[2]);
    if (argc >= 2 && std::strcmp(argv[1], "chart") == 0) {
        std::setlocale(LC_ALL, "");
        QGuiApplication app(argc, argv);
        return Chart(argc, argv);
    }
    std::fprintf(stderr, "usage: %s chart ... | close WINDOW\n", argv[0]);
    return 2;
}
