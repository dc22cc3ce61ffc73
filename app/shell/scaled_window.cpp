#include "app/shell/scaled_window.h"

#include "app/shell/window_placement.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QShowEvent>
#include <QWidget>

#include <cmath>

namespace app {

namespace {

// The window is the scene's only item. Tab past its last control, or Shift+Tab before its first,
// would hand the focus to the scene, which gives it back to the same item without a word, so the
// focus stayed where it was; a window of its own comes round to its first or last control.
class WindowProxy : public QGraphicsProxyWidget {
protected:
    bool focusNextPrevChild(bool next) override {
        const QWidget* const before = widget() != nullptr ? widget()->focusWidget() : nullptr;
        const bool moved = QGraphicsProxyWidget::focusNextPrevChild(next);
        if (widget() == nullptr || widget()->focusWidget() != before) {
            return moved;
        }
        // Focus coming in by Tab or Backtab goes to the first or last control in the chain.
        clearFocus();
        setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
};

} // namespace

ScaledWindow::ScaledWindow(QWidget& window, double scale)
    : QGraphicsView(new QGraphicsScene), window_(window) {
    scene()->setParent(this);
    setWindowFlags(window.windowFlags());
    setWindowTitle(window.windowTitle());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Images (the chart, the planet picture) are scaled as pictures and need smoothing; texts are
    // drawn at the scaled size and only need their usual antialiasing.
    setRenderHints(QPainter::SmoothPixmapTransform | QPainter::TextAntialiasing);

    // Embedding shows the window, which then places itself on the screen as a window would; inside
    // the scene it belongs at the origin.
    proxy_ = new WindowProxy;
    scene()->addItem(proxy_);
    proxy_->setWidget(&window);
    proxy_->setPos(0, 0);
    const QRectF whole(QPointF(0, 0), window.size());
    // Popups such as the calendar stay inside the window's rectangle and must not make it scroll.
    scene()->setSceneRect(whole);
    setScale(scale);
    // The view has the keyboard as a window has it; the window inside keeps the widget that
    // had its focus.
    scene()->setFocusItem(proxy_, Qt::ActiveWindowFocusReason);
    connect(scene(), &QGraphicsScene::focusItemChanged, this,
            [this](QGraphicsItem* focusItem) { keepFocusInWindow(focusItem); });
}

void ScaledWindow::setScale(double scale) {
    const QRectF whole = scene()->sceneRect();
    setTransform(QTransform::fromScale(scale, scale));
    setFixedSize(static_cast<int>(std::lround(whole.width() * scale)),
                 static_cast<int>(std::lround(whole.height() * scale)));
}

void ScaledWindow::setVisible(bool visible) {
    QGraphicsView::setVisible(visible);
    // The scale was chosen for the frame expected; where Qt draws the frame itself, it knows the
    // real one as soon as the window is shown, before its first picture, and the window is fitted
    // by that frame instead.
    if (visible && !fitted_) {
        fitted_ = true;
        if (const auto scale = fittingScaleByOwnFrame(*windowHandle(), window_.size())) {
            setScale(*scale);
        }
    }
}

void ScaledWindow::keepFocusInWindow(QGraphicsItem* focusItem) {
    // A pop-up of the window is an item of its own in the scene; as it closes, the scene gives
    // the focus to no item at all, and keys would go nowhere. The window takes it back, and with
    // it the control inside that had it.
    // Checked once the change is over: moving the focus inside the window clears it for a moment.
    if (focusItem == nullptr) {
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (scene()->focusItem() == nullptr && isActiveWindow()) {
                    scene()->setFocusItem(proxy_, Qt::PopupFocusReason);
                }
            },
            Qt::QueuedConnection);
    }
}

ScaledWindow::~ScaledWindow() {
    // The scene goes with the view's children, after this class has gone: its last focus changes
    // must not reach a member of it.
    disconnect(scene(), nullptr, this, nullptr);
    window_.hide();
    proxy_->setWidget(nullptr);
}

void ScaledWindow::showEvent(QShowEvent* event) {
    // Only the first showing places the view: restored from the taskbar it stays where it was.
    if (!shown_) {
        shown_ = true;
        placeOnPrimaryScreen(*this);
    }
    QGraphicsView::showEvent(event);
}

} // namespace app
