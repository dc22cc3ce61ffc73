/*
 * Splits a date display format into pieces and uses them both to turn typed text into a date and
 * to lay out the text of a date. ReadDisplayFormat makes the pieces, and the TypedDate constructor
 * derives from them the list of fields and the characters accepted as separators. Read, Show,
 * FieldSpans, FieldAt and Render are const and work from that state, so what is being typed comes
 * in with each call. Fields are numbered by their place among the non-text pieces, weekdays
 * included, and the methods that take or return a field index rely on that numbering.
 */
#include "app/typed_date.h"

#include <algorithm>
#include <utility>

namespace app {

namespace {

// The number of times format[i] repeats from i, at most limit.
qsizetype RunLength(QStringView format, qsizetype i, qsizetype limit) {
    // Index i must lie inside format, so the result is at least 1. A run longer than limit is left
    // for the caller's next round: "MMMMM" is read as "MMMM" and then "M".
    qsizetype end = i + 1;
    while (end < format.size() && end - i < limit && format[end] == format[i]) {
        ++end;
    }
    return end - i;
}

void AppendText(std::vector<FormatPiece>& pieces, QStringView text) {
    if (!pieces.empty() && pieces.back().Type == FormatPiece::Text) {
        pieces.back().Letters += text;
    } else {
        pieces.push_back({FormatPiece::Text, text.toString()});
    }
}

} // namespace

std::vector<FormatPiece> ReadDisplayFormat(QStringView format) {
    std::vector<FormatPiece> pieces;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // Quoted text runs to the next single quote; two quotes in a row are one quote.
            QString text;
            qsizetype j = i + 1;
            while (j < format.size()) {
                if (format[j] == QLatin1Char('\'')) {
                    if (j + 1 < format.size() && format[j + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        j += 2;
                        continue;
                    }
                    break;
                }
                text += format[j++];
            }
            // An empty pair of quotes stands for one quote character, so "d''M" gives a day, the
            // text ' and a month. The loop above stops at the second quote with text still empty,
            // hence this extra case.
            if (i + 1 < format.size() && format[i + 1] == QLatin1Char('\'') && text.isEmpty()) {
                text = QStringLiteral("'");
            }
            AppendText(pieces, text);
            // Steps over the closing quote. Without one, j is already at the end, and i lands past
            // it, which ends the outer loop.
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('d') || c == QLatin1Char('M')) {
            const qsizetype run = RunLength(format, i, 4);
            FormatPiece::Kind kind = c == QLatin1Char('M') ? FormatPiece::Month
                                     : run <= 2            ? FormatPiece::Day
                                                           : FormatPiece::Weekday;
            pieces.push_back({kind, format.mid(i, run).toString()});
            i += run;
            continue;
        }
        if (c == QLatin1Char('y')) {
            const qsizetype run = RunLength(format, i, 4);
            // A single y is literal text, and three are read as "yy" followed by a literal y.
            if (run >= 2) {
                const qsizetype used = run == 4 ? 4 : 2;
                pieces.push_back({FormatPiece::Year, format.mid(i, used).toString()});
                i += used;
                continue;
            }
        }
        AppendText(pieces, format.mid(i, 1));
        ++i;
    }
    return pieces;
}

// Expects 0 to 99 and does not check it: 100 would give 2000.
int PosixFullYear(int twoDigitYear) {
    return twoDigitYear >= 69 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

TypedDate::TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar)
    : pieces_(std::move(pieces)), calendar_(calendar) {
    int kinds = 0;
    // Walks pieces_ because the parameter has been moved from by now.
    for (const FormatPiece& piece : pieces_) {
        if (piece.Type == FormatPiece::Text) {
            separatorChars_ += piece.Letters;
            continue;
        }
        fields_.push_back({piece.Type, piece.Letters});
        // One bit per kind, so repeated fields do no harm and a weekday does not affect usable_.
        kinds |= 1 << piece.Type;
    }
    usable_ = (kinds & (1 << FormatPiece::Day)) && (kinds & (1 << FormatPiece::Month)) &&
              (kinds & (1 << FormatPiece::Year));
}

