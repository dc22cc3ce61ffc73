#include "planets/date_text.h"

#include "planets/date_pattern.h"
#include "planets/utf8.h"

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
    Renderer(SerialDate x, const LocaleDateSettings& settings)
        : x_(x), date_(SplitDate(x)), settings_(settings) {}

    void Render(std::string_view pattern, bool nested, std::string& out) const {
        for (const PatternToken& token : TokenizeDatePattern(pattern)) {
            // One byte past the limit is kept so that Truncate can see a character boundary.
            if (out.size() > MaxLength) {
                return;
            }
            switch (token.Type) {
            case PatternToken::Kind::Literal:
                out += token.Text;
                break;
            case PatternToken::Kind::Separator:
                for (int k = 0; k < token.Count; ++k) {
                    out += settings_.LocaleDateSeparator;
                }
                break;
            case PatternToken::Kind::Field:
                RenderField(token.Letter, token.Count, nested, out);
                break;
            case PatternToken::Kind::Library:
                RenderLibrary(token.Modifier, token.Letter, out);
                break;
            }
        }
    }

private:
    void RenderField(char letter, int n, bool nested, std::string& out) const {
        switch (letter) {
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
                AppendNumber(out, date_.Year % 100, letter == 'e' ? n : 2);
            } else {
                AppendNumber(out, date_.Year, 4);
            }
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
        default: // g: no era calendar of this pattern language's own
            break;
        }
    }

    void RenderLibrary(char modifier, char conversion, std::string& out) const {
        if (settings_.RenderLibraryField) {
            if (const std::optional<std::string> text =
                    settings_.RenderLibraryField(date_, WeekDay(x_), modifier, conversion)) {
                out += *text;
                return;
            }
        }
        switch (conversion) {
        case 'y':
            AppendNumber(out, modifier == 'E' ? date_.Year : date_.Year % 100,
                         modifier == 'E' ? 4 : 2);
            break;
        case 'Y':
            AppendNumber(out, date_.Year, 4);
            break;
        case 'C':
            if (modifier == 'O') {
                AppendNumber(out, date_.Year / 100, 2);
            }
            break;
        case 'd':
            AppendNumber(out, date_.Day, 2);
            break;
        case 'e':
            AppendNumber(out, date_.Day, 1);
            break;
        case 'm':
            AppendNumber(out, date_.Month, 2);
            break;
        default:
            break;
        }
    }

    SerialDate x_;
    CivilDate date_;
    const LocaleDateSettings& settings_;
};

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
    std::string out;
    Renderer(x, settings).Render(settings.LocaleDatePattern, false, out);
    Truncate(out);
    return out;
}

} // namespace planets
