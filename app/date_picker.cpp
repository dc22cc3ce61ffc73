#include "app/date_picker.h"

#include "app/calendar_colours.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QCalendarWidget>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace app {

namespace {

// The colour of the frame and the note that mark a refused text.
const QColor RefusalColour(192, 0, 0);

bool OpensCalendar(const QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    return (event->key() == Qt::Key_F4 && modifiers == Qt::NoModifier) ||
           (event->key() == Qt::Key_Down && modifiers == Qt::AltModifier);
}

// How long a refused text is marked on the picker.
constexpr int RefusalMilliseconds = 6000;
// How much of a refused text the note quotes.
constexpr qsizetype RefusalQuoteLength = 24;

const QString RefusalNoteName = QStringLiteral("RefusalNote");

// The note says what happened in words; to assistive technology it is an alert. Orca does not
// read an alert that starts showing, so the message also goes out as DateRefused, for the
// window's spoken notice.
class RefusalNoteAccessible : public QAccessibleWidget {
public:
    explicit RefusalNoteAccessible(QLabel* note)
        : QAccessibleWidget(note, QAccessible::AlertMessage) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* RefusalNoteFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("QLabel") && object != nullptr &&
        object->objectName() == RefusalNoteName) {
        return new RefusalNoteAccessible(static_cast<QLabel*>(object));
    }
    return nullptr;
}

// Keys that step or confirm the date, so that a text being typed must be a date first.
bool ActsOnTheDate(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        return true;
    default:
        return false;
    }
}

bool IsPlainKey(const QKeyEvent* event) {
    return !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    KeepCalendarLegible(this);
    // Input methods and the compose key hand their text over as one commit string, which goes
    // through the same rules as keys.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Clicks land on the inner line edit, not on the picker.
    lineEdit()->installEventFilter(this);
    refusalTimer_.setSingleShot(true);
    refusalTimer_.setInterval(RefusalMilliseconds);
    connect(&refusalTimer_, &QTimer::timeout, this, &DatePicker::ClearRefusal);
    static const bool installed = [] {
        QAccessible::installFactory(RefusalNoteFactory);
        return true;
    }();
    static_cast<void>(installed);
}

bool DatePicker::focusNextPrevChild(bool next) {
    // Skips QDateTimeEdit's own version on purpose: that one walks the sections before leaving.
    // Typing ends here and not only on focus loss: in a window that is not the active one (no
    // window manager, or one that gives the keys to the window under the pointer) the move of
    // the focus sends the picker no focus-out event.
    FinishTyping();
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

void DatePicker::SetShortYears(ShortYear window) {
    shortYears_ = window;
}

void DatePicker::stepBy(int steps) {
    const QDate before = date();
    QDateEdit::stepBy(steps);
    if (date() != before) {
        emit DateCommitted();
    }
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

QLabel* DatePicker::RefusalNote() const {
    return refusalNote_ != nullptr && refusalNote_->isVisible() ? refusalNote_ : nullptr;
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (OpensCalendar(event)) {
        FinishTyping();
        ShowCalendar();
        event->accept();
        return;
    }
    if (typed_.Usable() && EditingKey(event)) {
        event->accept();
        return;
    }
    const int key = event->key();
    if (typing_) {
        if (!ActsOnTheDate(key)) {
            // Modifiers and keys QDateTimeEdit would apply to its own fields, not to this text.
            event->accept();
            return;
        }
        FinishTyping();
    }
    QDateEdit::keyPressEvent(event);
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        cursorPlaced_ = true;
    } else if (key == Qt::Key_Home || key == Qt::Key_End) {
        cursorPlaced_ = false;
    }
}

bool DatePicker::EditingKey(QKeyEvent* event) {
    if (event->matches(QKeySequence::Paste)) {
        Insert(QGuiApplication::clipboard()->text());
        return true;
    }
    if (!IsPlainKey(event)) {
        return false;
    }
    const bool select = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (!typing_) {
            // Editing what the picker shows, as in any text field.
            BeginTyping(true);
        }
        Erase(event->key() == Qt::Key_Delete);
        return true;
    case Qt::Key_Escape:
        if (!typing_) {
            return false;
        }
        CancelTyping();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (!typing_) {
            return false;
        }
        MoveCursor(event->key() == Qt::Key_Home   ? 0
                   : event->key() == Qt::Key_End  ? static_cast<int>(text_.size())
                   : event->key() == Qt::Key_Left ? cursor_ - 1
                                                  : cursor_ + 1,
                   select);
        return true;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text[0].isPrint()) {
        return false;
    }
    Insert(text);
    return true;
}

bool DatePicker::event(QEvent* event) {
    // QAbstractSpinBox hands input methods' text straight to its line edit, past every rule.
    if (event->type() == QEvent::InputMethod) {
        inputMethodEvent(static_cast<QInputMethodEvent*>(event));
        return true;
    }
    if (event->type() == QEvent::ChildPolished) {
        WatchCalendar(static_cast<QChildEvent*>(event)->child());
    }
    return QDateEdit::event(event);
}

