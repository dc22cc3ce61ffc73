#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace app {

// One piece of a date edit's display format, in QDateTimeEdit's format language.
struct FormatPiece {
    enum Kind { Text, Day, Month, Year, Weekday };
    Kind Type;
    // The letters of a field: d dd for the day, M MM MMM MMMM for the month, yy yyyy for the
    // year, ddd dddd for the weekday. For Text, the literal text without its quotes.
    QString Letters;
};

// The pieces of a date-only display format as QDateTimeEdit reads it: runs of d and M of up to
// four letters, yyyy and yy, text in single quotes ('' is a quote), and every other character
// as literal text. Neighbouring literal text is joined into one piece.
[[nodiscard]] std::vector<FormatPiece> ReadDisplayFormat(QStringView format);

// POSIX's %y rule for a year written with one or two digits: 69-99 are 1969-1999 and 00-68 are
// 2000-2068.
[[nodiscard]] int PosixFullYear(int twoDigitYear);

// The date a user is typing into a date edit, field by field, the way it is written: each field
// the user has begun holds the digits typed so far, the others show the held date. Fields are
// counted in the order of the format's fields, weekdays included, which is also the order of
// QDateTimeEdit's sections.
//
// A field is replaced by the first digit typed into it and is full after two digits (four for a
// four-digit year), or after one digit that no second digit could follow (a day from 4, a month
// from 2); a full field hands over to the next field that takes digits. A separator moves on
// too, unless the field has just handed over by itself, so that "3.5.1980" and "03.05.1980"
// both fill day, month and year. The typed fields are kept as typed even where the held month
// cannot hold the typed day; only the whole date is judged.
class TypedDate {
public:
    TypedDate() = default;
    // Day, month and year are counted in calendar, as the edit shows them.
    explicit TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar = QCalendar());

    // Whether the format can be typed field by field: it has a day, a month and a year.
    bool Usable() const { return usable_; }
    // Whether the user has begun typing since the last Begin or Clear.
    bool Typing() const { return typing_; }
    // The field being typed into.
    int CurrentField() const { return current_; }
    // Whether a digit or backspace has gone into the current field.
    bool CurrentFieldBegun() const { return !justFilled_ && fields_[current_].Digits.has_value(); }
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    FormatPiece::Kind FieldKind(int field) const;

    // Starts typing in field (or the next field after it that takes digits) over held.
    void Begin(int field, QDate held);
    void Clear();

    // A digit 0-9 for the current field. Returns whether the last field is now full.
    bool Digit(int value);
    // A separator key: on to the next field, if any, unless a field has just filled. A year
    // of one or two digits becomes a full year by PosixFullYear, as the user has finished it.
    // Returns whether the field changed.
    bool Separator();
    // Takes back the last digit of the current field; a field not yet typed into starts from
    // the digits it shows.
    void Backspace();

    // The date the typed fields make with the untyped fields of held, if it is a whole date in
    // [first, last]. A year being typed is whole with all its digits; when leaving is set, a
    // year of one or two digits counts by PosixFullYear, as a user who has left the field has
    // finished it.
    std::optional<QDate> Result(QDate first, QDate last, bool leaving) const;

    // The text the edit shows while typing, in locale's digits and names, and where the
    // current field stands in it.
    struct Shown {
        QString Text;
        int FieldStart;
        int FieldLength;
    };
    Shown Show(const QLocale& locale) const;

    // The text of the format for date with no field typed.
    QString Render(QDate date, const QLocale& locale) const;

private:
    struct Field {
        FormatPiece::Kind Type;
        QString Letters;
        int Piece;                     // index in pieces_
        std::optional<QString> Digits; // ASCII digits typed, when the field was typed into
    };

    bool TakesDigits(int field) const;
    int NextDigitField(int field) const;
    int MaxDigits(const Field& field) const;
    bool IsFull(const Field& field) const;
    QString HeldDigits(const Field& field) const;
    QString FieldText(const Field& field, const QLocale& locale) const;

    std::vector<FormatPiece> pieces_;
    std::vector<Field> fields_;
    bool usable_ = false;
    bool typing_ = false;
    bool justFilled_ = false;
    int current_ = 0;
    QDate held_;
    QCalendar calendar_;
};

} // namespace app
