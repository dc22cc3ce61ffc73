#pragma once

#include "chart/chart.h"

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
// has committed, never for one half typed. It is told politely: only once nothing more has been
// committed or refused for Pause, so that it does not cut into the reading of the keys typed, of
// the picker's new text or of the control the focus moved to; and never twice in a row the same,
// so that a date committed again, or changed and changed back, tells nothing.
class ResultNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr int PauseMilliseconds = 1000;

    explicit ResultNotice(QWidget* parent = nullptr);

    // What is told for a chart: "Erde: 44,08 Erdjahre, 16100 Erdtage, Geburtstag am 03.05.2025".
    static QString summary(const chart::ChartText& text);

    // The chart now draws text.
    void resultChanged(const chart::ChartText& text);
    // Tells the summary of what the chart draws once the pause has passed.
    void dateCommitted();
    // Tells message, which says that a typed text was refused, once the pause has passed.
    void dateRefused(const QString& message);

private:
    void tell();

    QTimer pause_;
    QString drawn_;
    // What is to be told at the end of the pause, and whether it is a summary.
    QString pending_;
    bool pendingSummary_ = false;
    QString toldSummary_;
};

} // namespace app
