#include "app/dateentry/date_picker.h"

#include "app/common/date_conversion.h"
#include "app/dateentry/calendar_popup.h"
#include "app/dateentry/picker_keys.h"
#include "app/dateentry/refusal_note.h"
#include "planets/locale_settings.h"

#include <QAccessible>
#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace app {

DatePicker::DatePicker(QWidget* parent)
    : QLineEdit(parent), date_(2000, 1, 1), first_(1752, 9, 14), last_(9999, 12, 31),
      calendar_(new CalendarPopup(this)), refusalNote_(new RefusalNote(this)) {
    setValidator(new PrintableText(this));
    // The button's picture comes once the picker is on the screen (showCalendarIcon).
    calendarButton_ = addAction(QIcon(), QLineEdit::TrailingPosition);
    //: The calendar button's tip, and the drop-down calendar as a screen reader names it.
    calendarButton_->setToolTip(tr("Kalender"));
    connect(calendarButton_, &QAction::triggered, this, &DatePicker::showCalendar);
    connect(this, &QLineEdit::textEdited, this, &DatePicker::readEdit);
    connect(this, &QLineEdit::selectionChanged, this, &DatePicker::noteChoice);
    connect(this, &QLineEdit::cursorPositionChanged, this, &DatePicker::noteChoice);
    connect(calendar_, &CalendarPopup::dateChosen, this, &DatePicker::commit);
}

DatePicker::~DatePicker() {
    // The note belongs to the window, which may outlive the picker.
    delete refusalNote_;
}

void DatePicker::setDate(QDate date) {
    if (!date.isValid()) {
        return;
    }
    const int chosen = chosenField();
    typing_.reset();
    hold(std::clamp(date, first_, last_));
    showDate();
    if (hasFocus()) {
        selectField(std::max(chosen, 0));
    }
}

void DatePicker::setDateRange(QDate first, QDate last) {
    first_ = first;
    last_ = last;
    setDate(date_);
}

void DatePicker::setDateFormat(std::vector<FormatPiece> pieces) {
    // The names are the process's locale's, as the chart writes them.
    rules_ =
        TypedDate(std::move(pieces), QCalendar(), dateWords(planets::ReadLocaleNames(), locale()));
    typing_.reset();
    showDate();
}

int DatePicker::chosenField() const {
    if (typing_) {
        return typing_->Field;
    }
    if (hasSelectedText()) {
        return rules_.fieldSpanned(date_, locale(), selectionStart(),
                                   static_cast<int>(selectionLength()));
    }
    return cursorPlaced_ ? rules_.fieldAtOffset(date_, locale(), cursorPosition()) : -1;
}

void DatePicker::noteChoice() {
    // Qt tells of the selection and the cursor after the text an edit changed, and then they
    // belong to that edit: the choice is what they were while the held date's text was whole.
    if (!typing_ && text() == shown_) {
        choice_ = {chosenField(), hasSelectedText() ? selectionStart() : cursorPosition(),
                   static_cast<int>(selectionLength())};
    }
}

void DatePicker::placeCursor(bool placed) {
    cursorPlaced_ = placed;
    noteChoice();
}

void DatePicker::selectField(int field) {
    const std::vector<TypedDate::Span> spans = rules_.fieldSpans(date_, locale());
    if (field >= 0 && field < static_cast<int>(spans.size())) {
        setSelection(spans[field].Start, spans[field].Length);
    }
}

void DatePicker::readEdit(const QString& text) {
    if (rewriting_ || !rules_.usable()) {
        return;
    }
    if (!typing_) {
        refusalNote_->hide();
    }
    const TypedDate::Edit edit = typing_ ? rules_.follow(*typing_, text, locale())
                                         : rules_.begin(date_, choice_, text, locale());
    typing_ = edit.Typed;
    const TypedDate::Shown shown = rules_.show(*typing_, locale());
    if (shown.Text != text) {
        // What was typed alone, or in the place of the chosen field of the date from before.
        rewrite(shown.Text, cursorPosition() - edit.At + shown.Start);
    }
    // The chart always shows what the text says, or the date from before the typing.
    hold(rules_.read(*typing_, limits()).value_or(typing_->Held));
}

void DatePicker::rewrite(const QString& text, int cursor) {
    // As one edit of Qt's own, which Undo takes back.
    rewriting_ = true;
    selectAll();
    insert(text);
    setCursorPosition(std::clamp(cursor, 0, static_cast<int>(text.size())));
    rewriting_ = false;
}

TypedDate::Limits DatePicker::limits() const {
    return {first_, last_, QDate::currentDate(), shortYears_};
}

int DatePicker::typingField() const {
    return typing_->Field >= 0 ? typing_->Field : rules_.fieldAt(typing_->Text, cursorPosition());
}

void DatePicker::hold(QDate date) {
    if (date != date_) {
        date_ = date;
        calendar_->follow(date);
        QAccessibleValueChangeEvent changed(this, dateTimeFromDate(date));
        QAccessible::updateAccessibility(&changed);
        emit dateChanged(date);
    }
}

QString DatePicker::dateText() const {
    return rules_.render(date_, locale());
}

void DatePicker::showDate() {
    shown_ = dateText();
    if (text() != shown_) {
        setText(shown_);
    }
}

