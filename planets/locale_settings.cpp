/*
 * Reads how a locale writes dates and names its months and weekdays, and turns that into UTF-8
 * settings. The functions at the end open the locale named by LC_TIME as a separate object and
 * hand it, behind LocaleQueries, to the readers above them. What those read is in the locale's
 * codeset, so the codeset is settled first and each text is converted with it. A date format is
 * split into pieces and then tried out through DateText; where a check fails, the C locale's
 * format takes its place.
 */
#include "planets/locale_settings.h"

#include "planets/utf8.h"

#include <algorithm>
#include <array>
#include <clocale>
#include <cstddef>
#include <iconv.h>
// newlocale and uselocale are POSIX and declared only here, not in <clocale>.
#include <locale.h> // NOLINT(modernize-deprecated-headers)
#include <utility>

namespace planets {
namespace {

// Longer texts than these are no date format or digit that any locale holds; they are taken
// for garbage rather than shown.
constexpr std::size_t MaxFormatBytes = 256;
constexpr std::size_t MaxDigitBytes = 16;
// Strftime tries buffers of 256, 1024, 4096 and 16384 bytes, so this allows four attempts.
constexpr std::size_t MaxWrittenBytes = 16384;

// Unlike std::isalnum this does not depend on the process's locale, and bytes from 0x80 up fail
// whether char is signed or not.
bool IsAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The locale's codeset, if it is a name iconv could be given.
std::optional<std::string> CodesetOf(const LocaleQueries& queries) {
    std::optional<std::string> codeset = queries.LangInfo(CODESET);
    if (!codeset || codeset->empty() || codeset->size() > 64) {
        return std::nullopt;
    }
    // The name ends up in iconv_open, where glibc reads a slash as the start of a suffix such as
    // //TRANSLIT; this set of characters keeps slashes out.
    for (const char c : *codeset) {
        if (!IsAsciiAlnum(c) && c != '-' && c != '_' && c != '.' && c != ':') {
            return std::nullopt;
        }
    }
    return codeset;
}

// The check after the conversion is needed because GlibcQueries::ToUtf8 passes UTF-8 and ASCII
// bytes through unexamined. An empty text counts as clean, so callers that need one with content
// test for that themselves.
std::optional<std::string> CleanUtf8(const LocaleQueries& queries, const std::string& raw,
                                     const std::string& codeset) {
    std::optional<std::string> text = queries.ToUtf8(raw, codeset);
    if (!text || !IsCleanUtf8(*text)) {
        return std::nullopt;
    }
    return text;
}

std::string LastCharacter(const std::string& text) {
    std::size_t start = text.size();
    // The index drops before the byte is read, so the loop stops on the lead byte itself: for the
    // four bytes of "۰۷" start goes 4, 3, 2 and the result is "۷".
    while (start > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[--start]))) {
    }
    return text.substr(start);
}

// The locale's digits 0 to 9 from ALT_DIGITS where they are positional (entry 10 is the
// digits of 1 and 0 side by side); empty otherwise, as for numerals such as 十. An entry below
// ten may carry a leading zero ("۰۷" in fa_IR): its last character is the digit.
std::array<std::string, 10> AltDigitsOf(const LocaleQueries& queries, const std::string& codeset) {
    const std::vector<std::string> entries = queries.LangInfoList(ALT_DIGITS, 11);
    if (entries.size() < 11) {
        return {};
    }
    std::array<std::string, 11> digits;
    for (std::size_t n = 0; n < digits.size(); ++n) {
        // The length is tested on the raw bytes, before any conversion. One unusable entry
        // discards the whole set, since a number cannot be written with a digit missing.
        std::optional<std::string> digit = entries[n].size() <= MaxDigitBytes
                                               ? CleanUtf8(queries, entries[n], codeset)
                                               : std::nullopt;
        if (!digit || digit->empty()) {
            return {};
        }
        // Entry 10 stays whole because the test below needs both of its characters.
        digits[n] = n < 10 ? LastCharacter(*digit) : *digit;
        // Two equal digits would make numbers ambiguous. Entry 10 is exempt from the comparison.
        for (std::size_t k = 0; k < n && n < 10; ++k) {
            if (digits[k] == digits[n]) {
                return {};
            }
        }
    }
    // "۱۰" is "۱" followed by "۰" and passes; "十" is not "一〇" and fails.
    if (digits[10] != digits[1] + digits[0]) {
        return {};
    }
    return {digits[0], digits[1], digits[2], digits[3], digits[4],
            digits[5], digits[6], digits[7], digits[8], digits[9]};
}

