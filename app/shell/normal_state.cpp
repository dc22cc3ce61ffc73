#include "app/shell/normal_state.h"

#include <QMetaObject>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

constexpr Qt::WindowStates Refused = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

void keepNormalState(QWidget& window) {
    QWindow* handle = window.windowHandle();
    if (handle == nullptr) {
        return;
    }
    QObject::connect(handle, &QWindow::windowStateChanged, &window,
                     [handle](Qt::WindowState state) {
                         if ((state & Refused) == 0) {
                             return;
                         }
                         // After the change is over: Qt asks the window system for it first and
                         // only then tells, and on Wayland the way back can only be asked for once
                         // the compositor has answered.
                         QMetaObject::invokeMethod(
                             handle,
                             [handle] {
                                 if ((handle->windowStates() & Refused) != 0) {
                                     handle->setWindowStates(handle->windowStates() & ~Refused);
                                 }
                             },
                             Qt::QueuedConnection);
                     });
}

} // namespace app
