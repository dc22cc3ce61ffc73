#include "app/dateentry/calendar_popup.h"

#include "app/dateentry/calendar_colours.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace app {

CalendarPopup::CalendarPopup(QWidget* picker) : QObject(picker), picker_(picker) {}

QCalendarWidget* CalendarPopup::calendar() {
    if (calendar_ != nullptr) {
        return calendar_;
    }
    // The calendar opens over the white chart, which is the colour of its days: without an edge
    // it would run into the chart. The frame is the one the style draws around a combo box's
    // list, the pop-up the desktop's users know; it is the only edge, no platform is to add
    // decorations of its own around it.
    popup_ = new QFrame(picker_, Qt::Popup | Qt::FramelessWindowHint);
    popup_->setFrameStyle(
        popup_->style()->styleHint(QStyle::SH_ComboBox_PopupFrameStyle, nullptr, popup_));
    auto* layout = new QVBoxLayout(popup_);
    layout->setContentsMargins(QMargins());
    calendar_ = new QCalendarWidget(popup_);
    layout->addWidget(calendar_);
    popup_->setFocusProxy(calendar_);
    // The pop-up, a window of its own, takes no font from the picker by itself; the calendar
    // drops down from the picker and shows its days in the picker's letters.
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
    popup_->installEventFilter(this);
    keepCalendarLegible(calendar_);
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (popup_->isVisible()) {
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
    popup_->adjustSize();
    // Under the picker, or above it where the screen ends below; either way clear of the row the
    // picker sits in (the window's date bar), whose labels and neighbours stay in sight.
    const QRect screen = picker_->screen()->availableGeometry();
    QRect row(picker_->mapToGlobal(QPoint(0, 0)), picker_->size());
    if (const QWidget* parent = picker_->parentWidget()) {
        const QRect around(parent->mapToGlobal(QPoint(0, 0)), parent->size());
        row.setTop(std::min(row.top(), around.top()));
        row.setBottom(std::max(row.bottom(), around.bottom()));
    }
    QPoint at(row.left(), row.bottom() + 1);
    if (at.y() + popup_->height() - 1 > screen.bottom()) {
        at.setY(std::max(screen.top(), row.top() - popup_->height()));
    }
    at.setX(std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() + 1 - popup_->width())));
    popup_->move(at);
    popup_->show();
    days->setFocus(Qt::PopupFocusReason);
}

void CalendarPopup::follow(QDate date) {
    if (calendar_ != nullptr) {
        calendar_->setSelectedDate(date);
    }
}

void CalendarPopup::pick(QDate day) {
    picked_ = true;
    popup_->close();
    emit dateChosen(day);
}

bool CalendarPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == popup_ && event->type() == QEvent::Hide && !picked_) {
        emit dateChosen(before_);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace app
