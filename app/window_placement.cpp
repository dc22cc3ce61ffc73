#include "app/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qplatformscreen.h>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// A frame the window manager did not tell in advance (Fluxbox; a Wayland compositor or Qt's
// own decoration there): room for a title bar of a common height and thin borders, in device
// pixels.
constexpr QMargins UnknownFrame(4, 32, 4, 8);

// Ratios are chosen in hundredths: the window's size in device pixels, rounded by Qt, then stays
// within the area.
constexpr double RatioSteps = 100;
constexpr double MinimumRatio = 1;

} // namespace

QPoint CentredTopLeft(QSize frame, const QRect& screen) {
    const int left = std::max(0, (screen.width() - frame.width()) / 2);
    const int top = std::max(0, (screen.height() - frame.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

QPoint PlacedTopLeft(QSize frame, const QRect& screen, const QRect& available) {
    QPoint topLeft = CentredTopLeft(frame, screen);
    topLeft.setX(
        std::max(available.left(),
                 std::min(topLeft.x(), available.left() + available.width() - frame.width())));
    topLeft.setY(
        std::max(available.top(),
                 std::min(topLeft.y(), available.top() + available.height() - frame.height())));
    return topLeft;
}

namespace {

// The largest factor in hundredths at which the client area and its frame fit; above 1 on screens
// with room to spare.
double FittingFactor(QSize client, const QMargins& frame, const QRect& available) {
    const double roomX = available.width() - frame.left() - frame.right();
    const double roomY = available.height() - frame.top() - frame.bottom();
    return std::floor(std::min(roomX / client.width(), roomY / client.height()) * RatioSteps) /
           RatioSteps;
}

} // namespace

double FittingPixelRatio(QSize client, const QMargins& frame, const QRect& available,
                         double current) {
    const double roomX = available.width() - frame.left() - frame.right();
    const double roomY = available.height() - frame.top() - frame.bottom();
    if (client.width() * current <= roomX && client.height() * current <= roomY) {
        return current;
    }
    const double fitting = FittingFactor(client, frame, available);
    // Qt 6.4's QPainter draws at no ratio below 1 (it takes the larger of the device's ratio and
    // 1), so widgets would be drawn at full size into a smaller window and the bar cut off.
    return std::min(current, std::max(MinimumRatio, fitting));
}

double FittingViewScale(QSize client, const QMargins& frame, const QRect& available, double ratio) {
    if (ratio < MinimumRatio) {
        return 1;
    }
    return std::min(1.0, FittingFactor(client, frame, available) / ratio);
}

double FitToScreen(QSize client, const std::optional<QMargins>& frame) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1;
    }
    const double current = screen->devicePixelRatio();
    const QMargins deviceFrame = frame.value_or(UnknownFrame);
    const QRect available = screen->handle()->availableGeometry();
    const double ratio = FittingPixelRatio(client, deviceFrame, available, current);
    // Below a ratio of 1 the window is no longer Qt's to scale but a picture of it at 1.
    const double rest = FittingViewScale(client, deviceFrame, available, ratio);
    if (ratio == current) {
        return rest;
    }
    // The screen's own ratio (its density) stays a factor of the whole: Qt multiplies it with the
    // global factor, which the user's QT_SCALE_FACTOR set so far.
    bool given = false;
    double global = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&given);
    if (!given || global <= 0) {
        global = 1;
    }
    const double screenFactor = current / global;
    QHighDpiScaling::setGlobalFactor(ratio / screenFactor);
    return rest;
}

void PlaceOnPrimaryScreen(QWidget& window, const std::optional<QMargins>& frame) {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect whole = screen->geometry();
    const QRect available = screen->availableGeometry();
    if (!frame) {
        // Without a window manager the window is its own frame; elsewhere Qt knows the frame.
        window.move(PlacedTopLeft(window.frameGeometry().size(), whole, available));
        return;
    }
    // The window manager counts device pixels, the widget logical ones. The window is placed by
    // its client area, which Qt hands on to the window manager with static gravity.
    const qreal ratio = window.devicePixelRatioF();
    auto logical = [ratio](int pixels) { return static_cast<int>(std::lround(pixels / ratio)); };
    const QMargins margins(logical(frame->left()), logical(frame->top()), logical(frame->right()),
                           logical(frame->bottom()));
    const QPoint outer = PlacedTopLeft(window.size().grownBy(margins), whole, available);
    window.setGeometry(QRect(outer + QPoint(margins.left(), margins.top()), window.size()));
}

} // namespace app
