#include "app/date_picker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace app {

namespace {

QDateTimeEdit::Section SectionOf(FormatPiece::Kind kind) {
    switch (kind) {
    case FormatPiece::Day:
    case FormatPiece::Weekday:
        return QDateTimeEdit::DaySection;
    case FormatPiece::Month:
        return QDateTimeEdit::MonthSection;
    case FormatPiece::Year:
        return QDateTimeEdit::YearSection;
    default:
        return QDateTimeEdit::NoSection;
    }
}

bool OpensCalendar(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

// Keys after which the date typed so far counts as finished: they move, step or confirm.
bool LeavesTyping(const QKeyEvent* event) {
    if (!event->text().isEmpty()) {
        return true;
    }
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Select:
        return true;
    default:
        // Modifier keys among them, which come before the key they modify.
        return false;
    }
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    // Clicks land on the inner line edit, not on the picker.
    lineEdit()->installEventFilter(this);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Skips QDateTimeEdit's own version on purpose: that one walks the sections before leaving.
    // QDateTimeEdit's key handling also sends its separator key here; keyPressEvent takes every
    // separator first, so only Tab and Shift+Tab arrive.
    // Typing ends here and not only on focus loss: in a window that is not the active one (no
    // window manager, or one that gives the keys to the window under the pointer) the move of
    // the focus sends the picker no focus-out event.
    FinishTyping();
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::ShowCalendar() {
    if (!calendarPopup() || isReadOnly()) {
        return;
    }
    // QDateTimeEdit opens its calendar only from a press on its arrow, and keeps the popup and
    // its placement to itself, so the keys take the same road as the mouse.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (OpensCalendar(event)) {
        FinishTyping();
        ShowCalendar();
        event->accept();
        return;
    }
    if (TypingKey(event)) {
        event->accept();
        return;
    }
    if (LeavesTyping(event)) {
        FinishTyping();
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    FinishTyping();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    FinishTyping();
    QDateEdit::mousePressEvent(event);
}

#if QT_CONFIG(wheelevent)
void DatePicker::wheelEvent(QWheelEvent* event) {
    FinishTyping();
    QDateEdit::wheelEvent(event);
}
#endif

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && (event->type() == QEvent::MouseButtonPress ||
                                  event->type() == QEvent::MouseButtonDblClick)) {
        FinishTyping();
    }
    return QDateEdit::eventFilter(watched, event);
}

QValidator::State DatePicker::validate(QString& text, int& pos) const {
    // QDateTimeEdit's own reading would cut a typed 29 to the days of the held month.
    if (!typedText_.isEmpty() && text == typedText_) {
        return QValidator::Intermediate;
    }
    return QDateEdit::validate(text, pos);
}

bool DatePicker::TypingKey(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const bool backspace = event->key() == Qt::Key_Backspace;
    const QString text = event->text();
    if (!backspace && text.isEmpty()) {
        return false;
    }
    const bool digit = !backspace && text[0].isDigit();
    const bool separator = !backspace && !digit && IsSeparatorKey(text);
    if (!backspace && !digit && !separator) {
        return false;
    }

    PrepareTyping();
    if (!typedUsable_) {
        if (!separator) {
            return false;
        }
        // A format this class cannot follow is typed through QDateTimeEdit; its separator
        // key must still stay inside the picker.
        setCurrentSectionIndex(std::min(currentSectionIndex() + 1, sectionCount() - 1));
        return true;
    }
    if (!typed_.Typing()) {
        typed_.Begin(currentSectionIndex(), date());
    }

    bool lastFieldFull = false;
    if (separator) {
        typed_.Separator();
    } else if (backspace) {
        typed_.Backspace();
    } else {
        lastFieldFull = typed_.Digit(text[0].digitValue());
    }
    AfterTypedKey(lastFieldFull);
    return true;
}

bool DatePicker::IsSeparatorKey(const QString& text) const {
    const QChar c = text[0];
    // Return, Escape and the like carry control characters; they are no separators.
    if (!c.isPrint()) {
        return false;
    }
    if (c.isSpace() || c.isPunct() || c.isSymbol()) {
        return true;
    }
    // Letters that the format writes between its fields, such as 年 and 月.
    if (!c.isLetter()) {
        return false;
    }
    for (const FormatPiece& piece : ReadDisplayFormat(displayFormat())) {
        if (piece.Type == FormatPiece::Text && piece.Letters.contains(c)) {
            return true;
        }
    }
    return false;
}

void DatePicker::PrepareTyping() {
    const QString key = displayFormat() + QLatin1Char('\n') + locale().name() + QLatin1Char('\n') +
                        calendar().name();
    if (key == typedFormat_) {
        return;
    }
    typedFormat_ = key;
    typedText_.clear();
    typed_ = TypedDate(ReadDisplayFormat(displayFormat()), calendar());
    // Typing is taken over only where this class reads the format exactly as QDateTimeEdit
    // does: the same fields in the same order, and the same text for the held date.
    typedUsable_ = typed_.Usable() && typed_.FieldCount() == sectionCount() &&
                   typed_.Render(date(), locale()) == textFromDateTime(dateTime());
    for (int i = 0; typedUsable_ && i < typed_.FieldCount(); ++i) {
        typedUsable_ = SectionOf(typed_.FieldKind(i)) == sectionAt(i);
    }
}

void DatePicker::AfterTypedKey(bool lastFieldFull) {
    const std::optional<QDate> whole = typed_.Result(minimumDate(), maximumDate(), false);
    if (whole && lastFieldFull) {
        FinishTyping();
        return;
    }
    // Every whole date on the way is held and reported, as each step of a field is.
    if (whole && *whole != date()) {
        setDate(*whole);
    }
    ShowTyped();
}

void DatePicker::ShowTyped() {
    const TypedDate::Shown shown = typed_.Show(locale());
    typedText_ = shown.Text;
    QLineEdit* edit = lineEdit();
    // QDateTimeEdit must not see this text: it would read it as its own and correct it.
    const QSignalBlocker quiet(edit);
    edit->setText(shown.Text);
    if (typed_.CurrentFieldBegun()) {
        edit->setCursorPosition(shown.FieldStart + shown.FieldLength);
    } else {
        edit->setSelection(shown.FieldStart, shown.FieldLength);
    }
}

void DatePicker::FinishTyping() {
    if (!typed_.Typing()) {
        return;
    }
    const int field = typed_.CurrentField();
    const std::optional<QDate> result = typed_.Result(minimumDate(), maximumDate(), true);
    typed_.Clear();
    typedText_.clear();
    // Also when nothing changes: writing the date makes QDateTimeEdit show its own text again.
    setDate(result.value_or(date()));
    setCurrentSectionIndex(field);
}

} // namespace app
