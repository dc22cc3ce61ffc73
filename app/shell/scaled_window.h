#pragma once

#include <QGraphicsView>

class QGraphicsItem;
class QGraphicsProxyWidget;
class QShowEvent;
class QWidget;

namespace app {

// A window shown smaller than it is laid out, on a screen whose available area cannot hold it:
// the window itself is laid out and run unchanged inside a graphics scene and this view shows the
// scene scaled down as one picture, through Qt's public painter transform at whatever device
// pixel ratio the screen has. Texts and lines are drawn at the scaled size, images are scaled
// smoothly. The view takes the window's place towards the window manager: its title, flags and
// hints, its place on the screen; the keys and the mouse go through to the window, and the
// keyboard focus stays with the control that had it when a pop-up of the window (the calendar)
// closes.
class ScaledWindow : public QGraphicsView {
    Q_OBJECT

public:
    // Shows nothing yet; window must be a top-level widget without a parent, not shown. The view
    // keeps it until the view goes, then hands it back hidden, so the window may outlive it.
    ScaledWindow(QWidget& window, double scale);
    ~ScaledWindow() override;

    ScaledWindow(const ScaledWindow&) = delete;
    ScaledWindow& operator=(const ScaledWindow&) = delete;
    ScaledWindow(ScaledWindow&&) = delete;
    ScaledWindow& operator=(ScaledWindow&&) = delete;

    // Shows the window at another factor.
    void setScale(double scale);

    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void keepFocusInWindow(QGraphicsItem* focusItem);

    QWidget& window_;
    QGraphicsProxyWidget* proxy_ = nullptr;
    bool shown_ = false;
    bool fitted_ = false;
};

} // namespace app