// The indices keep the format's order, by which Read and FieldAt pair the nth number with the nth
// of these fields.
std::vector<int> TypedDate::DigitFields() const {
    std::vector<int> digitFields;
    for (int i = 0; i < FieldCount(); ++i) {
        if (TakesDigits(i)) {
            digitFields.push_back(i);
        }
    }
    return digitFields;
}

bool TypedDate::IsSeparator(QChar c) const {
    // The format's own texts count whole, so that a date shown by the edit and then edited
    // with Backspace still reads.
    return c.isSpace() || c.isPunct() || c.isSymbol() || separatorChars_.contains(c);
}

std::optional<int> TypedDate::YearOf(const Field& field, QStringView digits, bool finished) const {
    const int value = digits.toInt();
    if (digits.size() == 4) {
        return value;
    }
    // Three digits, or more than four, are no year under either format. Four digits were taken as
    // they stand above, even for a "yy" field.
    if (digits.size() > 2 || digits.isEmpty()) {
        return std::nullopt;
    }
    // A short year in a four-digit field may still be the start of the full year.
    if (field.Letters.size() == 2 || finished) {
        return PosixFullYear(value);
    }
    return std::nullopt;
}

// Tells typing into one field from text that stands for the whole date. Empty text passes, so a
// field whose digits were all deleted is still shown in its place.
bool TypedDate::InField(const Typing& typing) const {
    if (typing.Field < 0 || typing.Field >= FieldCount() || !TakesDigits(typing.Field)) {
        return false;
    }
    for (const QChar c : typing.Text) {
        if (!c.isDigit()) {
            return false;
        }
    }
    const Field& field = fields_[typing.Field];
    const int longest = field.Type == FormatPiece::Year && field.Letters.size() == 4 ? 4 : 2;
    return typing.Text.size() <= longest;
}

// Text is read in one of three ways: as the digits of one field over the held date, as an unbroken
// run of 6 or 8 digits, or as one number per digit field. Other text gives no date.
std::optional<QDate> TypedDate::Read(const Typing& typing, QDate first, QDate last) const {
    if (!usable_) {
        return std::nullopt;
    }
    // The numbers in the text, as ASCII digits, and whether a separator follows each.
    std::vector<std::pair<QString, bool>> numbers;
    QString number;
    bool separated = false;
    for (const QChar c : typing.Text) {
        if (c.isDigit()) {
            // digitValue turns digits of other scripts into 0-9, which toInt needs later.
            number += QChar(u'0' + c.digitValue());
            continue;
        }
        if (!IsSeparator(c)) {
            return std::nullopt;
        }
        separated = true;
        if (!number.isEmpty()) {
            // Emptying number here keeps several separators in a row from adding empty numbers.
            numbers.emplace_back(std::exchange(number, QString()), true);
        }
    }
    if (!number.isEmpty()) {
        numbers.emplace_back(number, false);
    }

    // A field that gets no digits keeps the held date's value.
    int year = typing.Held.year(calendar_);
    int month = typing.Held.month(calendar_);
    int day = typing.Held.day(calendar_);
    // Puts digits into field; false where they cannot be its value.
    auto assign = [&](int field, QStringView digits, bool finished) {
        const Field& f = fields_[field];
        if (f.Type == FormatPiece::Year) {
            const std::optional<int> full = YearOf(f, digits, finished);
            year = full.value_or(0);
            return full.has_value();
        }
        if (digits.isEmpty() || digits.size() > 2) {
            return false;
        }
        (f.Type == FormatPiece::Day ? day : month) = digits.toInt();
        return true;
    };

    const std::vector<int> digitFields = DigitFields();
    bool whole = false;
    if (numbers.size() == 1 && !separated && InField(typing)) {
        whole = assign(typing.Field, numbers[0].first, typing.Finished);
    } else if (numbers.size() == 1 &&
               (numbers[0].first.size() == 6 || numbers[0].first.size() == 8)) {
        // Two digits for day and month; the year takes the rest.
        const QString& digits = numbers[0].first;
        // With three digit fields, 8 digits leave 8 - 2 * 2 = 4 for the year and 6 leave 2. In
        // day, month, year order "03051980" splits into 03, 05 and 1980.
        const int yearDigits =
            static_cast<int>(digits.size()) - 2 * (static_cast<int>(digitFields.size()) - 1);
        qsizetype at = 0;
        whole = true;
        for (const int field : digitFields) {
            const int width = fields_[field].Type == FormatPiece::Year ? yearDigits : 2;
            whole = whole && width > 0 &&
                    assign(field, QStringView(digits).mid(at, width),
                           typing.Finished || numbers[0].second);
            at += width;
        }
    } else if (numbers.size() == digitFields.size()) {
        whole = true;
        // A separator after a number finishes it: with "d.M.yyyy", "3.5.80" gives no date until
        // typing is finished, while "3.5.80." already gives 1980.
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            whole = whole &&
                    assign(digitFields[i], numbers[i].first, typing.Finished || numbers[i].second);
        }
    }
    if (!whole) {
        return std::nullopt;
    }
    // Day and month are first checked here, together, so a 31 typed over a held February gives no
    // date. Both ends of the range are allowed.
    const QDate date(year, month, day, calendar_);
    if (!date.isValid() || date < first || date > last) {
        return std::nullopt;
    }
    return date;
}

