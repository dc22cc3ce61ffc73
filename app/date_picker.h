#pragma once

#include "app/typed_date.h"

#include <QDateEdit>
#include <QTimer>

class QCalendarWidget;
class QLabel;

namespace app {

// A date edit with a drop-down month calendar that is typed the way people write dates.
//
// Tab and Shift+Tab leave the picker at once, as on the desktop's native date pickers, instead
// of walking through the day, month and year fields first; no other key leaves it.
//
// What is typed, by keys, a paste or an input method's commit, is a text of its own that the
// picker shows exactly as typed and reads by TypedDate's rules: three numbers (or six or eight
// digits) are a whole date from the first field wherever the cursor was, and a single number
// replaces the field the user chose by a click, by Left or Right, or that is shown selected.
// The text is edited like any text (Backspace, Delete, Left, Right, Home, End, a click in it).
// Every whole date on the way is held at once; while the text is no date, the date held before
// typing is. Leaving the picker (Tab, Enter, a click elsewhere, focus loss) or Up and Down
// finish the text: if it is then no date, the date before comes back, whole, and the picker
// says so with a red frame and a short note below it, an alert to assistive technology whose
// message also goes out as DateRefused.
// Escape takes the typing back without a note.
//
// F4 and Alt+Down open the calendar; Escape closes it.
//
// The date drawn follows the typing, but only a date the user has settled on is committed: a typed
// text read as a date when the picker is left or Enter pressed, a step with the keys or the wheel,
// a day picked in the calendar. A screen reader is told of those alone, and of each refusal.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Opens the drop-down calendar under the picker, as a click on its arrow does.
    void ShowCalendar();

    // Shows dates in pieces (numeric fields and the locale's texts, in display order) and reads
    // what is typed by them.
    void SetDateFormat(std::vector<FormatPiece> pieces);

    // The note shown while a typed text has been refused, or nullptr.
    QLabel* RefusalNote() const;

    // How a year of one or two digits is read; around this year by default.
    void SetShortYears(ShortYear window);

    void stepBy(int steps) override;

signals:
    // The user has settled on the date the picker now holds; sent after dateChanged has been
    // handled, so whatever follows the date has followed it.
    void DateCommitted();
    // A typed text was refused with message, which the note under the picker shows.
    void DateRefused(const QString& message);

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif
    bool eventFilter(QObject* watched, QEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    bool EditingKey(QKeyEvent* event);
    bool TypedMouse(QEvent* event);
    void TakeOverPaste(QObject* menu);
    void WatchCalendar(QObject* child);
    int ChosenField() const;
    void BeginTyping(bool fromShownText);
    void Insert(QStringView text);
    void Erase(bool forward);
    void MoveCursor(int to, bool select);
    void AfterEdit();
    void ShowTyped();
    TypedDate::Limits ReadLimits() const;
    TypedDate::Typing Current(bool finished) const;
    void FinishTyping();
    void CancelTyping();
    void EndTyping(QDate date, int field);
    void Refuse(const QString& refused);
    void ClearRefusal();

    // The pieces the picker shows and reads typing by; unusable until SetDateFormat.
    TypedDate typed_;
    ShortYear shortYears_ = ShortYear::NearThisYear;

    // The text being typed, the cursor and the other end of the selection in it, the text an
    // input method is composing at the cursor, and what the picker shows of it all.
    bool typing_ = false;
    QString text_;
    int cursor_ = 0;
    int anchor_ = 0;
    QString preedit_;
    int field_ = -1;
    QDate before_;
    QString shownText_;
    int shownStart_ = 0;
    bool selectingWithMouse_ = false;
    // Whether the cursor was put into a field by a click or by Left or Right.
    bool cursorPlaced_ = false;

    // The drop-down calendar, once the picker has made it.
    QCalendarWidget* calendar_ = nullptr;

    QLabel* refusalNote_ = nullptr;
    QTimer refusalTimer_;
};

} // namespace app
