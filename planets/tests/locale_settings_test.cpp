#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace planets {
namespace {

// The process's locale as set by setlocale: the C locale, and a German one whose names differ,
// so a reader that kept the C locale would fail here.
TEST(ReadLocaleDateSettings, FromTheProcesssLocale) {
    const struct {
        const char* Locale;
        const char* Format;
        const char* Expected;
    } cases[] = {
        {"C", "%m/%d/%y", "05/03/2012 Thu May"},
        {"de_DE.UTF-8", "%d.%m.%Y", "03.05.2012 Do Mai"},
    };
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const auto& c : cases) {
        ASSERT_NE(std::setlocale(LC_ALL, c.Locale), nullptr) << c.Locale << " is not installed";
        LocaleDateSettings s = ReadLocaleDateSettings();
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_EQ(FormatOf(s.Pieces), FormatOf(ReadDateFormat(c.Format))) << c.Locale;
        // The locale's names, whatever the process's locale is now.
        s.Pieces = ReadDateFormat(std::string(c.Format) + " %a %B");
        EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), c.Expected) << c.Locale;
    }
}

// A locale as the C library would answer for it; the codeset "LATIN1" stands for every legacy
// one, "UTF-8" passes texts through and any other cannot be converted.
class FakeQueries : public LocaleQueries {
public:
    std::map<nl_item, std::optional<std::string>> Items{{CODESET, "UTF-8"}};
    std::map<nl_item, std::vector<std::string>> Lists;
    // Writes the format with only %d, %m and %Y known (flags and widths ignored), and "\xe1"
    // for %b.
    std::function<std::optional<std::string>(std::string_view, const std::tm&)> Format =
        [](std::string_view format, const std::tm& tm) {
            std::string out;
            for (std::size_t i = 0; i < format.size(); ++i) {
                if (format[i] != '%' || i + 1 == format.size()) {
                    out += format[i];
                    continue;
                }
                while (i + 2 < format.size() &&
                       std::isdigit(static_cast<unsigned char>(format[i + 1]))) {
                    ++i;
                }
                const char c = format[++i];
                out += c == 'd'   ? std::to_string(tm.tm_mday)
                       : c == 'm' ? std::to_string(tm.tm_mon + 1)
                       : c == 'Y' ? std::to_string(tm.tm_year + 1900)
                       : c == 'b' ? std::string("\xe1")
                                  : std::string();
            }
            return std::optional<std::string>(out);
        };

    std::optional<std::string> LangInfo(nl_item item) const override {
        const auto found = Items.find(item);
        return found != Items.end() ? found->second : std::optional<std::string>("");
    }
    std::vector<std::string> LangInfoList(nl_item item, std::size_t count) const override {
        const auto found = Lists.find(item);
        if (found == Lists.end()) {
            return {};
        }
        return {found->second.begin(), found->second.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                                   count, found->second.size()))};
    }
    std::optional<std::string> Strftime(std::string_view format, const std::tm& tm) const override {
        return Format(format, tm);
    }
    std::optional<std::string> ToUtf8(std::string_view text,
                                      std::string_view codeset) const override {
        if (codeset == "UTF-8") {
            return std::string(text);
        }
        if (codeset != "LATIN1") {
            return std::nullopt;
        }
        std::string out;
        for (const char c : text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x80) {
                out += c;
            } else {
                out += static_cast<char>(0xC0 | (byte >> 6));
                out += static_cast<char>(0x80 | (byte & 0x3F));
            }
        }
        return out;
    }
};

std::shared_ptr<FakeQueries> Fake() {
    return std::make_shared<FakeQueries>();
}

TEST(ReadLocaleDateSettings, ConvertsFromTheLocalesCodeset) {
    auto fake = Fake();
    fake->Items[CODESET] = "LATIN1";
    fake->Items[D_FMT] = "%d.%b \xe1 %Y";
    const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
    EXPECT_EQ(FormatOf(s.Pieces), "%d.%b \xe1 %04Y");
    EXPECT_EQ(s.Pieces[3].Text, " \xc3\xa1 ");
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), "24.\xc3\xa1 \xc3\xa1 2026");
}

TEST(ReadLocaleDateSettings, GarbageGivesTheCLocales) {
    const struct {
        const char* Name;
        std::optional<std::string> Codeset;
        std::optional<std::string> Format;
    } cases[] = {
        {"failed format query", "UTF-8", std::nullopt},
        {"empty format", "UTF-8", ""},
        {"no date field", "UTF-8", "%H:%M"},
        {"over-long format", "UTF-8", std::string(300, '/') + "%d"},
        {"invalid UTF-8", "UTF-8", "%d\xff%m"},
        {"truncated UTF-8", "UTF-8", "%d.%m.%Y\xe5"},
        {"control character", "UTF-8", "%d\x1b[2J%m"},
        {"a name that is no UTF-8", "UTF-8", "%d %b %Y"},
        {"codeset that cannot be converted", "KOI-NONE", "%d.%m.%Y"},
        {"failed codeset query", std::nullopt, "%d.%m.%Y"},
        {"codeset with junk", "UTF-8\n/../x", "%d.%m.%Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fake = Fake();
        fake->Items[CODESET] = c.Codeset;
        fake->Items[D_FMT] = c.Format;
        const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
        EXPECT_EQ(FormatOf(s.Pieces), "%m/%d/%04Y");
        EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), "05/03/2012");
    }
    EXPECT_EQ(DateText(MakeDate(2012, 5, 3), ReadLocaleDateSettingsFrom(nullptr)), "05/03/2012");
}