void DatePicker::WatchCalendar(QObject* child) {
    // The calendar is met once the picker has made its popup: asking for calendarWidget() would
    // make a hidden one at once, which takes the screen reader's attention from the picker.
    auto* calendar = child->findChild<QCalendarWidget*>();
    if (calendar == nullptr || calendar == calendar_) {
        return;
    }
    calendar_ = calendar;
    // Each day reached in the open calendar, by the arrow keys or the mouse, is picked there.
    // Connected after the popup's own connection, which holds the day and so draws the chart
    // first. The calendar also follows every other change of the date, unseen.
    connect(calendar, &QCalendarWidget::selectionChanged, this, [this, calendar] {
        if (calendar->isVisible()) {
            emit DateCommitted();
        }
    });
}

void DatePicker::inputMethodEvent(QInputMethodEvent* event) {
    if (!typed_.Usable()) {
        QDateEdit::inputMethodEvent(event);
        return;
    }
    event->accept();
    if (!typing_ && (!event->commitString().isEmpty() || !event->preeditString().isEmpty())) {
        BeginTyping(false);
    }
    // What is being composed is shown at the cursor but is no part of the text until committed.
    preedit_ = event->preeditString();
    if (!event->commitString().isEmpty()) {
        Insert(event->commitString());
    } else if (typing_) {
        ShowTyped();
    }
}

void DatePicker::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::MouseFocusReason) {
        cursorPlaced_ = false;
    }
    QDateEdit::focusInEvent(event);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    FinishTyping();
    QDateEdit::focusOutEvent(event);
}

void DatePicker::mousePressEvent(QMouseEvent* event) {
    FinishTyping();
    QDateEdit::mousePressEvent(event);
}

void DatePicker::paintEvent(QPaintEvent* event) {
    QDateEdit::paintEvent(event);
    if (RefusalNote() == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(RefusalColour, 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

#if QT_CONFIG(wheelevent)
void DatePicker::wheelEvent(QWheelEvent* event) {
    FinishTyping();
    QDateEdit::wheelEvent(event);
}
#endif

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && TypedMouse(event)) {
        return true;
    }
    if (watched == lineEdit() && event->type() == QEvent::ChildPolished) {
        TakeOverPaste(static_cast<QChildEvent*>(event)->child());
    }
    return QDateEdit::eventFilter(watched, event);
}

void DatePicker::TakeOverPaste(QObject* menu) {
    // The context menu, made by the line edit just before it shows, would paste straight into the
    // line edit, past the typing rules; its Paste is typed text, as Ctrl+V is. The entry is known
    // by its text before the tab, in Qt's own translation as the line edit looks it up (a context
    // that is no literal keeps it out of the program's translation files).
    auto* popup = qobject_cast<QMenu*>(menu);
    if (popup == nullptr) {
        return;
    }
    static constexpr char LineEditContext[] = "QLineEdit";
    const QString paste = QCoreApplication::translate(LineEditContext, "&Paste");
    for (QAction* action : popup->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            disconnect(action, &QAction::triggered, lineEdit(), nullptr);
            connect(action, &QAction::triggered, this,
                    [this] { Insert(QGuiApplication::clipboard()->text()); });
        }
    }
}

bool DatePicker::TypedMouse(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (typing_ && !typed_.InField(Current(false)) && mouse->button() == Qt::LeftButton) {
            // A click in a typed text puts the cursor there, as in any text.
            selectingWithMouse_ = true;
            MoveCursor(lineEdit()->cursorPositionAt(mouse->position().toPoint()) - shownStart_,
                       mouse->modifiers() & Qt::ShiftModifier);
            return true;
        }
        FinishTyping();
        // The field clicked on is the one a single number replaces.
        cursorPlaced_ = true;
        return false;
    }
    case QEvent::MouseMove:
        if (selectingWithMouse_) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            MoveCursor(lineEdit()->cursorPositionAt(mouse->position().toPoint()) - shownStart_,
                       true);
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::MiddleButton &&
            QGuiApplication::clipboard()->supportsSelection()) {
            // The X11 selection pasted with the middle button is typed text like any other.
            Insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        return std::exchange(selectingWithMouse_, false);
    }
    default:
        return false;
    }
}

QValidator::State DatePicker::validate(QString& text, int& pos) const {
    // QDateTimeEdit's own reading would correct a typed text into its own fields.
    if (typing_ && text == shownText_) {
        return QValidator::Intermediate;
    }
    return QDateEdit::validate(text, pos);
}

void DatePicker::SetDateFormat(std::vector<FormatPiece> pieces) {
    CancelTyping();
    typed_ = TypedDate(std::move(pieces), calendar());
    setDisplayFormat(DisplayFormat(typed_.Pieces()));
}

