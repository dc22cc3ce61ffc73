#include "planets/date_text.h"

#include "planets/locale_settings.h"
#include "planets/utf8.h"

#include <ctime>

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
    const std::optional<std::string> written =
        settings.Locale->Strftime(FormatOf(settings.Pieces), tm);
    std::string text =
        written ? settings.Locale->ToUtf8(*written, settings.Codeset).value_or("") : std::string();
    Truncate(text);
    return text;
}

} // namespace planets
