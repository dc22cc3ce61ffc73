#include "planets/date_text.h"

#include "planets/locale_settings.h"
#include "planets/utf8.h"

#include <ctime>
#include <optional>
#include <string>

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

} // namespace planets
