#pragma once

#include "app/dateentry/typed_date.h"

#include <QLineEdit>
#include <QPointer>

#include <optional>

class QAction;
class QLabel;

namespace app {
class CalendarPopup;
class RefusalNote;
} // namespace app

namespace app {

// A date field that is Qt's own line edit: Qt does all the editing (cursor, selection, undo,
// the clipboard, drag and drop, input methods); the picker only reads what was typed by
// TypedDate's rules, keeps the date, steps its fields and opens a month calendar.
//
// The field chosen by Tab, a click or a double-click is shown selected, so one number typed
// replaces it as a line edit replaces any selection; a cursor put into a field by Left or Right
// chooses that field too. Any other typing starts a text of its own. Every whole date on the way
// is held at once; leaving the picker (Tab, Enter, a click elsewhere, focus loss) reads the text
// once more and commits it, or, where it is no date, brings back the date from before with a red
// frame and a short note, an alert to assistive technology whose message also goes out as
// dateRefused. Escape takes the typing back.
//
// What a text means is the typing rules' to say alone: the picker hands them the whole text after
// each edit and, for the first edit of the held date's text, what the user had chosen in it (the
// field and the selection or cursor), which it keeps from Qt's selection and cursor signals.
//
// Up, Down, Page Up and Page Down step the field the cursor is in, the wheel the field under the
// pointer. The calendar button, F4 and Alt+Down open a calendar; a day picked there is the date,
// Escape closes it and keeps the date from before it opened.
class DatePicker : public QLineEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);
    ~DatePicker() override;
    DatePicker(const DatePicker&) = delete;
    DatePicker& operator=(const DatePicker&) = delete;

    [[nodiscard]] QDate date() const { return date_; }
    // The date as the picker shows it once the typing is over.
    [[nodiscard]] QString dateText() const;
    void setDate(QDate date);
    void setDateRange(QDate first, QDate last);
    [[nodiscard]] QDate minimumDate() const { return first_; }
    [[nodiscard]] QDate maximumDate() const { return last_; }

    // Shows dates in pieces (numeric fields and the locale's texts, in display order) and reads
    // what is typed by them.
    void setDateFormat(std::vector<FormatPiece> pieces);
    // How a year of one or two digits is read; around this year by default.
    void setShortYears(ShortYear window) { shortYears_ = window; }

    // The field a single number typed now replaces, or -1.
    [[nodiscard]] int chosenField() const;
    // Steps the chosen field (the day if none) by steps, as Up and Down do.
    void stepBy(int steps);

    // Opens the drop-down calendar, made when first opened.
    void showCalendar();

    // The note shown while a typed text has been refused, or nullptr.
    [[nodiscard]] QLabel* refusalNote() const;

signals:
    void dateChanged(QDate date);
    // The user has settled on the date the picker now holds; sent after dateChanged has been
    // handled, so whatever follows the date has followed it.
    void dateCommitted();
    // A typed text was refused with message, which the note under the picker shows.
    void dateRefused(const QString& message);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void noteChoice();
    void placeCursor(bool placed);
    void readEdit(const QString& text);
    void rewrite(const QString& text, int cursor);
    [[nodiscard]] TypedDate::Limits limits() const;
    [[nodiscard]] int typingField() const;
    void selectField(int field);
    void step(int field, int steps);
    void hold(QDate date);
    void showDate();
    void finishTyping();
    void showCalendarIcon();
    void commit(QDate date);

    TypedDate rules_;
    ShortYear shortYears_ = ShortYear::NearThisYear;
    QDate date_;
    QDate first_;
    QDate last_;

    // While typing: what the text says, with the date from before.
    std::optional<TypedDate::Typing> typing_;
    // The text shown for the held date, and what the user has chosen in it, which the first edit
    // of it replaces.
    QString shown_;
    TypedDate::Choice choice_;
    // Whether the cursor was put into a field by a click or by Left or Right.
    bool cursorPlaced_ = false;
    bool rewriting_ = false;
    int wheel_ = 0;

    CalendarPopup* calendar_;
    QPointer<RefusalNote> refusalNote_;
    QAction* calendarButton_ = nullptr;
    bool calendarIconAsked_ = false;
};

} // namespace app
