#include "planets/date_text.h"

#include <cctype>
#include <string_view>

namespace planets {
namespace {

constexpr std::size_t MaxLength = 256;

void AppendNumber(std::string& out, long long value, int minDigits) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    if (static_cast<int>(digits.size()) < minDigits) {
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    out += digits;
}

// One rendering pass; nested is true inside a ddddd or dddddd expansion, where those two runs
// give nothing so that a pattern cannot expand itself without end.
class Renderer {
public:
    Renderer(TDateTime x, const LocaleDateSettings& settings)
        : x_(x), date_(SplitDate(x)), settings_(settings) {}

    void Render(std::string_view pattern, bool nested, std::string& out) const {
        std::size_t i = 0;
        // One byte past the limit is kept so that Truncate can see a character boundary.
        while (i < pattern.size() && out.size() <= MaxLength) {
            const char c = pattern[i];
            if (c == '\'' || c == '"') {
                const std::size_t close = pattern.find(c, i + 1);
                const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
                out.append(pattern.substr(i + 1, end - i - 1));
                i = close == std::string_view::npos ? pattern.size() : close + 1;
                continue;
            }
            std::size_t run = 1;
            while (i + run < pattern.size() && pattern[i + run] == c) {
                ++run;
            }
            RenderRun(c, run, nested, out);
            i += run;
        }
    }

private:
    void RenderRun(char c, std::size_t run, bool nested, std::string& out) const {
        const int n = static_cast<int>(run);
        switch (std::tolower(static_cast<unsigned char>(c))) {
        case 'd':
            if (n <= 2) {
                AppendNumber(out, date_.Day, n);
            } else if (n <= 4) {
                const auto& names = n == 3 ? settings_.ShortDayNames : settings_.LongDayNames;
                out += names[static_cast<std::size_t>(WeekDay(x_))];
            } else if (!nested) {
                Render(n == 5 ? settings_.LocaleDatePattern : settings_.LongDatePattern, true, out);
            }
            break;
        case 'm':
            if (n <= 2) {
                AppendNumber(out, date_.Month, n);
            } else if (date_.Month >= 1) {
                const auto& names = n == 3 ? settings_.ShortMonthNames : settings_.LongMonthNames;
                out += names[static_cast<std::size_t>(date_.Month - 1)];
            }
            break;
        case 'y':
        case 'e':
            // Without an era calendar the era year is the Gregorian year.
            if (n <= 2) {
                AppendNumber(out, date_.Year % 100, c == 'e' || c == 'E' ? n : 2);
            } else {
                AppendNumber(out, date_.Year, 4);
            }
            break;
        case 'g':
            break;
        case 'h':
            AppendNumber(out, TimeOfDayMs(x_) / 3600000, n >= 2 ? 2 : 1);
            break;
        case 'n':
            AppendNumber(out, TimeOfDayMs(x_) / 60000 % 60, n >= 2 ? 2 : 1);
            break;
        case 's':
            AppendNumber(out, TimeOfDayMs(x_) / 1000 % 60, n >= 2 ? 2 : 1);
            break;
        case 'z':
            AppendNumber(out, TimeOfDayMs(x_) % 1000, n >= 3 ? 3 : 1);
            break;
        case '/':
            for (std::size_t k = 0; k < run; ++k) {
                out += settings_.LocaleDateSeparator;
            }
            break;
        default:
            out.append(run, c);
            break;
        }
    }

    TDateTime x_;
    CivilDate date_;
    const LocaleDateSettings& settings_;
};

// Cuts after MaxLength bytes without leaving half of a UTF-8 sequence behind.
void Truncate(std::string& text) {
    if (text.size() <= MaxLength) {
        return;
    }
    std::size_t cut = MaxLength;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    text.resize(cut);
}

} // namespace

std::string DateText(TDateTime x, const LocaleDateSettings& settings) {
    std::string out;
    Renderer(x, settings).Render(settings.LocaleDatePattern, false, out);
    Truncate(out);
    return out;
}

} // namespace planets
