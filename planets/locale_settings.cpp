#include "planets/locale_settings.h"

#include "planets/date_pattern.h"
#include "planets/utf8.h"

#include <array>
#include <cerrno>
#include <clocale>
#include <cstddef>
#include <iconv.h>
// newlocale and uselocale are POSIX and declared only here, not in <clocale>.
#include <locale.h> // NOLINT(modernize-deprecated-headers)
#include <utility>
#include <vector>

namespace planets {
namespace {

// Longer texts than these are no date format or name that any locale holds; they are taken
// for garbage rather than shown.
constexpr std::size_t MaxFormatBytes = 256;
constexpr std::size_t MaxNameBytes = 128;
constexpr std::size_t MaxFieldBytes = 64;

bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// One UTF-8 character from text at i. A character has at most three continuation bytes; a
// longer run of them is not UTF-8 and must not make the separator a string.
std::string CharacterAt(const std::string& text, std::size_t i) {
    std::size_t end = i + 1;
    while (end < text.size() && end < i + 4 &&
           IsUtf8Continuation(static_cast<unsigned char>(text[end]))) {
        ++end;
    }
    return text.substr(i, end - i);
}

PatternToken Field(char letter, int count) {
    PatternToken token;
    token.Type = PatternToken::Kind::Field;
    token.Letter = letter;
    token.Count = count;
    return token;
}

PatternToken Library(char modifier, char conversion) {
    PatternToken token;
    token.Type = PatternToken::Kind::Library;
    token.Modifier = modifier;
    token.Letter = conversion;
    return token;
}

void AppendLiteral(std::vector<PatternToken>& tokens, std::string_view text) {
    if (!tokens.empty() && tokens.back().Type == PatternToken::Kind::Literal) {
        tokens.back().Text += text;
        return;
    }
    PatternToken token;
    token.Text = std::string(text);
    tokens.push_back(std::move(token));
}

// The strftime format as pattern tokens; literal slashes are still literal here.
std::vector<PatternToken> ReadStrftimeFormat(std::string_view format) {
    std::vector<PatternToken> tokens;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            AppendLiteral(tokens, format.substr(i, 1));
            continue;
        }
        // glibc's flags and widths (%-d, %_m, %02e) change only the padding.
        std::size_t j = i + 1;
        char flag = 0;
        while (j < format.size() &&
               (format[j] == '-' || format[j] == '_' || format[j] == '0' || format[j] == '^' ||
                format[j] == '#' || (format[j] >= '1' && format[j] <= '9'))) {
            flag = flag == 0 ? format[j] : flag;
            ++j;
        }
        char modifier = 0;
        if (j < format.size() && (format[j] == 'E' || format[j] == 'O')) {
            modifier = format[j];
            ++j;
        }
        if (j >= format.size()) {
            break;
        }
        const char conversion = format[j];
        i = j;
        if (IsLibraryConversion(modifier, conversion)) {
            tokens.push_back(Library(modifier, conversion));
            continue;
        }
        // Without a leading zero; a blank pad (%e, %_d) may be left out of a date text.
        const bool unpadded = flag == '-' || flag == '_';
        switch (conversion) {
        case 'd':
            tokens.push_back(Field('d', unpadded ? 1 : 2));
            break;
        case 'e':
            tokens.push_back(Field('d', flag == '0' ? 2 : 1));
            break;
        case 'm':
            tokens.push_back(Field('m', unpadded ? 1 : 2));
            break;
        case 'y':
            tokens.push_back(Field('y', 2));
            break;
        case 'Y':
            tokens.push_back(Field('y', 4));
            break;
        case 'b':
        case 'h':
            tokens.push_back(Field('m', 3));
            break;
        case 'B':
            tokens.push_back(Field('m', 4));
            break;
        case 'a':
            tokens.push_back(Field('d', 3));
            break;
        case 'A':
            tokens.push_back(Field('d', 4));
            break;
        case 'D':
            tokens.push_back(Field('m', 2));
            AppendLiteral(tokens, "/");
            tokens.push_back(Field('d', 2));
            AppendLiteral(tokens, "/");
            tokens.push_back(Field('y', 2));
            break;
        case 'F':
            tokens.push_back(Field('y', 4));
            AppendLiteral(tokens, "-");
            tokens.push_back(Field('m', 2));
            AppendLiteral(tokens, "-");
            tokens.push_back(Field('d', 2));
            break;
        case '%':
            AppendLiteral(tokens, "%");
            break;
        case 'n':
            AppendLiteral(tokens, "\n");
            break;
        case 't':
            AppendLiteral(tokens, "\t");
            break;
        default:
            break; // not a date field; dropped
        }
    }
    return tokens;
}