// With "dd.MM.yyyy", 3 May 1980 held and "1" typed into field 1, the text is "03.1.1980" and Start
// is 3. The typed digits go in unpadded, and text that is not for one field comes back unchanged.
TypedDate::Shown TypedDate::Show(const Typing& typing, const QLocale& locale) const {
    if (!InField(typing)) {
        return {typing.Text, 0};
    }
    Shown shown{{}, 0};
    int field = 0;
    for (const FormatPiece& piece : pieces_) {
        if (piece.Type == FormatPiece::Text) {
            shown.Text += piece.Letters;
            continue;
        }
        if (field == typing.Field) {
            shown.Start = static_cast<int>(shown.Text.size());
            shown.Text += typing.Text;
        } else {
            shown.Text += locale.toString(typing.Held, piece.Letters, calendar_);
        }
        // Counts non-text pieces just as the constructor fills fields_, so the number can be
        // compared with typing.Field.
        ++field;
    }
    return shown;
}

// Gives start and length for each field, weekdays included. They are measured on the rendered text
// because names vary in length; 3 May 1980 in "dd.MM.yyyy" gives 0 and 2, 3 and 2, 6 and 4.
std::vector<TypedDate::Span> TypedDate::FieldSpans(QDate date, const QLocale& locale) const {
    std::vector<Span> spans;
    int at = 0;
    for (const FormatPiece& piece : pieces_) {
        const QString text = piece.Type == FormatPiece::Text
                                 ? piece.Letters
                                 : locale.toString(date, piece.Letters, calendar_);
        if (piece.Type != FormatPiece::Text) {
            spans.push_back({at, static_cast<int>(text.size())});
        }
        at += static_cast<int>(text.size());
    }
    return spans;
}

int TypedDate::FieldAt(QStringView text, int cursor) const {
    int numbers = 0;
    for (int i = 0; i < cursor && i < text.size(); ++i) {
        // Counts the numbers that begin left of the cursor. In "3.5.1980" a cursor at 2, just
        // before the 5, still belongs to the day, and at 3 to the month.
        if (text[i].isDigit() && (i == 0 || !text[i - 1].isDigit())) {
            ++numbers;
        }
    }
    const std::vector<int> digitFields = DigitFields();
    // std::clamp below needs an upper bound that is not less than 0.
    if (digitFields.empty()) {
        return 0;
    }
    // A cursor before the first number gives the first digit field, and surplus numbers give the
    // last.
    const int index = std::clamp(numbers - 1, 0, static_cast<int>(digitFields.size()) - 1);
    return digitFields[static_cast<std::size_t>(index)];
}

// FieldSpans measures this same text, so a change to how pieces are rendered must be made in both.
QString TypedDate::Render(QDate date, const QLocale& locale) const {
    QString text;
    for (const FormatPiece& piece : pieces_) {
        text += piece.Type == FormatPiece::Text ? piece.Letters
                                                : locale.toString(date, piece.Letters, calendar_);
    }
    return text;
}

} // namespace app
