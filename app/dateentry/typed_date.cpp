#include "app/dateentry/typed_date.h"

#include <QRegularExpression>
#include <QTime>

#include <algorithm>
#include <array>
#include <utility>

namespace app {

namespace {

constexpr std::array IsoOrder{FormatPiece::Year, FormatPiece::Month, FormatPiece::Day};

// The number digits of any script write, or -1 where there are none.
int numberOf(QStringView digits) {
    if (digits.isEmpty()) {
        return -1;
    }
    int value = 0;
    for (const QChar c : digits) {
        value = value * 10 + c.digitValue();
    }
    return value;
}

// The text before a time of day that ends it, as a spreadsheet's date-time cell or ISO 8601 writes
// one: a space (or ISO's T) after the date, hours and minutes, maybe seconds and their fractions,
// AM or PM, and an offset from UTC. Where text ends in no valid time of day, nothing.
std::optional<QStringView> beforeTimeOfDay(QStringView text) {
    static const QRegularExpression time(
        QStringLiteral(
            R"(^(.*?)(?:,?\s+|T)(\d{1,2}):(\d{2})(?::(\d{2})(?:[.,]\d+)?)?)"
            R"((?:\s*([AP])\.?\s*M\.?)?\s*(?:Z|[+\-\x{2212}](\d{2})(?::?(\d{2}))?)?\s*$)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption |
            QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = time.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const int hour = numberOf(match.capturedView(2));
    const bool twelveHours = match.capturedLength(5) > 0;
    const bool validHour = twelveHours ? hour >= 1 && hour <= 12 : hour <= 23;
    const int seconds = std::max(numberOf(match.capturedView(4)), 0);
    const bool validOffset =
        numberOf(match.capturedView(6)) <= 23 && numberOf(match.capturedView(7)) <= 59;
    if (!validHour || !validOffset ||
        !QTime::isValid(hour % 24, numberOf(match.capturedView(3)), seconds)) {
        return std::nullopt;
    }
    return match.capturedView(1);
}

} // namespace

int fullYear(int shortYear, int thisYear, ShortYear window) {
    // The first year of the window of a hundred years, then the one year in it that ends in
    // shortYear.
    const int first = window == ShortYear::NotAfterThisYear ? thisYear - 99 : thisYear - 50;
    return first + (((shortYear - first) % 100) + 100) % 100;
}

TypedDate::TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar)
    : pieces_(std::move(pieces)), calendar_(calendar) {
    int kinds = 0;
    for (const FormatPiece& piece : pieces_) {
        if (piece.Type == FormatPiece::Text) {
            separatorChars_ += piece.Letters;
            continue;
        }
        fields_.push_back({piece.Type, piece.Letters});
        kinds |= 1 << piece.Type;
    }
    usable_ = (kinds & (1 << FormatPiece::Day)) && (kinds & (1 << FormatPiece::Month)) &&
              (kinds & (1 << FormatPiece::Year));
}

bool TypedDate::isSeparator(QChar c) const {
    // The format's own texts count whole, so that a date shown by the edit and then edited
    // with Backspace still reads.
    return c.isSpace() || c.isPunct() || c.isSymbol() || separatorChars_.contains(c);
}

std::optional<int> TypedDate::yearOf(const Field& field, QStringView digits, bool finished,
                                     const Limits& limits) const {
    const int value = digits.toInt();
    if (digits.size() == 4) {
        return value;
    }
    if (digits.size() > 2 || digits.isEmpty()) {
        return std::nullopt;
    }
    // A short year in a four-digit field may still be the start of the full year.
    if (field.Letters.size() == 2 || finished) {
        return fullYear(value, limits.Today.year(calendar_), limits.Window);
    }
    return std::nullopt;
}

bool TypedDate::inField(const Typing& typing) const {
    if (typing.Field < 0 || typing.Field >= fieldCount()) {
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

std::optional<QDate> TypedDate::read(const Typing& typing, const Limits& limits) const {
    if (!usable_) {
        return std::nullopt;
    }
    // The program's dates have no time of day, so one after a whole date is left out. Only a
    // whole date: a single number before a time would otherwise go into the chosen field.
    if (const std::optional<QStringView> date = beforeTimeOfDay(typing.Text)) {
        const std::optional<QDate> read =
            readDate({date->toString(), -1, typing.Held, true}, limits);
        if (read) {
            return read;
        }
    }
    return readDate(typing, limits);
}

std::optional<QDate> TypedDate::readDate(const Typing& typing, const Limits& limits) const {
    // The numbers in the text, as ASCII digits, and whether a separator follows each.
    std::vector<std::pair<QString, bool>> numbers;
    QString number;
    bool separated = false;
    for (const QChar c : typing.Text) {
        if (c.isDigit()) {
            number += QChar(u'0' + c.digitValue());
            continue;
        }
        if (!isSeparator(c)) {
            return std::nullopt;
        }
        separated = true;
        if (!number.isEmpty()) {
            numbers.emplace_back(std::exchange(number, QString()), true);
        }
    }
    if (!number.isEmpty()) {
        numbers.emplace_back(number, false);
    }

    int year = typing.Held.year(calendar_);
    int month = typing.Held.month(calendar_);
    int day = typing.Held.day(calendar_);
    // Puts digits into field; false where they cannot be its value.
    auto assign = [&](int field, QStringView digits, bool finished) {
        const Field& f = fields_[field];
        if (f.Type == FormatPiece::Year) {
            const std::optional<int> full = yearOf(f, digits, finished, limits);
            year = full.value_or(0);
            return full.has_value();
        }
        if (digits.isEmpty() || digits.size() > 2) {
            return false;
        }
        (f.Type == FormatPiece::Day ? day : month) = digits.toInt();
        return true;
    };

    bool whole = false;
    if (numbers.size() == 1 && !separated && inField(typing)) {
        whole = assign(typing.Field, numbers[0].first, typing.Finished);
    } else if (numbers.size() == 1 &&
               (numbers[0].first.size() == 6 || numbers[0].first.size() == 8)) {
        // Two digits for day and month; the year takes the rest.
        const QString& digits = numbers[0].first;
        const int yearDigits = static_cast<int>(digits.size()) - 2 * (fieldCount() - 1);
        qsizetype at = 0;
        whole = true;
        for (int field = 0; field < fieldCount(); ++field) {
            const int width = fields_[field].Type == FormatPiece::Year ? yearDigits : 2;
            whole = whole && width > 0 &&
                    assign(field, QStringView(digits).mid(at, width),
                           typing.Finished || numbers[0].second);
            at += width;
        }
    } else if (numbers.size() == fields_.size()) {
        // ISO 8601's order goes before the format's: the fields' order read with a first number
        // of four digits would be a day or month of four digits, which no format writes.
        const bool iso = numbers.size() == IsoOrder.size() && numbers[0].first.size() == 4;
        auto fieldOf = [this](FormatPiece::Kind kind) {
            const auto found = std::find_if(fields_.begin(), fields_.end(),
                                            [kind](const Field& f) { return f.Type == kind; });
            return static_cast<int>(found - fields_.begin());
        };
        whole = true;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const int field = iso ? fieldOf(IsoOrder[i]) : static_cast<int>(i);
            whole = whole && assign(field, numbers[i].first, typing.Finished || numbers[i].second);
        }
    }
    if (!whole) {
        return std::nullopt;
    }
    const QDate date(year, month, day, calendar_);
    if (!date.isValid() || date < limits.First || date > limits.Last) {
        return std::nullopt;
    }
    return date;
}

TypedDate::Edit TypedDate::begin(QDate held, const Choice& choice, const QString& edited,
                                 const QLocale& locale) const {
    const QString shown = render(held, locale);
    const QStringView before = QStringView(shown).left(choice.Start);
    const QStringView after = QStringView(shown).mid(choice.Start + choice.Length);
    const qsizetype written = edited.size() - before.size() - after.size();
    if (written > 0 && edited.startsWith(before) && edited.endsWith(after)) {
        // Keys, a paste or an input method's text in the place of the choice: that is what was
        // typed, whatever of the held date's text stood around it.
        return settled({edited.mid(choice.Start, written), choice.Field, held}, choice.Start);
    }
    return follow({QString(), choice.Field, held}, edited, locale);
}

TypedDate::Edit TypedDate::follow(const Typing& typing, const QString& edited,
                                  const QLocale& locale) const {
    if (typing.Field >= 0 && typing.Field < fieldCount()) {
        const Shown around = show({QString(), typing.Field, typing.Held}, locale);
        const QStringView head = QStringView(around.Text).left(around.Start);
        const QStringView tail = QStringView(around.Text).mid(around.Start);
        if (edited.size() >= head.size() + tail.size() && edited.startsWith(head) &&
            edited.endsWith(tail)) {
            return settled({edited.mid(head.size(), edited.size() - head.size() - tail.size()),
                            typing.Field, typing.Held},
                           around.Start);
        }
    }
    // The text around the chosen field was edited too: the whole text is what counts now.
    return {{edited, -1, typing.Held}, 0};
}

TypedDate::Edit TypedDate::settled(Typing typing, int at) const {
    if (typing.Field >= 0 && !inField(typing)) {
        // More than a number in the field: from now on the text is just what was typed.
        typing.Field = -1;
    }
    return {std::move(typing), at};
}

TypedDate::Shown TypedDate::show(const Typing& typing, const QLocale& locale) const {
    if (!inField(typing)) {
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
        ++field;
    }
    return shown;
}

std::vector<TypedDate::Span> TypedDate::fieldSpans(QDate date, const QLocale& locale) const {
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

int TypedDate::fieldAtOffset(QDate date, const QLocale& locale, int position) const {
    const std::vector<Span> spans = fieldSpans(date, locale);
    const auto found = std::find_if(spans.begin(), spans.end(), [position](const Span& span) {
        return position <= span.Start + span.Length;
    });
    return static_cast<int>(std::min(found - spans.begin(), std::ssize(spans) - 1));
}

int TypedDate::fieldSpanned(QDate date, const QLocale& locale, int start, int length) const {
    const std::vector<Span> spans = fieldSpans(date, locale);
    const auto found = std::find_if(spans.begin(), spans.end(), [=](const Span& span) {
        return span.Start == start && span.Length == length;
    });
    return found == spans.end() ? -1 : static_cast<int>(found - spans.begin());
}

QDate TypedDate::step(QDate date, int field, int steps) const {
    switch (fields_[static_cast<std::size_t>(field)].Type) {
    case FormatPiece::Year:
        return date.addYears(steps, calendar_);
    case FormatPiece::Month:
        return date.addMonths(steps, calendar_);
    default:
        return date.addDays(steps);
    }
}

int TypedDate::fieldAt(QStringView text, int cursor) const {
    int numbers = 0;
    for (int i = 0; i < cursor && i < text.size(); ++i) {
        if (text[i].isDigit() && (i == 0 || !text[i - 1].isDigit())) {
            ++numbers;
        }
    }
    return std::clamp(numbers - 1, 0, std::max(fieldCount() - 1, 0));
}

QString TypedDate::render(QDate date, const QLocale& locale) const {
    QString text;
    for (const FormatPiece& piece : pieces_) {
        text += piece.Type == FormatPiece::Text ? piece.Letters
                                                : locale.toString(date, piece.Letters, calendar_);
    }
    return text;
}

} // namespace app
