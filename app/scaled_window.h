#pragma once

#include <QGraphicsView>
#include <QMargins>

#include <optional>

class QGraphicsProxyWidget;
class QShowEvent;
class QWidget;

namespace app {

// A window shown smaller than Qt can draw it: on a screen that cannot hold it even at a device
// pixel ratio of 1, below which Qt 6.4's painter does not scale, the window itself is laid out
// and run unchanged inside a graphics scene and this view shows the scene scaled down as one
// picture. Texts and lines are drawn at the scaled size, images are scaled smoothly. The view
// takes the window's place towards the window manager: its title, flags and hints, its place on
// the screen; the keys and the mouse go through to the window.
class ScaledWindow : public QGraphicsView {
    Q_OBJECT

public:
    // Shows nothing yet; window must be a top-level widget without a parent, not shown. The view
    // keeps it until the view goes, then hands it back hidden, so the window may outlive it.
    // frame: the widths of the window manager's frame in device pixels, if known in advance.
    ScaledWindow(QWidget& window, double scale, const std::optional<QMargins>& frame);
    ~ScaledWindow() override;

    ScaledWindow(const ScaledWindow&) = delete;
    ScaledWindow& operator=(const ScaledWindow&) = delete;
    ScaledWindow(ScaledWindow&&) = delete;
    ScaledWindow& operator=(ScaledWindow&&) = delete;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget& window_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    std::optional<QMargins> frame_;
    bool shown_ = false;
};

} // namespace app
