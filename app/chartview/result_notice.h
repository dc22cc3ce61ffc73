#pragma once

#include "app/chartview/chart_result.h"

#include <QTimer>
#include <QWidget>

namespace app {

// Tells a screen reader the new result after the user has committed a date, without moving the
// focus: Earth's age in years and days and the next birthday, as the chart draws them; and tells
// it when a typed date has been refused.
//
// Qt 6.4's bridge to the desktop's accessibility bus (AT-SPI) has no announcements and no live
// regions; the standard way left is a notification, an object of the role Notification that
// shows itself, which screen readers such as Orca read out wherever the focus is (an alert that
// shows itself is not read by Orca). This widget is that object: it takes no room and no focus,
// and is never drawn.
//
// The chart follows a date while it is typed, but its result is told only for a date the user
// has committed, never for one half typed. A copy or a save is confirmed the same way. It is told
// politely: only once nothing more has been committed or refused for Pause, so that it does not cut
// into the reading of the keys typed, of the picker's new text or of the control the focus moved
// to; and never twice in a row the same, so that a date committed again, or changed and changed
// back, tells nothing.
class ResultNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr int PauseMilliseconds = 1000;

    // Tells the summary of result (ChartResult::summary) as it changes.
    explicit ResultNotice(const ChartResult& result, QWidget* parent = nullptr);

    // Tells the summary of what the chart draws once the pause has passed.
    void dateCommitted();
    // Tells message, which says that a typed text was refused, once the pause has passed.
    void dateRefused(const QString& message);
    // Tells message, which confirms a copy or a save, once the pause has passed.
    void confirm(const QString& message);

private:
    void tell();

    const ChartResult& result_;
    QTimer pause_;
    // Whether the result has changed since the window started: its first result is no change
    // the user made, and the screen reader reads the window then.
    bool changed_ = false;
    // What is to be told at the end of the pause, and whether it is a summary.
    QString pending_;
    bool pendingSummary_ = false;
    QString toldSummary_;
};

} // namespace app