bool HasDateField(const std::vector<DatePiece>& pieces) {
    for (const DatePiece& piece : pieces) {
        if (piece.Type != DatePiece::Kind::Text) {
            return true;
        }
    }
    return false;
}

// Whether every month and weekday of the format converts to clean UTF-8.
bool WritesCleanly(const LocaleDateSettings& settings) {
    for (int month = 1; month <= 12; ++month) {
        // Seven days in a row cover every weekday, and 22 to 28 exist in every month, so 84 dates
        // pair each month name with each weekday name.
        for (int day = 22; day <= 28; ++day) {
            const std::string text = DateText(MakeDate(2026, month, day), settings);
            // DateText returns an empty text where a conversion fails, so empty counts as a
            // failure here.
            if (text.empty() || !IsCleanUtf8(text)) {
                return false;
            }
        }
    }
    return true;
}

// Goes straight to DateSettingsFor rather than through ReadLocaleDateSettingsFrom, which falls
// back to this function and could otherwise call itself without end.
LocaleDateSettings CLocaleDefault() {
    return DateSettingsFor(nullptr, "%m/%d/%y");
}

// Owns the locale_t and frees it once, hence no copies. The handle is passed to the _l functions,
// so neither the process's nor the thread's current locale is touched.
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

    std::vector<std::string> LangInfoList(nl_item item, std::size_t count) const override {
        // glibc keeps a list's entries one after the other, each ended by a zero byte; an
        // empty entry ends the list.
        std::vector<std::string> entries;
        const char* entry = nl_langinfo_l(item, locale_);
        while (entry != nullptr && *entry != '\0' && entries.size() < count) {
            entries.emplace_back(entry);
            // One more than the entry's length steps over its zero byte to the next entry.
            entry += entries.back().size() + 1;
        }
        return entries;
    }

    std::optional<std::string> Strftime(std::string_view format, const std::tm& tm) const override {
        const std::string terminated(format);
        // strftime says neither how long its text would be nor whether an empty one is a
        // failure, so the buffer grows until the text fits; names make a text longer than
        // its format.
        for (std::size_t size = 256; size <= MaxWrittenBytes; size *= 4) {
            std::string buffer(size, '\0');
            const std::size_t n =
                strftime_l(buffer.data(), buffer.size(), terminated.c_str(), &tm, locale_);
            // A result of 0 is retried with a larger buffer, so a format that writes nothing ends
            // as nullopt, just like a text that is too long.
            if (n > 0) {
                buffer.resize(n);
                return buffer;
            }
        }
        return std::nullopt;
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
        // A UTF-8 character takes at most four bytes. Should the room still run out, iconv reports
        // an error and the result is nullopt, not a shortened text.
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
        // iconv has counted outLeft down to the unused room: one byte 0xE9 in ISO-8859-1 gets 20
        // bytes, leaves 18, and the text is cut to the 2 written.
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
        // The smallest code that needs this many bytes; anything below it is an overlong form.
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
        // Must come before the continuation bytes are read, as a sequence cut off by the end of
        // the text would be read past it.
        if (i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            if (!IsUtf8Continuation(byte(i + k))) {
                return false;
            }
            // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9, "é".
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        // Refuses overlong forms (E0 80 80 decodes to 0, below 0x800), codes past the end of
        // Unicode, surrogates, and the control characters 0x80 to 0x9F.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ||
            (code >= 0x80 && code < 0xA0)) {
            return false;
        }
        i += length;
    }
    return true;
}

std::shared_ptr<const LocaleQueries> GlibcLocaleQueries(const char* name) {
    // All categories come from the one name, so the codeset matches the date names even where the
    // process's LC_CTYPE differs from its LC_TIME.
    const locale_t locale = newlocale(LC_ALL_MASK, name, static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr)) {
        return nullptr;
    }
    return std::make_shared<GlibcQueries>(locale);
}

