#pragma once

#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <array>
#include <optional>
#include <vector>

namespace planets {
struct LocaleNames;
}

namespace app {

// One piece of what a date edit shows: a numeric field or the locale's text between fields.
struct FormatPiece {
    enum Kind { Text, Day, Month, Year };
    Kind Type;
    // The letters of a field in Qt's date format language (QLocale::toString): d dd for the day, M
    // MM for the month, yy yyyy for the year. For Text, the text itself.
    QString Letters;
    // For Year: how many years the year shown counts ahead of the calendar's, where the locale
    // writes the years of an era (543 for the Buddhist era: 2523 for 1980); 0 otherwise.
    int YearsAhead = 0;
};

// Which full year a year written with one or two digits stands for.
enum class ShortYear {
    // The latest such year that is not after this year: a birth has happened.
    NotAfterThisYear,
    // The one from 50 years before this year to 49 after, the window spreadsheets use.
    NearThisYear,
};

// The full year shortYear (0-99) stands for, read around thisYear.
[[nodiscard]] int fullYear(int shortYear, int thisYear, ShortYear window);

// The words a date may be written with besides its numbers, each folded by foldedWord.
struct DateWords {
    // Every name of each month, January first, and of each weekday, Monday first.
    std::array<std::vector<QString>, 12> Months;
    std::array<std::vector<QString>, 7> Weekdays;
    // The words a locale writes between the fields of its dates, such as "de" in Spanish.
    std::vector<QString> Separators;
};

// word as names are compared: in any letter case, without a final full stop.
[[nodiscard]] QString foldedWord(QStringView word);

// The locale's names in every form glibc has, the English names, and the words between the
// fields of locale's own date formats.
[[nodiscard]] DateWords dateWords(const planets::LocaleNames& names, const QLocale& locale);

// The rules by which the text typed into a date edit is a date. A date edit shows its pieces in
// display order; while the user types, it shows exactly what was typed, and what that text is
// depends on the text alone (and, for one number, on the field the user chose), never on where
// the cursor happened to be:
// - Three numbers are a whole date in the order of the fields, day and month of one or two digits,
//   the year of one, two or four, with any run of separator characters between them (spaces,
//   tabs and line breaks, punctuation, symbols, and the letters the format itself writes between
//   its fields, such as 년 or 年) and an optional run at the end. Digits of any script count.
// - A month's name (of the locale, or English) in place of its number, with the day and the year
//   in the fields' order, or the year first where it alone has four digits: 3. Mai 1980, May 3,
//   1980. The words the locale writes between its fields separate; any other word is no date.
// - A weekday's name before or after any of these, which must be the date's.
// - Three numbers of which the first has four digits are year, month and day, as ISO 8601 writes
//   them, whatever the order of the fields: no format writes a day of four digits.
// - One run of six or eight digits is a whole date too: two digits for day and month, two or
//   four for the year, in the fields' order.
// - One run of digits alone, where the user chose a field, replaces that field of the held
//   date if it fits it: one or two digits for day and month, one, two or four for the year.
// - A whole date may be followed by a time of day, as a spreadsheet's date-time cell or ISO 8601
//   writes one (03.05.1980 14:30:00, 1980-05-03T14:30+02:00, 5/3/1980 2:30 PM); it is left out.
// A year of one or two digits becomes a full year by fullYear, around today, once it is finished:
// when a separator follows it or the user leaves the edit. Where the year counts an era ahead of
// the calendar (FormatPiece::YearsAhead), the year is shown in the era and read in it: a short
// year around today's year of the era; four digits from the era's year of the first date on (2144
// for the Buddhist era from 1601), and five; a four-digit year before that, which cannot be one of
// the era in range, stays the calendar's (1980 is 1980). Anything else is no date; so is a day
// the month cannot hold, or a date out of range. A date is never made of typed and held parts
// except for the one chosen field.
//
// What was typed is read off the edit's whole text after each edit (begin, follow): what the
// first edit wrote in the place of the user's choice (keys, a paste, an input method's text) is
// what was typed, kept in the chosen field while it is a number that fits it; after any other
// edit, such as Backspace, the held date's text is read as it now is, with the chosen field as
// long as the text around it stays.
class TypedDate {
public:
    TypedDate() = default;
    // Day, month and year are counted in calendar, as the edit shows them.
    explicit TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar = QCalendar(),
                       DateWords words = {});

    // Whether the format has a day, a month and a year that can be typed.
    bool usable() const { return usable_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }

    // What the user means when typing.
    struct Typing {
        QString Text;
        // The field a single number replaces (an index below fieldCount()), or -1.
        int Field = -1;
        // The date held when typing began; the chosen field replaces its part of it.
        QDate Held;
        // Whether the user has left the edit, which finishes a short year.
        bool Finished = false;
    };

    // The dates a text may mean, and how it reads short years.
    struct Limits {
        QDate First;
        QDate Last;
        // The day the text is typed on, which short years are read around.
        QDate Today;
        ShortYear Window = ShortYear::NearThisYear;
    };

