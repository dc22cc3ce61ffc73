#include "app/date_picker.h"

#include "app/calendar_colours.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QCalendarWidget>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QValidator>

#include <algorithm>
#include <memory>

namespace app {

namespace {

// The colour of the frame and the note that mark a refused text.
const QColor RefusalColour(192, 0, 0);
// How long a refused text is marked on the picker.
constexpr int RefusalMilliseconds = 6000;
// How much of a refused text the note quotes.
constexpr qsizetype RefusalQuoteLength = 24;
// Page Up and Page Down step a field by this much.
constexpr int PageSteps = 10;

// Tabs and line breaks, as between the cells or lines of a pasted table, separate numbers as
// spaces do; other control characters are nothing one meant to type.
class PrintableText : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& text, int&) const override {
        QString printable;
        for (const QChar c : text) {
            if (c.isPrint()) {
                printable += c;
            } else if (c.isSpace()) {
                printable += QLatin1Char(' ');
            }
        }
        text = printable;
        return Acceptable;
    }
};

bool OpensCalendar(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

int StepsOf(int key) {
    switch (key) {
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

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QLineEdit(parent), date_(2000, 1, 1), first_(1752, 9, 14), last_(9999, 12, 31) {
    setValidator(new PrintableText(this));
    //: The calendar button's tip, and the drop-down calendar as a screen reader names it.
    QAction* open = addAction(QIcon::fromTheme(QStringLiteral("x-office-calendar"),
                                               style()->standardIcon(QStyle::SP_ArrowDown)),
                              QLineEdit::TrailingPosition);
    open->setToolTip(tr("Kalender"));
    connect(open, &QAction::triggered, this, &DatePicker::showCalendar);
    connect(this, &QLineEdit::textEdited, this, &DatePicker::readEdit);
    refusalTimer_.setSingleShot(true);
    refusalTimer_.setInterval(RefusalMilliseconds);
    connect(&refusalTimer_, &QTimer::timeout, this, &DatePicker::clearRefusal);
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
    if (date_.isValid()) {
        setDate(date_);
    }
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
    const std::vector<TypedDate::Span> spans = typed_.FieldSpans(date_, locale());
    if (hasSelectedText()) {
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].Start == selectionStart() && spans[i].Length == selectionLength()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    return cursorPlaced_ ? fieldAt(cursorPosition()) : -1;
}

int DatePicker::fieldAt(int position) const {
    const std::vector<TypedDate::Span> spans = typed_.FieldSpans(date_, locale());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (position <= spans[i].Start + spans[i].Length) {
            return static_cast<int>(i);
        }
    }
    return static_cast<int>(spans.size()) - 1;
}

void DatePicker::selectField(int field) {
    const std::vector<TypedDate::Span> spans = typed_.FieldSpans(date_, locale());
    if (field >= 0 && field < static_cast<int>(spans.size())) {
        setSelection(spans[field].Start, spans[field].Length);
    }
}

void DatePicker::readEdit(const QString& text) {
    if (rewriting_ || !typed_.Usable()) {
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
    if (field_ >= 0 && !typed_.InField(current(false))) {
        // More than a number in the field: from now on the text is just what was typed.
        const int cursor = cursorPosition() - static_cast<int>(head_.size());
        const QString typed = current(false).Text;
        field_ = -1;
        head_.clear();
        tail_.clear();
        rewrite(typed, cursor);
    }
    // The chart always shows what the text says, or the date from before the typing.
    hold(typed_.Read(current(false), {first_, last_, QDate::currentDate(), shortYears_})
             .value_or(before_));
}

void DatePicker::beginTyping(const QString& text) {
    clearRefusal();
    typing_ = true;
    before_ = date_;
    field_ = -1;
    head_.clear();
    tail_.clear();
    const qsizetype grown = text.size() - shown_.size();
    const int end = cursorPosition();
    if (choice_ >= 0) {
        const TypedDate::Span span = typed_.FieldSpans(date_, locale())[choice_];
        const QString head = shown_.left(span.Start);
        const QString tail = shown_.mid(span.Start + span.Length);
        if (text.size() >= head.size() + tail.size() && text.startsWith(head) &&
            text.endsWith(tail)) {
            field_ = choice_;
            head_ = head;
            tail_ = tail;
            if (!choiceSelected_ && grown > 0) {
                // Typed into a field the cursor was put in: the number replaces the field.
                const QString typed = text.mid(end - grown, grown);
                rewrite(head + typed + tail, static_cast<int>(head.size() + typed.size()));
            }
            return;
        }
    }
    if (grown > 0 && end >= grown && text.left(end - grown) + text.mid(end) == shown_) {
        // Typed or pasted into the shown date: a new text, wherever the cursor was.
        const QString typed = text.mid(end - grown, grown);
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
        if (calendar_ != nullptr) {
            calendar_->setSelectedDate(date);
        }
        emit dateChanged(date);
    }
}

void DatePicker::showDate() {
    shown_ = typed_.Render(date_, locale());
    if (text() != shown_) {
        rewriting_ = true;
        setText(shown_);
        rewriting_ = false;
    }
}

void DatePicker::finishTyping() {
    if (!typing_) {
        return;
    }
    const TypedDate::Typing typing = current(true);
    const QString refused = text();
    const int field = field_ >= 0 ? field_ : typed_.FieldAt(typing.Text, cursorPosition());
    typing_ = false;
    const std::optional<QDate> date =
        typed_.Read(typing, {first_, last_, QDate::currentDate(), shortYears_});
    hold(date.value_or(before_));
    shown_ = typed_.Render(date_, locale());
    rewrite(shown_, 0);
    selectField(field);
    if (date) {
        emit dateCommitted();
    } else {
        refuse(refused);
    }
}

void DatePicker::cancelTyping() {
    typing_ = false;
    hold(before_);
    showDate();
    selectField(0);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Typing ends here and not only on focus loss: in a window that is not the active one the
    // move of the focus sends the picker no focus-out event.
    finishTyping();
    return QLineEdit::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const int steps = StepsOf(event->key());
    if (OpensCalendar(event)) {
        showCalendar();
    } else if (event->key() == Qt::Key_Escape && typing_) {
        cancelTyping();
    } else if (steps != 0 && !(event->modifiers() & Qt::AltModifier)) {
        const int field =
            typing_ ? (field_ >= 0 ? field_ : typed_.FieldAt(current(false).Text, cursorPosition()))
                    : fieldAt(cursorPosition());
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
    if (field < 0 || field >= typed_.FieldCount()) {
        return;
    }
    const QDate before = date_;
    FormatPiece::Kind kind = FormatPiece::Day;
    int index = 0;
    for (const FormatPiece& piece : typed_.Pieces()) {
        if (piece.Type != FormatPiece::Text && index++ == field) {
            kind = piece.Type;
        }
    }
    switch (kind) {
    case FormatPiece::Year:
        hold(std::clamp(date_.addYears(steps), first_, last_));
        break;
    case FormatPiece::Month:
        hold(std::clamp(date_.addMonths(steps), first_, last_));
        break;
    default:
        hold(std::clamp(date_.addDays(steps), first_, last_));
        break;
    }
    showDate();
    selectField(field);
    if (date_ != before) {
        emit dateCommitted();
    }
}

bool DatePicker::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonRelease:
    case QEvent::ContextMenu:
        if (!typing_) {
            // The field an edit about to come replaces, if any.
            choice_ = chosenField();
            choiceSelected_ = hasSelectedText();
        }
        break;
    default:
        break;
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
    selectField(event->reason() == Qt::BacktabFocusReason ? typed_.FieldCount() - 1 : 0);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    // A context menu takes the focus for a moment; the typing goes on after it.
    if (event->reason() != Qt::PopupFocusReason) {
        finishTyping();
    }
    QLineEdit::focusOutEvent(event);
}

void DatePicker::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (!typing_ && event->button() == Qt::LeftButton && !hasSelectedText()) {
        // The field clicked on is chosen, and shown so.
        cursorPlaced_ = true;
        selectField(fieldAt(cursorPosition()));
    }
}

void DatePicker::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    if (!typing_ && event->button() == Qt::LeftButton) {
        // A date is one word to Qt; here a double-click chooses the field.
        selectField(fieldAt(cursorPositionAt(event->position().toPoint())));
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
    if (refusalNote() == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(RefusalColour, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void DatePicker::wheelEvent(QWheelEvent* event) {
    finishTyping();
    wheel_ += event->angleDelta().y();
    const int steps = wheel_ / QWheelEvent::DefaultDeltasPerStep;
    wheel_ %= QWheelEvent::DefaultDeltasPerStep;
    step(fieldAt(cursorPositionAt(event->position().toPoint())), steps);
    event->accept();
}

QRect DatePicker::characterRect(int offset) const {
    const QString shown = text();
    if (offset < 0 || offset >= shown.size()) {
        return {};
    }
    // Measured from where Qt draws the cursor, which knows the margins and the scrolling.
    const QFontMetrics metrics = fontMetrics();
    const QRect cursor = cursorRect();
    const int left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                     metrics.horizontalAdvance(shown.left(cursorPosition()));
    const QRect letter(left, cursor.top(), metrics.horizontalAdvance(shown[offset]),
                       cursor.height());
    return {mapToGlobal(letter.topLeft()), letter.size()};
}

QCalendarWidget* DatePicker::calendarWidget() {
    if (calendar_ != nullptr) {
        return calendar_;
    }
    calendar_ = new QCalendarWidget(this);
    calendar_->setWindowFlags(Qt::Popup);
    calendar_->setAccessibleName(tr("Kalender"));
    if (auto* days = calendar_->findChild<QAbstractItemView*>()) {
        days->setAccessibleName(calendar_->accessibleName());
    }
    if (auto* year = calendar_->findChild<QSpinBox*>()) {
        //: The drop-down calendar's box for the year.
        year->setAccessibleName(tr("Jahr"));
    }
    calendar_->installEventFilter(this);
    KeepCalendarLegible(calendar_);
    // The chart follows each day reached in the open calendar.
    connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
        if (calendar_->isVisible() && calendar_->selectedDate() != date_) {
            hold(calendar_->selectedDate());
            showDate();
            emit dateCommitted();
        }
    });
    connect(calendar_, &QCalendarWidget::clicked, this, &DatePicker::pickDay);
    connect(calendar_, &QCalendarWidget::activated, this, &DatePicker::pickDay);
    return calendar_;
}

void DatePicker::showCalendar() {
    if (isReadOnly()) {
        return;
    }
    finishTyping();
    QCalendarWidget* calendar = calendarWidget();
    calendar->setDateRange(first_, last_);
    calendar->setSelectedDate(date_);
    beforeCalendar_ = date_;
    picked_ = false;
    calendar->adjustSize();
    const QRect screen = this->screen()->availableGeometry();
    QPoint at = mapToGlobal(QPoint(0, height()));
    if (at.y() + calendar->height() > screen.bottom()) {
        at.setY(mapToGlobal(QPoint(0, 0)).y() - calendar->height());
    }
    at.setX(std::clamp(at.x(), screen.left(),
                       std::max(screen.left(), screen.right() - calendar->width())));
    calendar->move(at);
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void DatePicker::pickDay(QDate day) {
    picked_ = true;
    calendar_->close();
    if (day != date_) {
        hold(day);
        showDate();
        emit dateCommitted();
    }
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendar_ && event->type() == QEvent::Hide && !picked_ &&
        date_ != beforeCalendar_) {
        // Closed without a day picked, by Escape or a click elsewhere: as before it opened.
        hold(beforeCalendar_);
        showDate();
        emit dateCommitted();
    }
    return QLineEdit::eventFilter(watched, event);
}

QLabel* DatePicker::refusalNote() const {
    return refusalNote_ != nullptr && refusalNote_->isVisible() ? refusalNote_ : nullptr;
}

void DatePicker::refuse(const QString& refused) {
    // A long paste is named by its beginning.
    const QString typed = refused.size() > RefusalQuoteLength
                              ? refused.left(RefusalQuoteLength) + QChar(u'…')
                              : refused;
    const QString kept = shown_;
    const QString message =
        typed.trimmed().isEmpty()
            //: Shown for a few seconds under a date picker left empty; %1 is the date it keeps.
            ? tr("Kein Datum eingegeben; es bleibt beim %1.").arg(kept)
            //: Shown for a few seconds under a date picker whose typed text is no date; %1 is
            //: that text, %2 the date the picker keeps. One line, under 60 characters if possible.
            : tr("„%1“ ist kein gültiges Datum; es bleibt beim %2.").arg(typed, kept);
    if (refusalNote_ == nullptr) {
        // A window of its own, like a tool tip: it takes no focus and covers nothing of the
        // chart, which ends where the picker's bar begins.
        refusalNote_ = new QLabel(this, Qt::ToolTip);
        refusalNote_->setObjectName(QStringLiteral("RefusalNote"));
        refusalNote_->setTextFormat(Qt::PlainText);
        refusalNote_->setMargin(3);
        // Dark red on a pale ground has a contrast of 6.0:1 (WCAG AA asks 4.5:1).
        refusalNote_->setStyleSheet(
            QStringLiteral("QLabel { background: #fff4f4; color: %1; border: 1px solid %1; }")
                .arg(RefusalColour.name()));
    }
    refusalNote_->setText(message);
    refusalNote_->adjustSize();
    refusalNote_->move(mapToGlobal(QPoint(0, height())));
    refusalNote_->show();
    // Some assistive technology reads an alert when it starts showing; Qt tells that of a
    // tool-tip window to nobody by itself.
    QAccessibleEvent showing(refusalNote_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
    QAccessibleEvent alert(refusalNote_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    refusalTimer_.start();
    update();
    emit dateRefused(message);
}

void DatePicker::clearRefusal() {
    refusalTimer_.stop();
    if (refusalNote_ != nullptr && refusalNote_->isVisible()) {
        refusalNote_->hide();
        update();
    }
}

} // namespace app
