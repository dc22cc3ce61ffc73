#pragma once

#include <QDate>
#include <QObject>

class QCalendarWidget;
class QFrame;
class QWidget;

namespace app {

// The month calendar a date picker drops down: Qt's QCalendarWidget in a popup window with the
// style's pop-up frame, under the picker's row where the screen has room and above it otherwise,
// in the desktop's colours made legible, named for screen readers. Made when first
// opened: a hidden calendar made with the window would take the screen reader's attention.
class CalendarPopup : public QObject {
    Q_OBJECT

public:
    explicit CalendarPopup(QWidget* picker);

    // Opens the calendar on date, from first to last, beside the picker and with the keys.
    void open(QDate date, QDate first, QDate last);
    // Keeps the calendar on date, which the picker now holds.
    void follow(QDate date);

signals:
    // The date the picker is to hold: a day reached in the open calendar with the arrow keys or
    // the mouse, a day picked with a click or Enter (the calendar has closed), or the date from
    // when it opened, where it closed without a day picked (Escape, a click elsewhere).
    void dateChosen(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The calendar, made now if it was not yet.
    QCalendarWidget* calendar();
    void pick(QDate day);

    QWidget* picker_;
    // The pop-up window, a frame around the calendar.
    QFrame* popup_ = nullptr;
    QCalendarWidget* calendar_ = nullptr;
    QDate before_;
    bool picked_ = false;
};

} // namespace app