// The digits of ALT_DIGITS count where the locale writes ten as one and zero.
TEST(ReadLocaleDateSettings, PositionalAltDigits) {
    const std::vector<std::string> persian{"۰۰", "۰۱", "۲", "۳", "۴", "۵",
                                           "۶",  "۷",  "۸", "۹", "۱۰"};
    const std::vector<std::string> kanji{"〇", "一", "二", "三", "四", "五",
                                         "六", "七", "八", "九", "十"};
    std::vector<std::string> repeated(11, "x");
    const struct {
        const char* Name;
        const char* Format;
        std::vector<std::string> List;
        const char* Zero;
        const char* Nine;
    } cases[] = {
        {"Persian", "%Oy/%Om/%Od", persian, "۰", "۹"},
        {"numerals that are no digits", "%Oy/%Om/%Od", kanji, "", ""},
        {"ten equal digits", "%Oy/%Om/%Od", repeated, "", ""},
        {"too short a list", "%Oy/%Om/%Od", {"0", "1", "2"}, "", ""},
        {"not asked for", "%y/%m/%d", persian, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto fake = Fake();
        fake->Items[D_FMT] = c.Format;
        fake->Lists[ALT_DIGITS] = c.List;
        fake->Format = [](std::string_view, const std::tm&) { return std::string("1"); };
        const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
        EXPECT_EQ(s.AltDigits[0], c.Zero);
        EXPECT_EQ(s.AltDigits[9], c.Nine);
    }
    // The real C library keeps its list as glibc stores it.
    const LocaleDateSettings persianLocale =
        ReadLocaleDateSettingsFrom(GlibcLocaleQueries("fa_IR"));
    EXPECT_EQ(persianLocale.AltDigits[0], "۰");
    EXPECT_EQ(persianLocale.AltDigits[7], "۷");
}

// The real C library, for locales that locales-all installs; one that is missing is skipped.
// What the locale's %x writes, but for years of fewer than four digits: fa_IR's %Oy is the year in
// its own digits, and lzh_TW's %OC%Oy, which strftime writes as "廿廿六" for 2026, the year in
// ASCII digits, the locale having numerals but no positional digits.
TEST(ReadLocaleDateSettings, EqualsStrftimeOfGlibcLocales) {
    const struct {
        const char* Locale;
        const char* Expected; // nullptr: what strftime's %x writes
    } cases[] = {
        {"de_DE.UTF-8", nullptr},
        {"th_TH.UTF-8", nullptr},
        {"ja_JP.eucJP", nullptr},
        {"zh_CN.GBK", nullptr},
        {"ar_SA", nullptr},
        {"my_MM", nullptr},
        {"fa_IR", "۲۰۲۶/۱۲/۲۴"},
        {"lzh_TW", "2026年十二月廿四日"},
        {"en_GB.UTF-8", "24/12/2026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const std::shared_ptr<const LocaleQueries> queries = GlibcLocaleQueries(c.Locale);
        if (!queries) {
            continue;
        }
        const LocaleDateSettings s = ReadLocaleDateSettingsFrom(queries);
        std::tm tm{};
        tm.tm_year = 2026 - 1900;
        tm.tm_mon = 11;
        tm.tm_mday = 24;
        tm.tm_wday = 4;
        tm.tm_yday = 357;
        const std::string codeset = *queries->LangInfo(CODESET);
        const std::string expected = c.Expected != nullptr
                                         ? c.Expected
                                         : *queries->ToUtf8(*queries->Strftime("%x", tm), codeset);
        EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), expected);
    }
}

} // namespace
// Every form glibc has for a month, each once, in UTF-8 (de_DE alone is ISO-8859-1): the
// genitive only where it differs.
TEST(ReadLocaleNames, EveryFormOfTheLocalesNames) {
    using Forms = std::vector<std::string>;
    const struct {
        const char* Locale;
        int Month;
        Forms Months;
        int Weekday;
        Forms Weekdays;
    } cases[] = {
        {"de_DE.UTF-8", 5, {"Mai"}, 0, {"Sonntag", "So"}},
        {"de_DE.UTF-8", 1, {"Januar", "Jan"}, 6, {"Samstag", "Sa"}},
        {"ru_RU.UTF-8", 5, {"мая", "Май", "май"}, 1, {"Понедельник", "Пн"}},
        {"nb_NO.UTF-8", 5, {"mai"}, 3, {"onsdag", "on."}},
        {"fr_FR.UTF-8", 1, {"janvier", "janv."}, 0, {"dimanche", "dim."}},
        {"ja_JP.UTF-8", 5, {"5月"}, 0, {"日曜日", "日"}},
        {"de_DE", 3, {"März", "Mär"}, 0, {"Sonntag", "So"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const auto queries = GlibcLocaleQueries(c.Locale);
        ASSERT_NE(queries, nullptr);
        const LocaleNames names = ReadLocaleNamesFrom(queries);
        EXPECT_EQ(names.Months.at(c.Month - 1), c.Months);
        EXPECT_EQ(names.Weekdays.at(c.Weekday), c.Weekdays);
    }
}

TEST(ReadLocaleNames, LeavesOutWhatCannotBeRead) {
    auto fake = Fake();
    fake->Items[MON_1] = "Jan";
    fake->Items[ABMON_1] = std::string("J\x01n");
    fake->Items[ALTMON_1] = std::nullopt;
    fake->Items[DAY_1] = "  ";
    const LocaleNames names = ReadLocaleNamesFrom(fake);
    EXPECT_EQ(names.Months[0], std::vector<std::string>{"Jan"});
    EXPECT_TRUE(names.Weekdays[0].empty());
    fake->Items[CODESET] = "";
    EXPECT_TRUE(ReadLocaleNamesFrom(fake).Months[0].empty());
    EXPECT_TRUE(ReadLocaleNamesFrom(nullptr).Months[0].empty());
}

} // namespace planets