// The first character of literal text between two fields that is not an ASCII letter, a digit
// or a space; "/" when there is none. The text after or before a weekday name ("Thu, ")
// separates the weekday from the date, not the date's fields from each other.
std::string SeparatorOf(const std::vector<PatternToken>& tokens) {
    auto isField = [](const PatternToken& t) { return t.Type != PatternToken::Kind::Literal; };
    auto isWeekday = [](const PatternToken& t) {
        return t.Type == PatternToken::Kind::Field && t.Letter == 'd' && t.Count >= 3;
    };
    for (std::size_t k = 1; k + 1 < tokens.size(); ++k) {
        if (isField(tokens[k]) || !isField(tokens[k - 1]) || !isField(tokens[k + 1]) ||
            isWeekday(tokens[k - 1]) || isWeekday(tokens[k + 1])) {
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

// Literal slashes become separator tokens, so that "/" in the pattern reads as it does in
// every other locale's pattern.
std::vector<PatternToken> SlashesAsSeparators(const std::vector<PatternToken>& tokens) {
    std::vector<PatternToken> out;
    for (const PatternToken& token : tokens) {
        if (token.Type != PatternToken::Kind::Literal) {
            out.push_back(token);
            continue;
        }
        std::string piece;
        for (const char c : token.Text) {
            if (c != '/') {
                piece += c;
                continue;
            }
            if (!piece.empty()) {
                AppendLiteral(out, piece);
                piece.clear();
            }
            PatternToken separator;
            separator.Type = PatternToken::Kind::Separator;
            separator.Letter = '/';
            separator.Count = 1;
            out.push_back(std::move(separator));
        }
        if (!piece.empty()) {
            AppendLiteral(out, piece);
        }
    }
    return out;
}

class LocaleReader {
public:
    explicit LocaleReader(std::shared_ptr<const LocaleQueries> queries)
        : queries_(std::move(queries)) {}

    bool Open() {
        const std::optional<std::string> codeset = queries_->LangInfo(CODESET);
        if (!codeset || codeset->empty() || codeset->size() > 64) {
            return false;
        }
        for (const char c : *codeset) {
            if (!IsAsciiAlnum(c) && c != '-' && c != '_' && c != '.' && c != ':') {
                return false;
            }
        }
        codeset_ = *codeset;
        return true;
    }

    std::optional<std::string> Text(nl_item item, std::size_t maxBytes) const {
        const std::optional<std::string> raw = queries_->LangInfo(item);
        if (!raw || raw->empty() || raw->size() > maxBytes) {
            return std::nullopt;
        }
        return Converted(*raw, maxBytes);
    }

    template <std::size_t N>
    void Names(std::array<std::string, N>& names, const std::array<nl_item, N>& items) const {
        std::array<std::string, N> read;
        for (std::size_t i = 0; i < N; ++i) {
            std::optional<std::string> name = Text(items[i], MaxNameBytes);
            if (!name) {
                return;
            }
            read[i] = std::move(*name);
        }
        names = std::move(read);
    }

    LibraryFieldRenderer Renderer() const {
        return [queries = queries_,
                codeset = codeset_](const CivilDate& date, int weekDay, char modifier,
                                    char conversion) -> std::optional<std::string> {
            if (date.Month < 1 || date.Month > 12 || !IsLibraryConversion(modifier, conversion)) {
                return std::nullopt;
            }
            std::tm tm{};
            tm.tm_year = date.Year - 1900;
            tm.tm_mon = date.Month - 1;
            tm.tm_mday = date.Day;
            tm.tm_wday = weekDay;
            tm.tm_yday = DayOfYear(date);
            const char format[] = {'%', modifier, conversion, '\0'};
            const std::optional<std::string> raw = queries->Strftime(format, tm);
            if (!raw || raw->size() > MaxFieldBytes) {
                return std::nullopt;
            }
            std::optional<std::string> text = queries->ToUtf8(*raw, codeset);
            if (!text || text->size() > MaxFieldBytes || !IsCleanUtf8(*text)) {
                return std::nullopt;
            }
            return text;
        };
    }

private:
    std::optional<std::string> Converted(const std::string& raw, std::size_t maxBytes) const {
        std::optional<std::string> text = queries_->ToUtf8(raw, codeset_);
        if (!text || text->empty() || text->size() > maxBytes || !IsCleanUtf8(*text)) {
            return std::nullopt;
        }
        return text;
    }

    std::shared_ptr<const LocaleQueries> queries_;
    std::string codeset_;
};

// The locale's digits where its alternative digits are positional (entry 25 is the digits of
// 2 and 5 side by side); empty otherwise, as for numerals such as 二十五.
std::array<std::string, 10> AltDigitsOf(const LibraryFieldRenderer& render) {
    auto twoDigits = [&render](int n) -> std::optional<std::string> {
        return render(CivilDate{2000 + n, 1, 1}, 0, 'O', 'y');
    };
    auto lastCharacter = [](const std::string& text) {
        std::size_t start = text.size();
        while (start > 0) {
            --start;
            if (!IsUtf8Continuation(static_cast<unsigned char>(text[start]))) {
                break;
            }
        }
        return text.substr(start);
    };
    std::array<std::string, 10> digits;
    for (int n = 0; n < 10; ++n) {
        const std::optional<std::string> text = twoDigits(n);
        if (!text || text->empty()) {
            return {};
        }
        digits[static_cast<std::size_t>(n)] = lastCharacter(*text);
        for (int k = 0; k < n; ++k) {
            if (digits[static_cast<std::size_t>(k)] == digits[static_cast<std::size_t>(n)]) {
                return {};
            }
        }
    }
    for (const int n : {10, 11, 25, 90, 99}) {
        const std::optional<std::string> text = twoDigits(n);
        if (!text || *text != digits[static_cast<std::size_t>(n / 10)] +
                                  digits[static_cast<std::size_t>(n % 10)]) {
            return {};
        }
    }
    return digits;
}

class GlibcQueries final : public LocaleQueries {
public:
    explicit GlibcQueries(locale_t locale) : locale_(locale) {}
    GlibcQueries(const GlibcQueries&) = delete;
    GlibcQueries& operator=(const GlibcQueries&) = delete;
    ~GlibcQueries() override { freelocale(locale_); }

    std::optional<std::string> LangInfo(nl_item item) const override {
        const char* value = nl_langinfo_l(item, locale_);
        if (value == nullptr) {
            return std::nullopt;
        }
        return std::string(value);
    }

    std::optional<std::string> Strftime(std::string_view format, const std::tm& tm) const override {
        const std::string terminated(format);
        std::array<char, 512> buffer{};
        const std::size_t n =
            strftime_l(buffer.data(), buffer.size(), terminated.c_str(), &tm, locale_);
        if (n == 0) {
            return std::nullopt;
        }
        return std::string(buffer.data(), n);
    }

    std::optional<std::string> ToUtf8(std::string_view text,
                                      std::string_view codeset) const override {
        if (codeset == "UTF-8" || codeset == "ANSI_X3.4-1968") {
            return std::string(text); // both are UTF-8 already; the caller checks the bytes
        }
        const std::string from(codeset);
        const iconv_t cd = iconv_open("UTF-8", from.c_str());
        // POSIX spells iconv_open's failure as (iconv_t)-1.
        if (cd == reinterpret_cast<iconv_t>(-1)) { // NOLINT(performance-no-int-to-ptr)
            return std::nullopt;
        }
        std::string in(text);
        std::string out(in.size() * 4 + 16, '\0');
        char* inPtr = in.data();
        std::size_t inLeft = in.size();
        char* outPtr = out.data();
        std::size_t outLeft = out.size();
        const std::size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        iconv_close(cd);
        if (result == static_cast<std::size_t>(-1) || inLeft != 0) {
            return std::nullopt;
        }
        out.resize(out.size() - outLeft);
        return out;
    }

private:
    locale_t locale_;
};

} // namespace

bool IsCleanUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
        const unsigned char lead = byte(i);
        if (lead < 0x80) {
            if (lead < 0x20 || lead == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        std::size_t length = 0;
        char32_t code = 0;
        char32_t least = 0;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2, code = lead & 0x1F, least = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, code = lead & 0x0F, least = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, code = lead & 0x07, least = 0x10000;
        } else {
            return false;
        }
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (!IsUtf8Continuation(byte(i + k))) {
                return false;
            }
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            (code >= 0x80 && code < 0xA0)) {
            return false;
        }
        i += length;
    }
    return true;
}

