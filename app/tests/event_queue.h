#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTest>

namespace app {

// Runs the event loop until every event queued so far has been handled and no modal box is open.
// A marker posted at the lowest priority arrives only after every event queued before it, paints
// included; a box opened by then stays the active modal widget until whoever watches for boxes
// has closed it. Returns false if that did not happen within QTest's default wait.
[[nodiscard]] inline bool SettleEvents() {
    struct QueueMarker : QObject {
        bool Arrived = false;
        bool event(QEvent* e) override {
            Arrived = Arrived || e->type() == QEvent::User;
            return QObject::event(e);
        }
    };
    QueueMarker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    return QTest::qWaitFor(
        [&marker] { return marker.Arrived && QApplication::activeModalWidget() == nullptr; });
}

} // namespace app
