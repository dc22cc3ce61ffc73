#include "app/dateentry/calendar_popup.h"

#include "app/dateentry/calendar_colours.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QScreen>
#include <QSpinBox>

#include <algorithm>

namespace app {

CalendarPopup::CalendarPopup(QWidget* picker) : QObject(picker), picker_(picker) {}

QCalendarWidget* CalendarPopup::calendar() {
    if (calendar_ != nullptr) {
        return calendar_;
    }
    calendar_ = new QCalendarWidget(picker_);
    calendar_->setWindowFlags(Qt::Popup);
    // A window of its own takes no font from the picker by itself; the calendar drops down from
    // the picker and shows its days in the picker's letters.
    calendar_->setFont(picker_->font());
    // Weeks are counted nowhere else in the program.
    calendar_->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    //: The calendar button's tip, and the drop-down calendar as a screen reader names it.
    const QString name = QCoreApplication::translate("app::DatePicker", "Kalender");
    calendar_->setAccessibleName(name);
    if (auto* days = calendar_->findChild<QAbstractItemView*>()) {
        days->setAccessibleName(name);
    }
    if (auto* year = calendar_->findChild<QSpinBox*>()) {
        //: The drop-down calendar's box for the year.
        year->setAccessibleName(QCoreApplication::translate("app::DatePicker", "Jahr"));
    }
    calendar_->installEventFilter(this);
    keepCalendarLegible(calendar_);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (calendar_->isVisible()) {
            emit dateChosen(calendar_->selectedDate());
        }
    });
    connect(calendar_, &QCalendarWidget::clicked, this, &CalendarPopup::pick);
    connect(calendar_, &QCalendarWidget::activated, this, &CalendarPopup::pick);
    return calendar_;
}

void CalendarPopup::open(QDate date, QDate first, QDate last) {
    QCalendarWidget* days = calendar();
    days->setDateRange(first, last);
    days->setSelectedDate(date);
    before_ = date;
    picked_ = false;
    days->adjustSize();
    // Under the picker, or above it where the screen ends below.
    const QRect screen = picker_->screen()->availableGeometry();
    QPoint at = picker_->mapToGlobal(QPoint(0, picker_->height()));
    if (at.y() + days->height() > screen.bottom()) {
        at.setY(picker_->mapToGlobal(QPoint(0, 0)).y() - days->height());
    }
    at.setX(
        std::clamp(at.x(), screen.left(), std::max(screen.left(), screen.right() - days->width())));
    days->move(at);
    days->show();
    days->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::follow(QDate date) {
    if (calendar_ != nullptr) {
        calendar_->setSelectedDate(date);
    }
}

void CalendarPopup::pick(QDate day) {
    picked_ = true;
    calendar_->close();
    emit dateChosen(day);
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendar_ && event->type() == QEvent::Hide && !picked_) {
        emit dateChosen(before_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
