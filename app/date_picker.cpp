#include "app/date_picker.h"

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Skips QDateTimeEdit's own version on purpose: that one walks the sections before leaving.
    return QWidget::focusNextPrevChild(next);
}
