#include "app/dateentry/date_picker.h"

#include "app/common/date_conversion.h"
#include "app/dateentry/calendar_popup.h"
#include "app/dateentry/picker_keys.h"
#include "app/dateentry/refusal_note.h"

#include <QAccessible>
#include <QAction>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <array>
#include <memory>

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
    connect(calendar_, &CalendarPopup::dateChosen, this, &DatePicker::commit);
}

void DatePicker::setDate(QDate date) {
    if (!date.isValid()) {
        return;
    }
    const int chosen = chosenField();
    typing_ = false;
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
    typed_ = TypedDate(std::move(pieces));
    typing_ = false;
    showDate();
}

int DatePicker::chosenField() const {
    if (typing_) {
        return field_;
    }
    if (hasSelectedText()) {
        return typed_.fieldSpanned(date_, locale(), selectionStart(),
                                   static_cast<int>(selectionLength()));
    }
    return cursorPlaced_ ? typed_.fieldAtOffset(date_, locale(), cursorPosition()) : -1;
}

void DatePicker::selectField(int field) {
    const std::vector<TypedDate::Span> spans = typed_.fieldSpans(date_, locale());
    if (field >= 0 && field < static_cast<int>(spans.size())) {
        setSelection(spans[field].Start, spans[field].Length);
    }
}

void DatePicker::readEdit(const QString& text) {
    if (rewriting_ || !typed_.usable()) {
        return;
    }
    if (!typing_) {
        beginTyping(text);
    } else if (field_ >= 0 && !(text.size() >= head_.size() + tail_.size() &&
                                text.startsWith(head_) && text.endsWith(tail_))) {
        // The text around the chosen field was edited too: the whole text is what counts now.
        field_ = -1;
        head_.clear();
        tail_.clear();
    }
    if (field_ >= 0 && !typed_.inField(current(false))) {
        // More than a number in the field: from now on the text is just what was typed.
        const int cursor = cursorPosition() - static_cast<int>(head_.size());
        const QString typed = current(false).Text;
        field_ = -1;
        head_.clear();
        tail_.clear();
        rewrite(typed, cursor);
    }
    // The chart always shows what the text says, or the date from before the typing.
    hold(typed_.read(current(false), {first_, last_, QDate::currentDate(), shortYears_})
             .value_or(before_));
}

void DatePicker::beginTyping(const QString& text) {
    refusalNote_->hide();
    typing_ = true;
    before_ = date_;
    field_ = -1;
    head_.clear();
    tail_.clear();
    // What was typed or pasted in the place of the selection, or at the cursor.
    const QString kept = shown_.left(choiceStart_) + shown_.mid(choiceStart_ + choiceLength_);
    const qsizetype grown = text.size() - kept.size();
    const QString typed = text.mid(choiceStart_, grown);
    const bool typedOnly = grown > 0 && text == shown_.left(choiceStart_) + typed +
                                                    shown_.mid(choiceStart_ + choiceLength_);
    if (choice_ >= 0) {
        const TypedDate::Span span = typed_.fieldSpans(date_, locale())[choice_];
        const QString head = shown_.left(span.Start);
        const QString tail = shown_.mid(span.Start + span.Length);
        if (typedOnly) {
            // The number replaces the chosen field, selected or with the cursor in it.
            field_ = choice_;
            rewrite(head + typed + tail, static_cast<int>(head.size() + typed.size()));
        } else if (text.size() >= head.size() + tail.size() && text.startsWith(head) &&
                   text.endsWith(tail)) {
            field_ = choice_;
        }
        if (field_ >= 0) {
            head_ = head;
            tail_ = tail;
            return;
        }
    }
    if (typedOnly) {
        // A new text, wherever the cursor was.
        rewrite(typed, static_cast<int>(typed.size()));
    }
}

void DatePicker::rewrite(const QString& text, int cursor) {
    // As one edit of Qt's own, which Undo takes back.
    rewriting_ = true;
    selectAll();
    insert(text);
    setCursorPosition(cursor);
    rewriting_ = false;
}