    // What a text means, or why it is no date.
    struct Reading {
        enum Kind {
            Read,
            // No date can be read from it, whatever the numbers.
            Unreadable,
            // Day, month and year are read, but the month has no such day (31.02.2011).
            NoSuchDay,
            // A real date, from before limits.First or after limits.Last.
            OutOfRange,
            // A real date whose weekday is not the one the text names.
            OtherWeekday,
        };
        Kind Result = Unreadable;
        // The date read; for OutOfRange and OtherWeekday, the date the text names.
        QDate Date;
    };
    [[nodiscard]] Reading reading(const Typing& typing, const Limits& limits) const;

    // The date the text means, if it is a whole date from limits.First to limits.Last.
    [[nodiscard]] std::optional<QDate> read(const Typing& typing, const Limits& limits) const;

    // The form of the format's dates, with each field written by the letters given for its kind
    // (TT.MM.JJJJ): the form a text that cannot be read should take.
    [[nodiscard]] QString form(const QString& day, const QString& month, const QString& year) const;
    // How many years the year field's era is ahead of the Gregorian calendar; 0 for none.
    [[nodiscard]] int yearsAhead() const;

    // What the user had chosen in the held date's text when the first edit came: the field a
    // number replaces (or -1) and the selection the edit went to, or the cursor (Length 0).
    struct Choice {
        int Field = -1;
        int Start = 0;
        int Length = 0;
    };

    // The typing an edit leaves, and where its Text begins in the edited text.
    struct Edit {
        Typing Typed;
        int At;
    };

    // The typing that the first edit of the held date's text, render(held, locale), begins;
    // edited is the whole text after it. What the edit wrote in the place of choice, where it
    // changed nothing else, is what was typed; otherwise the held date's text as edited is. With
    // the month of 08.08.2011 chosen by the cursor before it ({1, 3, 0}), "08.308.2011" is "3"
    // typed into the month, shown as "08.3.2011"; with nothing chosen and the cursor at the end
    // ({-1, 10, 0}), "08.08.20113" is "3", a text of its own.
    [[nodiscard]] Edit begin(QDate held, const Choice& choice, const QString& edited,
                             const QLocale& locale) const;
    // The typing that a further edit leaves; edited is the whole text after it. In a chosen
    // field: the number between the held date's texts around it while those stay and it fits the
    // field; once it does not fit, the text between them, as a text of its own; once the texts
    // around it are edited too, the whole text.
    [[nodiscard]] Edit follow(const Typing& typing, const QString& edited,
                              const QLocale& locale) const;

    // What the edit shows while typing: exactly the text, or, for a number in a chosen field,
    // the held date with that field's text replaced by it. Start is where the typed text begins.
    struct Shown {
        QString Text;
        int Start;
    };
    [[nodiscard]] Shown show(const Typing& typing, const QLocale& locale) const;

    // Where each field stands in render(date, locale): start and length.
    struct Span {
        int Start;
        int Length;
    };
    [[nodiscard]] std::vector<Span> fieldSpans(QDate date, const QLocale& locale) const;

    // The field of render(date, locale) that position is in or right after (the last one after
    // them all), and the field that exactly start and length span, or -1.
    [[nodiscard]] int fieldAtOffset(QDate date, const QLocale& locale, int position) const;
    [[nodiscard]] int fieldSpanned(QDate date, const QLocale& locale, int start, int length) const;

    // date with field (an index below fieldCount()) stepped by steps days, months or years.
    [[nodiscard]] QDate step(QDate date, int field, int steps) const;

    // The field whose number in text is at or just before cursor (the first field that takes
    // digits when there is none).
    [[nodiscard]] int fieldAt(QStringView text, int cursor) const;

    // The text of the format for date.
    [[nodiscard]] QString render(QDate date, const QLocale& locale) const;

private:
    struct Field {
        FormatPiece::Kind Type;
        QString Letters;
        int YearsAhead;
    };

    // The text of a field of the format (not a Text piece) for date.
    [[nodiscard]] QString fieldText(QDate date, const FormatPiece& piece,
                                    const QLocale& locale) const;

    // What typing.Text means, read without a time of day after it.
    [[nodiscard]] Reading readDate(const Typing& typing, const Limits& limits) const;
    // Whether typing.Text is a number that replaces typing.Field, and is shown in its place.
    [[nodiscard]] bool inField(const Typing& typing) const;
    // typing, from at in the edit's text, as a text of its own where it is no number for its
    // field.
    [[nodiscard]] Edit settled(Typing typing, int at) const;
    // Whether c may stand between the numbers of a date in this format.
    [[nodiscard]] bool isSeparator(QChar c) const;
    // The year a number of digits gives for field, if it is one: finished says whether the
    // number can still grow.
    std::optional<int> yearOf(const Field& field, QStringView digits, bool finished,
                              const Limits& limits) const;

    // The month (1-12) and weekday (1-7, Monday first) word may be, or 0; whether it separates.
    struct Word {
        int Month = 0;
        int Weekday = 0;
        bool Separates = false;
    };
    [[nodiscard]] Word wordOf(const QString& word) const;

    std::vector<FormatPiece> pieces_;
    std::vector<Field> fields_;
    DateWords words_;
    QString separatorChars_;
    bool usable_ = false;
    QCalendar calendar_;
};

} // namespace app
