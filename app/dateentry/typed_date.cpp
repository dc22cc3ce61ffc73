#include "app/dateentry/typed_date.h"

#include "planets/locale_settings.h"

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

QString foldedWord(QStringView word) {
    if (word.endsWith(u'.')) {
        word.chop(1);
    }
    return word.toString().normalized(QString::NormalizationForm_C).toCaseFolded();
}

DateWords dateWords(const planets::LocaleNames& names, const QLocale& locale) {
    DateWords words;
    const auto add = [](std::vector<QString>& forms, QStringView name) {
        QString folded = foldedWord(name.trimmed());
        if (!folded.isEmpty() && std::find(forms.begin(), forms.end(), folded) == forms.end()) {
            forms.push_back(std::move(folded));
        }
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (int month = 1; month <= 12; ++month) {
        std::vector<QString>& forms = words.Months.at(month - 1);
        for (const std::string& name : names.Months.at(month - 1)) {
            add(forms, QString::fromStdString(name));
        }
        for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            add(forms, english.monthName(month, type));
        }
    }
    for (int day = 1; day <= 7; ++day) {
        std::vector<QString>& forms = words.Weekdays.at(day - 1);
        // glibc counts from Sunday, Qt from Monday.
        for (const std::string& name : names.Weekdays.at(day % 7)) {
            add(forms, QString::fromStdString(name));
        }
        for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            add(forms, english.dayName(day, type));
        }
    }
    // The quoted texts of Qt's date formats for the locale hold its words between fields.
    for (const QLocale::FormatType type :
         {QLocale::LongFormat, QLocale::ShortFormat, QLocale::NarrowFormat}) {
        const QString format = locale.dateFormat(type);
        bool quoted = false;
        QString word;
        for (const QChar c : format) {
            if (c == u'\'') {
                quoted = !quoted;
            }
            if (quoted && (c.isLetter() || c.isMark())) {
                word += c;
            } else if (!word.isEmpty()) {
                add(words.Separators, std::exchange(word, QString()));
            }
        }
        if (!word.isEmpty()) {
            add(words.Separators, word);
        }
    }
    return words;
}

int fullYear(int shortYear, int thisYear, ShortYear window) {
    // The first year of the window of a hundred years, then the one year in it that ends in
    // shortYear.
    const int first = window == ShortYear::NotAfterThisYear ? thisYear - 99 : thisYear - 50;
    return first + (((shortYear - first) % 100) + 100) % 100;
}