TypedDate::Typing DatePicker::current(bool finished) const {
    const QString shown = text();
    return {shown.mid(head_.size(), shown.size() - head_.size() - tail_.size()), field_, before_,
            finished};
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

void DatePicker::showDate() {
    shown_ = typed_.render(date_, locale());
    if (text() != shown_) {
        setText(shown_);
    }
}

void DatePicker::finishTyping() {
    if (!typing_) {
        return;
    }
    const TypedDate::Typing typing = current(true);
    const QString refused = text();
    const int field = field_ >= 0 ? field_ : typed_.fieldAt(typing.Text, cursorPosition());
    typing_ = false;
    const std::optional<QDate> date =
        typed_.read(typing, {first_, last_, QDate::currentDate(), shortYears_});
    hold(date.value_or(before_));
    shown_ = typed_.render(date_, locale());
    rewrite(shown_, 0);
    selectField(field);
    if (date) {
        emit dateCommitted();
    } else {
        emit dateRefused(refusalNote_->showRefusal(refused, shown_));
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
    } else if (event->key() == Qt::Key_Escape && typing_) {
        typing_ = false;
        hold(before_);
        showDate();
        selectField(0);
    } else if (steps != 0) {
        const int field =
            typing_ ? (field_ >= 0 ? field_ : typed_.fieldAt(current(false).Text, cursorPosition()))
                    : typed_.fieldAtOffset(date_, locale(), cursorPosition());
        finishTyping();
        step(field, steps);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        finishTyping();
        QLineEdit::keyPressEvent(event);
    } else {
        QLineEdit::keyPressEvent(event);
        if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right) {
            cursorPlaced_ = true;
        } else if (event->key() == Qt::Key_Home || event->key() == Qt::Key_End) {
            cursorPlaced_ = false;
        }
        return;
    }
    event->accept();
}

void DatePicker::stepBy(int steps) {
    step(std::max(chosenField(), 0), steps);
}

void DatePicker::step(int field, int steps) {
    if (field >= 0 && field < typed_.fieldCount()) {
        commit(std::clamp(typed_.step(date_, field, steps), first_, last_));
        selectField(field);
    }
}

bool DatePicker::event(QEvent* event) {
    static constexpr std::array Edits{QEvent::KeyPress, QEvent::InputMethod, QEvent::Drop,
                                      QEvent::MouseButtonRelease, QEvent::ContextMenu};
    if (!typing_ && std::find(Edits.begin(), Edits.end(), event->type()) != Edits.end()) {
        // The field an edit about to come replaces, if any, and the selection it replaces.
        choice_ = chosenField();
        choiceStart_ = hasSelectedText() ? selectionStart() : cursorPosition();
        choiceLength_ = static_cast<int>(selectionLength());
    }
    return QLineEdit::event(event);
}

void DatePicker::contextMenuEvent(QContextMenuEvent* event) {
    // Qt's own menu, held open until it is used, so that what it does is an edit like any other.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (typing_ || event->reason() == Qt::MouseFocusReason ||
        event->reason() == Qt::PopupFocusReason) {
        return;
    }
    cursorPlaced_ = false;
    selectField(event->reason() == Qt::BacktabFocusReason ? typed_.fieldCount() - 1 : 0);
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
        cursorPlaced_ = true;
        selectField(typed_.fieldAtOffset(date_, locale(), cursorPosition()));
    }
}

void DatePicker::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (!typing_ && event->button() == Qt::LeftButton) {
        // A date is one word to Qt; here a double-click chooses the field.
        selectField(
            typed_.fieldAtOffset(date_, locale(), cursorPositionAt(event->position().toPoint())));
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
    step(typed_.fieldAtOffset(date_, locale(), cursorPositionAt(event->position().toPoint())),
         steps);
    event->accept();
}

void DatePicker::showCalendarIcon() {
    calendarButton_->setIcon(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                              style()->standardIcon(QStyle::SP_ArrowDown)));
}

QCalendarWidget* DatePicker::calendarWidget() {
    return calendar_->calendar();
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
    return refusalNote_->isVisible() ? refusalNote_ : nullptr;
}

} // namespace app
