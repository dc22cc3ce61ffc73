#include "app/typed_date.h"

#include <utility>

namespace app {

namespace {

// The number of times format[i] repeats from i, at most limit.
qsizetype RunLength(QStringView format, qsizetype i, qsizetype limit) {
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
            if (i + 1 < format.size() && format[i + 1] == QLatin1Char('\'') && text.isEmpty()) {
                text = QStringLiteral("'");
            }
            AppendText(pieces, text);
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

int PosixFullYear(int twoDigitYear) {
    return twoDigitYear >= 69 ? 1900 + twoDigitYear : 2000 + twoDigitYear;
}

TypedDate::TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar)
    : pieces_(std::move(pieces)), calendar_(calendar) {
    int kinds = 0;
    for (int i = 0; i < static_cast<int>(pieces_.size()); ++i) {
        const FormatPiece& piece = pieces_[i];
        if (piece.Type == FormatPiece::Text) {
            continue;
        }
        fields_.push_back({piece.Type, piece.Letters, i, std::nullopt});
        kinds |= 1 << piece.Type;
    }
    usable_ = (kinds & (1 << FormatPiece::Day)) && (kinds & (1 << FormatPiece::Month)) &&
              (kinds & (1 << FormatPiece::Year));
}

FormatPiece::Kind TypedDate::FieldKind(int field) const {
    return fields_[field].Type;
}

bool TypedDate::TakesDigits(int field) const {
    return fields_[field].Type != FormatPiece::Weekday;
}

int TypedDate::NextDigitField(int field) const {
    for (int i = field; i < FieldCount(); ++i) {
        if (TakesDigits(i)) {
            return i;
        }
    }
    return -1;
}

void TypedDate::Begin(int field, QDate held) {
    Clear();
    held_ = held;
    int start = NextDigitField(std::max(field, 0));
    if (start < 0) {
        // Past the last field that takes digits: the last one that does.
        for (start = FieldCount() - 1; start > 0 && !TakesDigits(start); --start) {
        }
    }
    current_ = start;
    typing_ = true;
}

void TypedDate::Clear() {
    for (Field& field : fields_) {
        field.Digits.reset();
    }
    typing_ = false;
    justFilled_ = false;
}

int TypedDate::MaxDigits(const Field& field) const {
    return field.Type == FormatPiece::Year && field.Letters.size() == 4 ? 4 : 2;
}

bool TypedDate::IsFull(const Field& field) const {
    if (!field.Digits) {
        return false;
    }
    const QString& digits = *field.Digits;
    if (digits.size() >= MaxDigits(field)) {
        return true;
    }
    // A single digit that no second digit could follow.
    if (digits.size() == 1) {
        const int value = digits[0].digitValue();
        if (field.Type == FormatPiece::Day) {
            return value >= 4;
        }
        if (field.Type == FormatPiece::Month) {
            return value >= 2;
        }
    }
    return false;
}

bool TypedDate::Digit(int value) {
    Field& field = fields_[current_];
    if (!field.Digits || IsFull(field)) {
        field.Digits = QString();
    }
    *field.Digits += QChar(u'0' + value);
    justFilled_ = false;
    if (!IsFull(field)) {
        return false;
    }
    const int next = NextDigitField(current_ + 1);
    if (next < 0) {
        return true;
    }
    current_ = next;
    justFilled_ = true;
    return false;
}

bool TypedDate::Separator() {
    if (justFilled_) {
        justFilled_ = false;
        return false;
    }
    // A year of one or two digits that the user moves on from is finished.
    Field& field = fields_[current_];
    if (field.Type == FormatPiece::Year && field.Letters.size() == 4 && field.Digits &&
        !field.Digits->isEmpty() && field.Digits->size() <= 2) {
        field.Digits = QString::number(PosixFullYear(field.Digits->toInt()));
    }
    const int next = NextDigitField(current_ + 1);
    if (next < 0) {
        return false;
    }
    current_ = next;
    return true;
}

void TypedDate::Backspace() {
    Field& field = fields_[current_];
    if (!field.Digits) {
        field.Digits = HeldDigits(field);
    }
    if (!field.Digits->isEmpty()) {
        field.Digits->chop(1);
    }
    justFilled_ = false;
}

QString TypedDate::HeldDigits(const Field& field) const {
    switch (field.Type) {
    case FormatPiece::Day:
        return QString::number(held_.day(calendar_)).rightJustified(field.Letters.size(), u'0');
    case FormatPiece::Month:
        return QString::number(held_.month(calendar_))
            .rightJustified(field.Letters.size() == 2 ? 2 : 1, u'0');
    case FormatPiece::Year:
        return QString::number(field.Letters.size() == 4 ? held_.year(calendar_)
                                                         : held_.year(calendar_) % 100)
            .rightJustified(field.Letters.size(), u'0');
    default:
        return {};
    }
}

std::optional<QDate> TypedDate::Result(QDate first, QDate last, bool leaving) const {
    int year = held_.year(calendar_);
    int month = held_.month(calendar_);
    int day = held_.day(calendar_);
    for (const Field& field : fields_) {
        if (!field.Digits || field.Type == FormatPiece::Weekday) {
            continue;
        }
        const QString& digits = *field.Digits;
        if (digits.isEmpty()) {
            return std::nullopt;
        }
        const int value = digits.toInt();
        switch (field.Type) {
        case FormatPiece::Day:
            day = value;
            break;
        case FormatPiece::Month:
            month = value;
            break;
        case FormatPiece::Year:
            if (digits.size() <= 2 && (leaving || field.Letters.size() == 2)) {
                year = PosixFullYear(value);
            } else if (digits.size() < MaxDigits(field)) {
                return std::nullopt;
            } else {
                year = value;
            }
            break;
        default:
            break;
        }
    }
    const QDate date(year, month, day, calendar_);
    if (!date.isValid() || date < first || date > last) {
        return std::nullopt;
    }
    return date;
}

QString TypedDate::FieldText(const Field& field, const QLocale& locale) const {
    if (field.Digits) {
        QString text;
        for (QChar digit : *field.Digits) {
            text += locale.toString(digit.digitValue());
        }
        return text;
    }
    QDate date = held_;
    if (field.Type == FormatPiece::Weekday) {
        // The weekday follows the typed date as soon as it is one.
        if (std::optional<QDate> typed = Result(QDate(1, 1, 1), QDate(9999, 12, 31), false)) {
            date = *typed;
        }
    }
    return locale.toString(date, field.Letters, calendar_);
}

TypedDate::Shown TypedDate::Show(const QLocale& locale) const {
    Shown shown{{}, 0, 0};
    auto field = fields_.begin();
    for (const FormatPiece& piece : pieces_) {
        if (piece.Type == FormatPiece::Text) {
            shown.Text += piece.Letters;
            continue;
        }
        const QString text = FieldText(*field, locale);
        if (field - fields_.begin() == current_) {
            shown.FieldStart = static_cast<int>(shown.Text.size());
            shown.FieldLength = static_cast<int>(text.size());
        }
        shown.Text += text;
        ++field;
    }
    return shown;
}

QString TypedDate::Render(QDate date, const QLocale& locale) const {
    QString text;
    for (const FormatPiece& piece : pieces_) {
        text += piece.Type == FormatPiece::Text ? piece.Letters
                                                : locale.toString(date, piece.Letters, calendar_);
    }
    return text;
}

} // namespace app
