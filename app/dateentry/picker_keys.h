#pragma once

#include <QValidator>

class QKeyEvent;

namespace app {

// Tabs and line breaks, as between the cells or lines of a pasted table, separate numbers as
// spaces do in a date picker, and are shown as spaces; other control characters are nothing one
// meant to type and are dropped.
class PrintableText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int& position) const override;
};

// Whether a key opens a date picker's calendar: F4 or Alt+Down.
[[nodiscard]] bool opensCalendar(const QKeyEvent* event);

// How far a key steps the field of a date picker: Up and Down one, Page Up and Page Down ten;
// 0 for any other key.
[[nodiscard]] int stepsOf(const QKeyEvent* event);

} // namespace app
