/*
 * Turns F4 or Alt+Down on a date edit into a left-button press at the spot where its style places
 * the drop-down arrow. An event filter takes the opening key and lets other events through. The
 * filter is a child of the picker, so Qt deletes it along with the picker.
 */
#include "app/calendar_keys.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

class CalendarKeys : public QObject {
public:
    explicit CalendarKeys(QDateEdit* picker) : QObject(picker), picker_(picker) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != picker_ || event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool opens = key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down &&
                                                        key->modifiers().testFlag(Qt::AltModifier));
        // Returning false leaves the key to the picker's own handling.
        if (!opens || !picker_->calendarPopup() || picker_->isReadOnly()) {
            return false;
        }
        Open();
        return true;
    }

private:
    // The date edit has no call that opens its calendar; a press on its arrow is the one way in,
    // and it also hands the calendar the keyboard focus.
    void Open() {
        QStyleOptionComboBox option;
        option.initFrom(picker_);
        option.editable = true;
        option.subControls = QStyle::SC_All;
        const QRect arrow = picker_->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                             QStyle::SC_ComboBoxArrow, picker_);
        // Without a valid arrow rectangle the press lands near the right edge: in a picker 120
        // wide and 25 high, at (116, 12).
        const QPointF at = arrow.isValid() ? QPointF(arrow.center())
                                           : QPointF(picker_->width() - 4, picker_->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, picker_->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // Delivered synchronously, so the event can live on the stack.
        QApplication::sendEvent(picker_, &press);
    }

    QDateEdit* picker_;
};

} // namespace

void OpenCalendarWithKeys(QDateEdit* picker) {
    picker->installEventFilter(new CalendarKeys(picker));
}
