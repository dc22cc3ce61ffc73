#pragma once

#include "app/typed_date.h"

#include <QDateEdit>

namespace app {

// A date edit with a drop-down month calendar that is typed the way people write dates.
//
// Tab and Shift+Tab leave the picker at once, as on the desktop's native date pickers, instead
// of walking through the day, month and year fields first. Inside the picker Left and Right,
// any separator key and filling a field move between the fields; the separator key never
// leaves the picker. Digits replace the field they are typed into (see TypedDate), and a day
// the held month cannot hold is kept until the whole date is typed. Every whole date typed is
// held at once; a year of one or two digits becomes a full year by POSIX's %y rule when the
// user leaves it (Tab, Enter, another key that moves, a click, focus loss). What cannot be
// held when leaving (no day, 31 February, a year out of range) gives way to the held date.
//
// F4 and Alt+Down open the calendar; Escape closes it.
class DatePicker : public QDateEdit {
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Opens the drop-down calendar under the picker, as a click on its arrow does.
    void ShowCalendar();

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
#if QT_CONFIG(wheelevent)
    void wheelEvent(QWheelEvent* event) override;
#endif
    bool eventFilter(QObject* watched, QEvent* event) override;
    QValidator::State validate(QString& text, int& pos) const override;

private:
    bool TypingKey(QKeyEvent* event);
    bool IsSeparatorKey(const QString& text) const;
    void PrepareTyping();
    void AfterTypedKey(bool lastFieldFull);
    void ShowTyped();
    void FinishTyping();

    TypedDate typed_;
    // The display format typed_ was made for; an empty typed_ until the first key.
    QString typedFormat_;
    // The text the picker shows while a date is being typed, which only this class can read.
    QString typedText_;
    bool typedUsable_ = false;
};

} // namespace app
