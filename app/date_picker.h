#pragma once

#include <QDateEdit>

// A date edit with a drop-down month calendar on which Tab and Shift+Tab leave the picker at
// once, as on the desktop's native date pickers, instead of walking through the day, month and
// year fields first. Inside the picker Left and Right, the separator key and filling a field
// move between the fields.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
