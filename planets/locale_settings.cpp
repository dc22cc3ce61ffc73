#include "planets/locale_settings.h"

#include <cstddef>
#include <langinfo.h>
#include <string>
#include <vector>

namespace planets {
namespace {

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that DateText would read as something other than themselves.
bool NeedsQuoting(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/' || c == ':' || c == '\'' ||
           c == '"';
}

// Literal text of the format, quoted where DateText would otherwise read it as a field.
// A text that holds a double quote is wrapped in single quotes, any other in double quotes.
void AppendLiteral(std::string& pattern, const std::string& text, bool slashIsSeparator) {
    bool quote = false;
    for (const char c : text) {
        if (NeedsQuoting(c) && !(c == '/' && slashIsSeparator)) {
            quote = true;
        }
    }
    if (!quote) {
        pattern += text;
        return;
    }
    if (text.find('"') == std::string::npos) {
        pattern += '"' + text + '"';
        return;
    }
    // A text that holds both quote characters is quoted piece by piece.
    std::string piece;
    for (const char c : text) {
        if (c == '\'') {
            pattern += "'" + piece + "'\"'\"";
            piece.clear();
        } else {
            piece += c;
        }
    }
    pattern += "'" + piece + "'";
}

// One UTF-8 character from text at i. A character has at most three continuation bytes; a
// longer run of them is not UTF-8 and must not make the separator a string.
std::string CharacterAt(const std::string& text, std::size_t i) {
    std::size_t end = i + 1;
    while (end < text.size() && end < i + 4 &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return text.substr(i, end - i);
}

struct Token {
    bool IsField;
    std::string Text; // the field's pattern, or the literal text
};

std::vector<Token> Tokenize(std::string_view format) {
    std::vector<Token> tokens;
    auto literal = [&tokens](std::string_view text) {
        if (!tokens.empty() && !tokens.back().IsField) {
            tokens.back().Text += text;
        } else {
            tokens.push_back({false, std::string(text)});
        }
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            literal(format.substr(i, 1));
            continue;
        }
        // glibc flags and widths (%-d, %_m, %02e, %Ey, %Od) change only the padding or the
        // digits used; the field stays the same.
        std::size_t j = i + 1;
        while (j < format.size() &&
               (format[j] == '-' || format[j] == '_' || format[j] == '0' || format[j] == '^' ||
                format[j] == '#' || (format[j] >= '1' && format[j] <= '9') || format[j] == 'E' ||
                format[j] == 'O')) {
            ++j;
        }
        if (j >= format.size()) {
            break;
        }
        const bool noPad = format[j - 1] == '-' && j > i + 1;
        const char conversion = format[j];
        i = j;
        switch (conversion) {
        case 'd':
            tokens.push_back({true, noPad ? "d" : "dd"});
            break;
        case 'e':
            tokens.push_back({true, "d"});
            break;
        case 'm':
            tokens.push_back({true, noPad ? "m" : "mm"});
            break;
        case 'y':
            tokens.push_back({true, "yy"});
            break;
        case 'Y':
            tokens.push_back({true, "yyyy"});
            break;
        case 'b':
        case 'h':
            tokens.push_back({true, "mmm"});
            break;
        case 'B':
            tokens.push_back({true, "mmmm"});
            break;
        case 'a':
            tokens.push_back({true, "ddd"});
            break;
        case 'A':
            tokens.push_back({true, "dddd"});
            break;
        case 'D':
            tokens.push_back({true, "mm"});
            literal("/");
            tokens.push_back({true, "dd"});
            literal("/");
            tokens.push_back({true, "yy"});
            break;
        case 'F':
            tokens.push_back({true, "yyyy"});
            literal("-");
            tokens.push_back({true, "mm"});
            literal("-");
            tokens.push_back({true, "dd"});
            break;
        case '%':
            literal("%");
            break;
        case 'n':
            literal("\n");
            break;
        case 't':
            literal("\t");
            break;
        default:
            break; // not a date field; dropped
        }
    }
    return tokens;
}

// The first character of literal text between two fields that is not a letter, a digit or a
// space; "/" when there is none.
std::string SeparatorOf(const std::vector<Token>& tokens) {
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (tokens[k].IsField || !tokens[k - 1].IsField || !tokens[k + 1].IsField) {
            continue;
        }
        const std::string& text = tokens[k].Text;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (!IsAsciiAlnum(text[i]) && text[i] != ' ') {
                return CharacterAt(text, i);
            }
        }
    }
    return "/";
}

} // namespace

TranslatedDateFormat TranslateStrftimeDateFormat(std::string_view format) {
    const std::vector<Token> tokens = Tokenize(format);
    bool anyField = false;
    for (const Token& t : tokens) {
        anyField = anyField || t.IsField;
    }
    if (!anyField) {
        return {"m/d/yy", "/"};
    }

    const std::string separator = SeparatorOf(tokens);
    std::string pattern;
    for (const Token& t : tokens) {
        if (t.IsField) {
            pattern += t.Text;
        } else {
            AppendLiteral(pattern, t.Text, separator == "/");
        }
    }
    return {pattern, separator};
}

LocaleDateSettings ReadLocaleDateSettings() {
    LocaleDateSettings settings;
    auto query = [](nl_item item) -> std::string {
        const char* value = nl_langinfo(item);
        return value != nullptr ? std::string(value) : std::string();
    };
    if (const std::string format = query(D_FMT); !format.empty()) {
        TranslatedDateFormat translated = TranslateStrftimeDateFormat(format);
        settings.LocaleDatePattern = std::move(translated.Pattern);
        settings.LocaleDateSeparator = std::move(translated.Separator);
    }
    constexpr nl_item AbMon[12] = {ABMON_1, ABMON_2, ABMON_3, ABMON_4,  ABMON_5,  ABMON_6,
                                   ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12};
    constexpr nl_item Mon[12] = {MON_1, MON_2, MON_3, MON_4,  MON_5,  MON_6,
                                 MON_7, MON_8, MON_9, MON_10, MON_11, MON_12};
    constexpr nl_item AbDay[7] = {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_5, ABDAY_6, ABDAY_7};
    constexpr nl_item Day[7] = {DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7};
    auto fill = [&query](auto& names, const auto& items) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (std::string name = query(items[i]); !name.empty()) {
                names[i] = std::move(name);
            }
        }
    };
    fill(settings.ShortMonthNames, AbMon);
    fill(settings.LongMonthNames, Mon);
    fill(settings.ShortDayNames, AbDay);
    fill(settings.LongDayNames, Day);
    return settings;
}

} // namespace planets