LocaleDateSettings DateSettingsFor(std::shared_ptr<const LocaleQueries> queries,
                                   std::string_view format) {
    LocaleDateSettings settings;
    settings.Pieces = ReadDateFormat(format);
    settings.Locale = queries ? std::move(queries) : GlibcLocaleQueries("C");
    // Taken from settings.Locale because queries may have been moved from by now.
    const LocaleQueries& locale = *settings.Locale;
    settings.Codeset = CodesetOf(locale).value_or(settings.Codeset);
    bool altDigits = false;
    for (DatePiece& piece : settings.Pieces) {
        if (piece.Type == DatePiece::Kind::Text) {
            // A text that cannot be converted becomes empty, which ReadLocaleDateSettingsFrom
            // takes as the sign to reject the format.
            piece.Text = CleanUtf8(locale, piece.Text, settings.Codeset).value_or("");
        }
        altDigits = altDigits || piece.AltDigits;
    }
    if (altDigits) {
        settings.AltDigits = AltDigitsOf(locale, settings.Codeset);
    }
    return settings;
}

LocaleDateSettings ReadLocaleDateSettingsFrom(std::shared_ptr<const LocaleQueries> queries) {
    // DateSettingsFor would carry on with the default codeset, so a locale without a usable one
    // has to be turned away here.
    if (!queries || !CodesetOf(*queries)) {
        return CLocaleDefault();
    }
    const std::optional<std::string> format = queries->LangInfo(D_FMT);
    if (!format || format->size() > MaxFormatBytes) {
        return CLocaleDefault();
    }
    LocaleDateSettings settings = DateSettingsFor(std::move(queries), *format);
    bool textsClean = true;
    for (const DatePiece& piece : settings.Pieces) {
        textsClean = textsClean && (piece.Type != DatePiece::Kind::Text || !piece.Text.empty());
    }
    // The trial rendering of up to 84 dates comes last, after the cheap checks.
    if (!textsClean || !HasDateField(settings.Pieces) || !WritesCleanly(settings)) {
        return CLocaleDefault();
    }
    return settings;
}

LocaleNames ReadLocaleNamesFrom(const std::shared_ptr<const LocaleQueries>& queries) {
    LocaleNames names;
    const std::optional<std::string> codeset = queries ? CodesetOf(*queries) : std::nullopt;
    if (!codeset) {
        return names;
    }
    // Adds one form of a name, or skips it without affecting the others.
    const auto add = [&](std::vector<std::string>& forms, nl_item item) {
        const std::optional<std::string> raw = queries->LangInfo(item);
        if (!raw || raw->size() > MaxFormatBytes) {
            return;
        }
        std::optional<std::string> name = CleanUtf8(*queries, *raw, *codeset);
        if (!name) {
            return;
        }
        // ja_JP pads its short month names to the width of two digits.
        const std::size_t first = name->find_first_not_of(' ');
        const std::size_t last = name->find_last_not_of(' ');
        if (first == std::string::npos) {
            return;
        }
        *name = name->substr(first, last - first + 1);
        // In English the full and the abbreviated name of May are the same and are kept once.
        if (std::find(forms.begin(), forms.end(), *name) == forms.end()) {
            forms.push_back(std::move(*name));
        }
    };
    for (int month = 0; month < 12; ++month) {
        std::vector<std::string>& forms = names.Months.at(month);
        // The twelve items of each form are numbered in sequence, so MON_1 + 4 is MON_5, May.
        for (const nl_item first : {MON_1, ABMON_1, ALTMON_1, _NL_ABALTMON_1}) {
            add(forms, static_cast<nl_item>(first + month));
        }
    }
    for (int day = 0; day < 7; ++day) {
        for (const nl_item first : {DAY_1, ABDAY_1}) {
            add(names.Weekdays.at(day), static_cast<nl_item>(first + day));
        }
    }
    return names;
}

LocaleNames ReadLocaleNames() {
    // With a null argument setlocale only reports the current name and changes nothing.
    const char* current = std::setlocale(LC_TIME, nullptr);
    return ReadLocaleNamesFrom(GlibcLocaleQueries(current != nullptr ? current : "C"));
}

LocaleDateSettings ReadLocaleDateSettings() {
    const char* current = std::setlocale(LC_TIME, nullptr);
    // If the locale cannot be opened, the null pointer passed on leads to the C locale's settings.
    return ReadLocaleDateSettingsFrom(GlibcLocaleQueries(current != nullptr ? current : "C"));
}

} // namespace planets