TranslatedDateFormat TranslateStrftimeDateFormat(std::string_view format) {
    std::vector<PatternToken> tokens = ReadStrftimeFormat(format);
    bool anyField = false;
    for (const PatternToken& t : tokens) {
        anyField = anyField || t.Type != PatternToken::Kind::Literal;
    }
    if (!anyField) {
        return {"m/d/yy", "/"};
    }
    std::string separator = SeparatorOf(tokens);
    if (separator == "/") {
        tokens = SlashesAsSeparators(tokens);
    }
    return {WriteDatePattern(tokens), std::move(separator)};
}

std::shared_ptr<const LocaleQueries> GlibcLocaleQueries(const char* name) {
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return nullptr;
    }
    return std::make_shared<GlibcQueries>(locale);
}

LocaleDateSettings ReadLocaleDateSettingsFrom(std::shared_ptr<const LocaleQueries> queries) {
    LocaleDateSettings settings;
    if (!queries) {
        return settings;
    }
    LocaleReader reader(std::move(queries));
    if (!reader.Open()) {
        return settings;
    }
    if (const std::optional<std::string> format = reader.Text(D_FMT, MaxFormatBytes)) {
        TranslatedDateFormat translated = TranslateStrftimeDateFormat(*format);
        settings.LocaleDatePattern = std::move(translated.Pattern);
        settings.LocaleDateSeparator = std::move(translated.Separator);
    }
    reader.Names(settings.ShortMonthNames,
                 std::array<nl_item, 12>{ABMON_1, ABMON_2, ABMON_3, ABMON_4, ABMON_5, ABMON_6,
                                         ABMON_7, ABMON_8, ABMON_9, ABMON_10, ABMON_11, ABMON_12});
    reader.Names(settings.LongMonthNames,
                 std::array<nl_item, 12>{MON_1, MON_2, MON_3, MON_4, MON_5, MON_6, MON_7, MON_8,
                                         MON_9, MON_10, MON_11, MON_12});
    reader.Names(settings.ShortDayNames, std::array<nl_item, 7>{ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4,
                                                                ABDAY_5, ABDAY_6, ABDAY_7});
    reader.Names(settings.LongDayNames,
                 std::array<nl_item, 7>{DAY_1, DAY_2, DAY_3, DAY_4, DAY_5, DAY_6, DAY_7});
    settings.RenderLibraryField = reader.Renderer();
    for (const PatternToken& token : TokenizeDatePattern(settings.LocaleDatePattern)) {
        if (token.Type == PatternToken::Kind::Library && token.Modifier == 'O') {
            settings.AltDigits = AltDigitsOf(settings.RenderLibraryField);
            break;
        }
    }
    return settings;
}

LocaleDateSettings ReadLocaleDateSettings() {
    const char* current = std::setlocale(LC_TIME, nullptr);
    return ReadLocaleDateSettingsFrom(GlibcLocaleQueries(current != nullptr ? current : "C"));
}

} // namespace planets