int DatePicker::ChosenField() const {
    const QLineEdit* edit = lineEdit();
    if (edit->hasSelectedText()) {
        // A field shown selected, as after Tab, Up or Down: a selection of anything else, made
        // with the mouse or Shift, chooses none.
        const std::vector<TypedDate::Span> spans = typed_.FieldSpans(date(), locale());
        for (std::size_t i = 0; i < spans.size(); ++i) {
            if (spans[i].Start == edit->selectionStart() &&
                spans[i].Length == edit->selectedText().size()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }
    return cursorPlaced_ ? currentSectionIndex() : -1;
}

void DatePicker::BeginTyping(bool fromShownText) {
    ClearRefusal();
    typing_ = true;
    before_ = date();
    preedit_.clear();
    if (fromShownText) {
        const QLineEdit* edit = lineEdit();
        text_ = edit->text();
        field_ = -1;
        cursor_ = edit->cursorPosition();
        anchor_ = edit->hasSelectedText()
                      ? (edit->selectionStart() == cursor_ ? edit->selectionEnd()
                                                           : edit->selectionStart())
                      : cursor_;
        return;
    }
    // A new text, wherever the cursor was.
    field_ = ChosenField();
    text_.clear();
    cursor_ = anchor_ = 0;
}

void DatePicker::Insert(QStringView text) {
    if (!typing_) {
        BeginTyping(false);
    }
    // Tabs and line breaks, as between the cells or lines of a pasted table, separate numbers
    // as spaces do; other control characters are nothing one meant to type.
    QString printable;
    for (const QChar c : text) {
        if (c.isPrint()) {
            printable += c;
        } else if (c.isSpace()) {
            printable += QLatin1Char(' ');
        }
    }
    const int from = std::min(cursor_, anchor_);
    text_.replace(from, std::abs(cursor_ - anchor_), printable);
    cursor_ = anchor_ = from + static_cast<int>(printable.size());
    AfterEdit();
}

void DatePicker::Erase(bool forward) {
    if (cursor_ == anchor_) {
        const int at = forward ? cursor_ : cursor_ - 1;
        if (at < 0 || at >= text_.size()) {
            ShowTyped();
            return;
        }
        text_.remove(at, 1);
        cursor_ = anchor_ = at;
    } else {
        const int from = std::min(cursor_, anchor_);
        text_.remove(from, std::abs(cursor_ - anchor_));
        cursor_ = anchor_ = from;
    }
    AfterEdit();
}

void DatePicker::MoveCursor(int to, bool select) {
    cursor_ = std::clamp(to, 0, static_cast<int>(text_.size()));
    if (!select) {
        anchor_ = cursor_;
    }
    ShowTyped();
}

TypedDate::Limits DatePicker::ReadLimits() const {
    return {minimumDate(), maximumDate(), QDate::currentDate(), shortYears_};
}

TypedDate::Typing DatePicker::Current(bool finished) const {
    return {text_, field_, before_, finished};
}

void DatePicker::AfterEdit() {
    // The chart always shows what the text says, or the date from before the typing.
    const QDate held = typed_.Read(Current(false), ReadLimits()).value_or(before_);
    if (held != date()) {
        setDate(held);
    }
    ShowTyped();
}

void DatePicker::ShowTyped() {
    const TypedDate::Shown shown = typed_.Show(Current(false), locale());
    shownStart_ = shown.Start;
    shownText_ = shown.Text;
    shownText_.insert(shownStart_ + cursor_, preedit_);
    QLineEdit* edit = lineEdit();
    // QDateTimeEdit must not see this text: it would read it as its own and correct it.
    const QSignalBlocker quiet(edit);
    edit->setText(shownText_);
    if (anchor_ != cursor_) {
        edit->setSelection(shownStart_ + anchor_, cursor_ - anchor_);
    } else {
        edit->setCursorPosition(shownStart_ + cursor_ + static_cast<int>(preedit_.size()));
    }
}

void DatePicker::FinishTyping() {
    if (!typing_) {
        return;
    }
    const TypedDate::Typing typing = Current(true);
    const int field = typed_.InField(typing) ? field_ : typed_.FieldAt(text_, cursor_);
    if (const std::optional<QDate> date = typed_.Read(typing, ReadLimits())) {
        EndTyping(*date, field);
        emit DateCommitted();
        return;
    }
    const QString refused = text_;
    EndTyping(before_, field);
    Refuse(refused);
}

void DatePicker::CancelTyping() {
    if (typing_) {
        EndTyping(before_, typed_.FieldAt(text_, cursor_));
    }
}

void DatePicker::EndTyping(QDate date, int field) {
    typing_ = false;
    text_.clear();
    preedit_.clear();
    shownText_.clear();
    selectingWithMouse_ = false;
    // Also when nothing changes: writing the date makes QDateTimeEdit show its own text again.
    setDate(date);
    setCurrentSectionIndex(field);
}

void DatePicker::Refuse(const QString& refused) {
    // A long paste is named by its beginning.
    const QString typed = refused.size() > RefusalQuoteLength
                              ? refused.left(RefusalQuoteLength) + QChar(u'…')
                              : refused;
    const QString kept = textFromDateTime(dateTime());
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
        refusalNote_->setObjectName(RefusalNoteName);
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
    emit DateRefused(message);
}

void DatePicker::ClearRefusal() {
    refusalTimer_.stop();
    if (refusalNote_ != nullptr && refusalNote_->isVisible()) {
        refusalNote_->hide();
        update();
    }
}

} // namespace app
