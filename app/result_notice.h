#pragma once

#include "chart/chart.h"

#include <QTimer>
#include <QWidget>

namespace app {

// Tells a screen reader the new result after a date has changed, without moving the focus: Earth's
// age in years and days and the next birthday, as the chart draws them.
//
// Qt 6.4's bridge to the desktop's accessibility bus (AT-SPI) has no announcements and no live
// regions; the standard way left is a notification, an object of the role Notification that
// shows itself, which screen readers such as Orca read out wherever the focus is. This widget
// is that object: it takes no room and no focus, and is never drawn.
//
// The summary is told politely: only once the date has stayed the same for Pause, so that it does
// not cut into the reading of the keys typed or of the picker's new text, and never twice in a row
// the same, so that a repaint or a date changed and changed back tells nothing.
class ResultNotice : public QWidget {
    Q_OBJECT

public:
    static constexpr int PauseMilliseconds = 1000;

    explicit ResultNotice(QWidget* parent = nullptr);

    // What is told for a chart: "Erde: 44,08 Erdjahre, 16100 Erdtage, Geburtstag am 03.05.2025".
    static QString Summary(const chart::ChartText& text);

    // Tells the summary of text once the pause has passed without a further change.
    void ResultChanged(const chart::ChartText& text);

private:
    void Tell();

    QTimer pause_;
    QString pending_;
    QString told_;
};

} // namespace app
