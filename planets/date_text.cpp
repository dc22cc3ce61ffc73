#include "planets/date_text.h"

#include "planets/locale_settings.h"
#include "planets/utf8.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <utility>

namespace planets {
namespace {

constexpr std::size_t MaxLength = 256;

// Cuts after MaxLength bytes without leaving half of a UTF-8 sequence behind.
void Truncate(std::string& text) {
    if (text.size() <= MaxLength) {
        return;
    }
    std::size_t cut = MaxLength;
    while (cut > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[cut]))) {
        --cut;
    }
    text.resize(cut);
}

// The year with at least four digits, in digits[0..9] where the locale has them all, otherwise
// in ASCII digits.
std::string OwnDigitsYearText(int year, const std::array<std::string, 10>& digits) {
    std::string ascii = std::to_string(year);
    ascii.insert(0, ascii.size() < 4 ? 4 - ascii.size() : 0, '0');
    for (const std::string& digit : digits) {
        if (digit.empty()) {
            return ascii;
        }
    }
    std::string own;
    for (const char c : ascii) {
        own += digits[static_cast<std::size_t>(c - '0')];
    }
    return own;
}

// The era year the locale writes for the day of year, month and day, if it writes ASCII digits.
std::optional<int> EraYearOf(const LocaleDateSettings& settings, int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_yday = DayOfYear({year, month, day});
    // An era's year alone, without the era's name %EY writes with it.
    const std::optional<std::string> written = settings.Locale->Strftime("%Ey", tm);
    if (!written || written->empty() || written->size() > 9 ||
        !std::all_of(written->begin(), written->end(),
                     [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    return std::stoi(*written);
}

} // namespace

std::string DateText(SerialDate x, const LocaleDateSettings& settings) {
    const CivilDate date = SplitDate(x);
    if (!settings.Locale || date.Month < 1) {
        return {};
    }
    std::tm tm{};
    tm.tm_year = date.Year - 1900;
    tm.tm_mon = date.Month - 1;
    tm.tm_mday = date.Day;
    tm.tm_wday = WeekDay(x);
    tm.tm_yday = DayOfYear(date);
    // strftime writes all but the years in the locale's own digits, which it has no conversion
    // for; most formats have none and take one call.
    std::string text;
    std::string format;
    const auto flush = [&]() {
        if (format.empty()) {
            return true;
        }
        const std::optional<std::string> written = settings.Locale->Strftime(format, tm);
        format.clear();
        if (!written) {
            return true; // nothing written
        }
        const std::optional<std::string> utf8 = settings.Locale->ToUtf8(*written, settings.Codeset);
        text += utf8.value_or("");
        return utf8.has_value();
    };
    for (const DatePiece& piece : settings.Pieces) {
        if (piece.Format != OwnDigitsYear) {
            format += piece.Format;
            continue;
        }
        if (!flush()) {
            return {};
        }
        text += OwnDigitsYearText(date.Year, settings.AltDigits);
    }
    if (!flush()) {
        return {};
    }
    Truncate(text);
    return text;
}

std::optional<int> EraYearsAhead(const LocaleDateSettings& settings, int firstYear, int lastYear) {
    const bool eraYear =
        std::any_of(settings.Pieces.begin(), settings.Pieces.end(), [](const DatePiece& piece) {
            return piece.Type == DatePiece::Kind::Year && piece.EraYear;
        });
    if (!eraYear || !settings.Locale || firstYear > lastYear) {
        return std::nullopt;
    }
    // The first and last day of the first and last year and of every hundredth between: an era
    // that begins or ends within the years, on any day, changes how far ahead its years are
    // there, and a locale with more than one era has begun another within a few centuries.
    std::optional<int> ahead;
    for (int year = firstYear;; year = std::min(year - year % 100 + 100, lastYear)) {
        for (const auto& [month, day] : {std::pair{1, 1}, std::pair{12, 31}}) {
            const std::optional<int> era = EraYearOf(settings, year, month, day);
            if (!era || (ahead && *era - year != *ahead)) {
                return std::nullopt;
            }
            ahead = *era - year;
        }
        if (year == lastYear) {
            return ahead;
        }
    }
}

} // namespace planets
