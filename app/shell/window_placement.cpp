#include "app/shell/window_placement.h"

#include "app/shell/wayland_outputs.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace app {

namespace {

// The frame a window manager is expected to draw, for deciding whether the window fits the
// screen before it tells: a title bar of a common height and thin borders, in device pixels
// (openbox's default theme draws this one).
constexpr QMargins ExpectedFrame(1, 22, 1, 1);

// Scales are chosen in hundredths: the window's size in device pixels, rounded by Qt, then stays
// within the area.
constexpr double ScaleSteps = 100;

// On Wayland the frame is drawn at the screen's scale, so it is counted in logical pixels: Qt's
// own title bar, drawn where the compositor leaves decorations to its clients (mutter), is 3, 30,
// 3, 3; KWin's Breeze draws a title bar of 37 and no borders. Before the window is shown it is
// not known which of the two it gets, so the larger of each side is expected.
constexpr QMargins ExpectedWaylandFrame(3, 37, 3, 3);

// Qt's Wayland platforms: "wayland", and "wayland-egl" and the like.
bool onWayland(const QString& platform) {
    return platform.startsWith(QLatin1String("wayland"));
}

// The room on a screen as roomOnScreen tells it, asking the compositor only where the answer can
// differ from Qt's: on Wayland at a device pixel ratio above 1.
QRect roomOn(const QScreen& screen) {
    const QRect available = screen.availableGeometry();
    if (!onWayland(QGuiApplication::platformName()) || screen.devicePixelRatio() <= 1) {
        return available;
    }
    return roomOnScreen(available, screen.geometry(), waylandOutputs());
}

QMargins expectedLogicalFrame(qreal ratio) {
    auto logical = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    return {logical(ExpectedFrame.left()), logical(ExpectedFrame.top()),
            logical(ExpectedFrame.right()), logical(ExpectedFrame.bottom())};
}

// Qt reads the frame from the window manager's announcement or, before there is one, measures
// the window the window manager has put the window into, which while it is still being built may
// be a pixel small or hold the window in its corner. The window asks for a title bar, so only a
// frame with one above it and no side below zero is the frame the window manager keeps.
bool isWholeFrame(const QMargins& frame) {
    return frame.top() > 0 && frame.left() >= 0 && frame.right() >= 0 && frame.bottom() >= 0;
}

// Centres the window it watches once more, by its real frame, as soon as Qt knows it, and then
// leaves it alone. Qt learns the frame by the first move, resize or picture after the window
// manager has put its frame round the window: before the window is mapped (openbox, IceWM,
// xfwm4) or with a second picture after (Fluxbox). Where no window manager runs, no frame comes
// and the window stays where it was put. Once the user has the window (a click, a key), it stays
// where the user puts it.
class Recentring : public QObject {
public:
    Recentring(QWindow& window, const QMargins& frame)
        : QObject(&window), window_(window), frame_(frame) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        switch (event->type()) {
        case QEvent::Expose:
        case QEvent::Move:
        case QEvent::Resize:
            // Only a frame other than the one the window was centred by moves it.
            if (const QMargins margins = window_.frameMargins();
                margins != frame_ && isWholeFrame(margins)) {
                centre(margins);
                finish();
            }
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            finish();
            break;
        default:
            break;
        }
        return false;
    }

private:
    void centre(const QMargins& margins) {
        const QScreen* screen = window_.screen();
        // By its client area, as Qt placed it first: the window keeps static gravity, with which
        // a move names where the client area goes, whoever asks for it.
        window_.setPosition(
            centredTopLeft(window_.size().grownBy(margins), screen->availableGeometry()) +
            QPoint(margins.left(), margins.top()));
    }

    void finish() {
        window_.removeEventFilter(this);
        deleteLater();
    }

    QWindow& window_;
    QMargins frame_;
};

} // namespace

QPoint centredTopLeft(QSize frame, const QRect& available) {
    const int left = std::max(0, (available.width() - frame.width()) / 2);
    const int top = std::max(0, (available.height() - frame.height()) / 2);
    return available.topLeft() + QPoint(left, top);
}

double fittingScale(QSize client, const QMargins& frame, const QRect& available) {
    const double roomX = available.width() - frame.left() - frame.right();
    const double roomY = available.height() - frame.top() - frame.bottom();
    const double fitting =
        std::floor(std::min(roomX / client.width(), roomY / client.height()) * ScaleSteps) /
        ScaleSteps;
    return std::min(1.0, fitting);
}

QRect roomOnScreen(const QRect& available, const QRect& geometry,
                   const std::vector<WaylandOutput>& outputs) {
    const auto inDevicePixels =
        std::find_if(outputs.begin(), outputs.end(), [&geometry](const WaylandOutput& output) {
            return output.Scale > 1 && output.Position == geometry.topLeft() &&
                   output.Pixels == geometry.size();
        });
    if (inDevicePixels == outputs.end()) {
        return available;
    }
    // Rounded down: a window of the rounded-up size would run a device pixel past the edge.
    const int scale = inDevicePixels->Scale;
    return {available.topLeft(), QSize(available.width() / scale, available.height() / scale)};
}

QMargins expectedFrame(const QString& platform, qreal ratio) {
    return onWayland(platform) ? ExpectedWaylandFrame : expectedLogicalFrame(ratio);
}

double fittingScaleOnPrimaryScreen(QSize client) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return 1;
    }
    return fittingScale(client,
                        expectedFrame(QGuiApplication::platformName(), screen->devicePixelRatio()),
                        roomOn(*screen));
}

std::optional<double> fittingScaleByOwnFrame(const QWindow& window, QSize client) {
    const QMargins frame = window.frameMargins();
    if (!onWayland(QGuiApplication::platformName()) || frame.isNull() ||
        window.screen() == nullptr) {
        return std::nullopt;
    }
    return fittingScale(client, frame, roomOn(*window.screen()));
}

void placeOnPrimaryScreen(QWidget& window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Where Qt knows the frame already, it counts; otherwise the window is centred as it is,
    // which is right at once where no window manager runs. Before a window manager has taken the
    // window on, nothing Qt offers tells whether one runs or what frame it draws, and each one
    // draws another (title bars of 22 pixels in openbox, 24 in Fluxbox and IceWM, 29 in xfwm4,
    // with borders of 1 to 5): whatever frame were assumed, most would move the window once all
    // the same. The window is placed by its client area, which Qt hands on to the window manager
    // as it is (static gravity), and the frame goes round it.
    const QRect known = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins frame =
        known.size() != client.size()
            ? QMargins(client.left() - known.left(), client.top() - known.top(),
                       known.right() - client.right(), known.bottom() - client.bottom())
            : QMargins();
    const QSize outer = window.size().grownBy(frame);
    const QPoint topLeft = centredTopLeft(outer, screen->availableGeometry());
    window.setGeometry(QRect(topLeft + QPoint(frame.left(), frame.top()), window.size()));
    if (window.windowHandle() != nullptr) {
        new Recentring(*window.windowHandle(), frame);
    }
}

} // namespace app