void DatePicker::finishTyping() {
    if (!typing_) {
        return;
    }
    const int field = typingField();
    TypedDate::Typing typing = *std::exchange(typing_, std::nullopt);
    typing.Finished = true;
    const QString refused = text();
    const TypedDate::Reading read = rules_.reading(typing, limits());
    const bool isDate = read.Result == TypedDate::Reading::Read;
    hold(isDate ? read.Date : typing.Held);
    shown_ = rules_.render(date_, locale());
    rewrite(shown_, 0);
    selectField(field);
    if (isDate) {
        emit dateCommitted();
    } else {
        const QString message = refusalMessage(refused, read, date_, limits(), rules_, locale());
        refusalNote_->showRefusal(message);
        emit dateRefused(message);
    }
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Typing ends here and not only on focus loss: in a window that is not the active one the
    // move of the focus sends the picker no focus-out event.
    finishTyping();
    return QLineEdit::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const int steps = stepsOf(event);
    if (opensCalendar(event)) {
        showCalendar();
    } else if (event->modifiers().testFlag(Qt::AltModifier)) {
        // QLineEdit types the letter of an Alt+letter that no shortcut took; left to the window,
        // it stays a key for the captions' mnemonics and the desktop.
        event->ignore();
    } else if (event->key() == Qt::Key_Escape && typing_) {
        const QDate before = typing_->Held;
        typing_.reset();
        hold(before);
        showDate();
        selectField(0);
    } else if (steps != 0) {
        const int field =
            typing_ ? typingField() : rules_.fieldAtOffset(date_, locale(), cursorPosition());
        finishTyping();
        step(field, steps);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        finishTyping();
        QLineEdit::keyPressEvent(event);
    } else {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            placeCursor(true);
        } else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
            placeCursor(false);
        }
        return;
    }
    event->accept();
}

void DatePicker::stepBy(int steps) {
    step(std::max(chosenField(), 0), steps);
}

void DatePicker::step(int field, int steps) {
    if (field >= 0 && field < rules_.fieldCount()) {
        commit(std::clamp(rules_.step(date_, field, steps), first_, last_));
        selectField(field);
    }
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (typing_ || event->reason() == Qt::MouseFocusReason ||
        event->reason() == Qt::PopupFocusReason) {
        return;
    }
    placeCursor(false);
    selectField(event->reason() == Qt::BacktabFocusReason ? rules_.fieldCount() - 1 : 0);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    // A context menu or another window takes the focus for a while; the typing goes on after.
    if (event->reason() != Qt::PopupFocusReason && event->reason() != Qt::ActiveWindowFocusReason) {
        finishTyping();
    }
    QLineEdit::focusOutEvent(event);
}

void DatePicker::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (!typing_ && event->button() == Qt::LeftButton && !hasSelectedText()) {
        // The field clicked on is chosen, and shown so.
        placeCursor(true);
        selectField(rules_.fieldAtOffset(date_, locale(), cursorPosition()));
    }
}

void DatePicker::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (!typing_ && event->button() == Qt::LeftButton) {
        // A date is one word to Qt; here a double-click chooses the field.
        selectField(
            rules_.fieldAtOffset(date_, locale(), cursorPositionAt(event->position().toPoint())));
    }
}

void DatePicker::dropEvent(QDropEvent* event) {
    // A date dragged from the other picker is copied: the picker it came from keeps its own.
    if (event->source() != this) {
        QDropEvent copy(event->position(), Qt::CopyAction, event->mimeData(), event->buttons(),
                        event->modifiers());
        QLineEdit::dropEvent(&copy);
        event->setDropAction(Qt::CopyAction);
        event->accept();
        setFocus(Qt::OtherFocusReason);
        return;
    }
    QLineEdit::dropEvent(event);
}

void DatePicker::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!calendarIconAsked_) {
        // Looking the picture up in the desktop's icon theme loads Qt's icon theme machinery and
        // its image plugins (a megabyte, a tenth of the start-up): the button gets it as soon as
        // the window's first picture is on the screen, which this paint is part of.
        calendarIconAsked_ = true;
        QTimer::singleShot(0, this, &DatePicker::showCalendarIcon);
    }
    if (refusalNote() == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(RefusalNote::Colour, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void DatePicker::wheelEvent(QWheelEvent* event) {
    finishTyping();
    wheel_ += event->angleDelta().y();
    const int steps = wheel_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_ %= QWheelEvent::DefaultDeltasPerStep;
    step(rules_.fieldAtOffset(date_, locale(), cursorPositionAt(event->position().toPoint())),
         steps);
    event->accept();
}

void DatePicker::showCalendarIcon() {
    calendarButton_->setIcon(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                              style()->standardIcon(QStyle::SP_ArrowDown)));
}

void DatePicker::showCalendar() {
    if (!isReadOnly()) {
        finishTyping();
        calendar_->open(date_, first_, last_);
    }
}

void DatePicker::commit(QDate date) {
    if (date != date_) {
        hold(date);
        showDate();
        emit dateCommitted();
    }
}

QLabel* DatePicker::refusalNote() const {
    return refusalNote_ != nullptr && refusalNote_->isVisible() ? refusalNote_ : nullptr;
}

} // namespace app