TypedDate::TypedDate(std::vector<FormatPiece> pieces, QCalendar calendar, DateWords words)
    : pieces_(std::move(pieces)), words_(std::move(words)), calendar_(calendar) {
    int kinds = 0;
    for (const FormatPiece& piece : pieces_) {
        if (piece.Type == FormatPiece::Text) {
            separatorChars_ += piece.Letters;
            continue;
        }
        fields_.push_back({piece.Type, piece.Letters, piece.YearsAhead});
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

TypedDate::Word TypedDate::wordOf(const QString& word) const {
    Word read;
    // The format's own letters (年, 월) separate as they always have, even where they are a
    // weekday's name too (日 in Japanese).
    read.Separates = std::all_of(word.begin(), word.end(),
                                 [this](QChar c) { return separatorChars_.contains(c); });
    if (read.Separates) {
        return read;
    }
    const QString folded = foldedWord(word);
    const auto named = [&folded](const auto& names) {
        const auto found = std::find_if(names.begin(), names.end(), [&](const auto& forms) {
            return std::find(forms.begin(), forms.end(), folded) != forms.end();
        });
        return found == names.end() ? 0 : static_cast<int>(found - names.begin()) + 1;
    };
    read.Month = named(words_.Months);
    read.Weekday = named(words_.Weekdays);
    read.Separates = std::find(words_.Separators.begin(), words_.Separators.end(), folded) !=
                     words_.Separators.end();
    return read;
}

std::optional<int> TypedDate::yearOf(const Field& field, QStringView digits, bool finished,
                                     const Limits& limits) const {
    const int value = digits.toInt();
    const int ahead = field.YearsAhead;
    if (digits.size() == 4) {
        // An era's year before that of the first date cannot be meant; the calendar's year,
        // which the user may well be used to as well, can.
        return ahead > 0 && value >= limits.First.year(calendar_) + ahead ? value - ahead : value;
    }
    if (digits.size() == 5 && ahead > 0) {
        return value - ahead;
    }
    if (digits.size() > 2 || digits.isEmpty()) {
        return std::nullopt;
    }
    // A short year in a four-digit field may still be the start of the full year.
    if (field.Letters.size() == 2 || finished) {
        return fullYear(value, limits.Today.year(calendar_) + ahead, limits.Window) - ahead;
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
    // An era's years reach five digits (10542 for 9999 in the Buddhist era).
    const int longest = field.Type != FormatPiece::Year || field.Letters.size() != 4 ? 2
                        : field.YearsAhead > 0                                       ? 5
                                                                                     : 4;
    return typing.Text.size() <= longest;
}

std::optional<QDate> TypedDate::read(const Typing& typing, const Limits& limits) const {
    const Reading read = reading(typing, limits);
    return read.Result == Reading::Read ? std::optional(read.Date) : std::nullopt;
}

TypedDate::Reading TypedDate::reading(const Typing& typing, const Limits& limits) const {
    if (!usable_) {
        return {};
    }
    // The program's dates have no time of day, so one after a whole date is left out. Only a
    // whole date: a single number before a time would otherwise go into the chosen field. A
    // date before a time that has no such day is that, not a text that cannot be read.
    if (const std::optional<QStringView> date = beforeTimeOfDay(typing.Text)) {
        const Reading read = readDate({date->toString(), -1, typing.Held, true}, limits);
        if (read.Result != Reading::Unreadable) {
            return read;
        }
    }
    return readDate(typing, limits);
}

TypedDate::Reading TypedDate::readDate(const Typing& typing, const Limits& limits) const {
    // The numbers in the text, as ASCII digits, and whether a separator follows each.
    std::vector<std::pair<QString, bool>> numbers;
    // The words in the text that are no separators: a month's or a weekday's name.
    std::vector<Word> names;
    QString number;
    QString word;
    bool separated = false;
    auto endWord = [&] {
        if (word.isEmpty()) {
            return true;
        }
        const Word read = wordOf(std::exchange(word, QString()));
        if (!read.Separates) {
            names.push_back(read);
        }
        return read.Separates || read.Month > 0 || read.Weekday > 0;
    };
    for (const QChar c : typing.Text) {
        if (c.isDigit()) {
            if (!endWord()) {
                return {};
            }
            number += QChar(u'0' + c.digitValue());
            continue;
        }
        const bool letter = c.isLetter() || c.isMark();
        if (letter) {
            word += c;
        } else if (!endWord() || !isSeparator(c)) {
            return {};
        }
        separated = true;
        if (!number.isEmpty()) {
            numbers.emplace_back(std::exchange(number, QString()), true);
        }
    }
    if (!endWord()) {
        return {};
    }
    if (!number.isEmpty()) {
        numbers.emplace_back(number, false);
    }
    // A month's name goes with two numbers; every other name must be the weekday, and there is
    // one at most. A name that is both (mar in Spanish) is the month where one is wanted.
    int namedMonth = 0;
    int weekday = 0;
    if (numbers.size() == 2) {
        auto month = std::find_if(names.begin(), names.end(),
                                  [](const Word& w) { return w.Month > 0 && w.Weekday == 0; });
        if (month == names.end()) {
            month =
                std::find_if(names.begin(), names.end(), [](const Word& w) { return w.Month > 0; });
        }
        if (month == names.end()) {
            return {};
        }
        namedMonth = month->Month;
        names.erase(month);
    }
    if (names.size() > 1 || (names.size() == 1 && names[0].Weekday == 0)) {
        return {};
    }
    if (names.size() == 1) {
        weekday = names[0].Weekday;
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

    auto fieldOf = [this](FormatPiece::Kind kind) {
        const auto found = std::find_if(fields_.begin(), fields_.end(),
                                        [kind](const Field& f) { return f.Type == kind; });
        return static_cast<int>(found - fields_.begin());
    };
    bool whole = false;
    if (namedMonth > 0) {
        // The year first where it alone has four digits, as in ISO 8601; else the fields' order.
        const qsizetype first = numbers[0].first.size();
        const qsizetype second = numbers[1].first.size();
        const bool yearFirst = first == 4 && second <= 2 ? true
                               : second == 4 && first <= 2
                                   ? false
                                   : fieldOf(FormatPiece::Year) < fieldOf(FormatPiece::Day);
        const auto& yearNumber = numbers[yearFirst ? 0 : 1];
        const auto& dayNumber = numbers[yearFirst ? 1 : 0];
        month = namedMonth;
        whole = assign(fieldOf(FormatPiece::Year), yearNumber.first,
                       typing.Finished || yearNumber.second) &&
                assign(fieldOf(FormatPiece::Day), dayNumber.first, true);
    } else if (numbers.size() == 1 && !separated && inField(typing)) {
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
        whole = true;
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const int field = iso ? fieldOf(IsoOrder[i]) : static_cast<int>(i);
            whole = whole && assign(field, numbers[i].first, typing.Finished || numbers[i].second);
        }
    }
    if (!whole) {
        return {};
    }
    const QDate date(year, month, day, calendar_);
    if (!date.isValid()) {
        return {Reading::NoSuchDay, {}};
    }
    if (date < limits.First || date > limits.Last) {
        return {Reading::OutOfRange, date};
    }
    if (weekday > 0 && date.dayOfWeek() != weekday) {
        return {Reading::OtherWeekday, date};
    }
    return {Reading::Read, date};
}

int TypedDate::yearsAhead() const {
    const auto year = std::find_if(fields_.begin(), fields_.end(),
                                   [](const Field& f) { return f.Type == FormatPiece::Year; });
    return year == fields_.end() ? 0 : year->YearsAhead;
}

QString TypedDate::form(const QString& day, const QString& month, const QString& year) const {
    QString text;
    for (const FormatPiece& piece : pieces_) {
        switch (piece.Type) {
        case FormatPiece::Text:
            text += piece.Letters;
            break;
        case FormatPiece::Day:
            text += day;
            break;
        case FormatPiece::Month:
            text += month;
            break;
        case FormatPiece::Year:
            text += year;
            break;
        }
    }
    return text;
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
            shown.Text += fieldText(typing.Held, piece, locale);
        }
        ++field;
    }
    return shown;
}

std::vector<TypedDate::Span> TypedDate::fieldSpans(QDate date, const QLocale& locale) const {
    std::vector<Span> spans;
    int at = 0;
    for (const FormatPiece& piece : pieces_) {
        const QString text =
            piece.Type == FormatPiece::Text ? piece.Letters : fieldText(date, piece, locale);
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
        text += piece.Type == FormatPiece::Text ? piece.Letters : fieldText(date, piece, locale);
    }
    return text;
}

QString TypedDate::fieldText(QDate date, const FormatPiece& piece, const QLocale& locale) const {
    if (piece.Type != FormatPiece::Year || piece.YearsAhead == 0) {
        return locale.toString(date, piece.Letters, calendar_);
    }
    // Qt has no calendar of the era: its year is written as Qt writes a year of that number,
    // in the locale's digits and at least as many as the letters ask for.
    return locale.toString(QDate(date.year(calendar_) + piece.YearsAhead, 1, 1, calendar_),
                           piece.Letters, calendar_);
}

} // namespace app
