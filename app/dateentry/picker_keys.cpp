/*
 * Cleans text on its way into a date picker and sorts out which keys open the calendar and which
 * step a field. The two key functions share no state but divide the arrow keys by Alt, so no key
 * does both.
 */
#include "app/dateentry/picker_keys.h"

#include <QKeyEvent>

namespace app {

namespace {

// Page Up and Page Down step a field by this much.
constexpr int PageSteps = 10;

} // namespace

QValidator::State PrintableText::validate(QString& text, int& position) const {
    QString printable;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isPrint()) {
            printable += text[i];
        } else if (text[i].isSpace()) {
            printable += QLatin1Char(' ');
        } else if (i < position) {
            --position;
        }
    }
    text = printable;
    // Text is rewritten, never refused; whether it is a date is not judged here.
    return Acceptable;
}

bool opensCalendar(const QKeyEvent* event) {
    // Arrows on the keypad count too, while Ctrl+F4 or Shift+Alt+Down fail the exact comparison.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

int stepsOf(const QKeyEvent* event) {
    // Alt+Down belongs to opensCalendar and must not also change the date.
    if (event->modifiers() & Qt::AltModifier) {
        return 0;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        return 1;
    case Qt::Key_Down:
        return -1;
    case Qt::Key_PageUp:
        return PageSteps;
    case Qt::Key_PageDown:
        return -PageSteps;
    default:
        return 0;
    }
}

} // namespace app
