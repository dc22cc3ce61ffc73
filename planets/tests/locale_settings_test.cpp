#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace planets {
namespace {

struct Case {
    const char* Name;
    const char* Format;
    const char* Pattern;
    const char* Separator;
    const char* May3; // 3 May 2012 rendered by the translated pattern
};

TEST(TranslateStrftimeDateFormat, FormatsOfRealLocales) {
    const Case cases[] = {
        {"de_DE", "%d.%m.%Y", "dd.mm.yyyy", ".", "03.05.2012"},
        {"en_US", "%m/%d/%Y", "mm/dd/yyyy", "/", "05/03/2012"},
        {"en_GB", "%d/%m/%y", "dd/mm/yy", "/", "03/05/12"},
        {"fr_FR", "%d/%m/%Y", "dd/mm/yyyy", "/", "03/05/2012"},
        {"ja_JP", "%Y年%m月%d日", "yyyy年mm月dd日", "年", "2012年05月03日"},
        {"C", "%m/%d/%y", "mm/dd/yy", "/", "05/03/12"},
        {"ISO (sv_SE)", "%Y-%m-%d", "yyyy-mm-dd", "-", "2012-05-03"},
        {"%D", "%D", "mm/dd/yy", "/", "05/03/12"},
        {"%F", "%F", "yyyy-mm-dd", "-", "2012-05-03"},
        {"no padding", "%-d.%-m.%Y", "d.m.yyyy", ".", "3.5.2012"},
        {"%e", "%e.%m.%Y", "d.mm.yyyy", ".", "3.05.2012"},
        {"names", "%a %e %b %Y", "ddd d mmm yyyy", "/", "Thu 3 May 2012"},
        {"long names", "%A, %B %e", "dddd, mmmm d", "/", "Thursday, May 3"},
        {"letters are quoted", "%d de %B de %Y", "dd\" de \"mmmm\" de \"yyyy", "/",
         "03 de May de 2012"},
        {"a slash that is not the separator stays literal", "%d.%m/%Y", "dd.mm\"/\"yyyy", ".",
         "03.05/2012"},
        {"percent sign, quoted", "%d%%%m", "dd\"%\"mm", "%", "03%05"},
        {"unknown conversions dropped", "%d.%m.%Y %H:%M", "dd.mm.yyyy\" :\"", ".", "03.05.2012 :"},
        {"a double quote is quoted with single quotes", "%d\"%m", "dd'\"'mm", "\"", "03\"05"},
        // D_FMT of further glibc locales, as `locale d_fmt` prints them (converted to UTF-8).
        {"hr_HR: trailing full stop", "%d.%m.%Y.", "dd.mm.yyyy.", ".", "03.05.2012."},
        {"cs_CZ: spaces after the dots", "%-d.%-m.%Y", "d.m.yyyy", ".", "3.5.2012"},
        {"sk_SK", "%d. %m. %Y", "dd. mm. yyyy", ".", "03. 05. 2012"},
        {"ko_KR", "%Y년 %m월 %d일", "yyyy년 mm월 dd일", "년", "2012년 05월 03일"},
        // Outside ASCII every character counts as a separator candidate; it only matters where
        // the pattern holds a "/", which these do not.
        {"bo_CN: letters of another script need no quotes", "པསྱི་ལོ%yཟལ%mཚེས%d", "པསྱི་ལོyyཟལmmཚེསdd", "ཟ",
         "པསྱི་ལོ12ཟལ05ཚེས03"},
        {"eu_ES: Latin letters around fields", "%a, %Y.eko %bren %da",
         "ddd, yyyy\".eko \"mmm\"ren \"dd\"a\"", ".", "Thu, 2012.eko Mayren 03a"},
        {"mt_MT", "%A, %d ta %b, %Y", "dddd, dd\" ta \"mmm, yyyy", ",",
         "Thursday, 03 ta May, 2012"},
        {"ps_AF: blank-padded day", "د %Y د %B %e", "د yyyy د mmmm d", "د", "د 2012 د May 3"},
        {"ug_CN", "%a، %d-%m-%Y", "ddd، dd-mm-yyyy", "-", "Thu، 03-05-2012"},
        {"da_DK", "%d.%m.%Y", "dd.mm.yyyy", ".", "03.05.2012"},
        {"nl_NL", "%d-%m-%y", "dd-mm-yy", "-", "03-05-12"},
        {"hu_HU", "%Y.%m.%d.", "yyyy.mm.dd.", ".", "2012.05.03."},
        {"kk_KZ: day and month swapped", "%Y.%d.%m", "yyyy.dd.mm", ".", "2012.03.05"},
        {"sv_SE style with a dash and a slash", "%d/%m-%Y", "dd/mm-yyyy", "/", "03/05-2012"},
        {"en_CA", "%Y-%m-%d", "yyyy-mm-dd", "-", "2012-05-03"},
        {"mn_MN", "%Y.%m.%d", "yyyy.mm.dd", ".", "2012.05.03"},
        // Era years and alternative digits stay with the C library; without a locale behind
        // the settings they come out Gregorian, in ASCII digits.
        {"th_TH: Buddhist era year", "%d/%m/%Ey", "dd/mm/%Ey", "/", "03/05/2012"},
        {"fa_IR: Persian digits", "%Oy/%Om/%Od", "%Oy/%Om/%Od", "/", "12/05/03"},
        {"or_IN: Oriya digits", "%Od-%Om-%Oy", "%Od-%Om-%Oy", "-", "03-05-12"},
        {"my_MM: century and year in Myanmar digits", "%OC%Oy %b %Od %A", "%OC%Oy mmm %Od dddd",
         "/", "2012 May 03 Thursday"},
        {"lzh_TW", "%OC%Oy年%B%Od日", "%OC%Oy年mmmm%Od日", "年", "2012年May03日"},
        {"an E or O without a field of its own is read plainly", "%Ob %Ed %Om", "mmm dd %Om", "/",
         "May 03 05"},
    };
    for (const Case& c : cases) {
        const TranslatedDateFormat t = TranslateStrftimeDateFormat(c.Format);
        EXPECT_EQ(t.Pattern, c.Pattern) << c.Name;
        EXPECT_EQ(t.Separator, c.Separator) << c.Name;
        LocaleDateSettings s;
        s.LocaleDatePattern = t.Pattern;
        s.LocaleDateSeparator = t.Separator;
        EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), c.May3) << c.Name;
    }
}

TEST(TranslateStrftimeDateFormat, NoDateFieldGivesTheDefaults) {
    for (const char* format : {"", "%H:%M", "text"}) {
        const TranslatedDateFormat t = TranslateStrftimeDateFormat(format);
        EXPECT_EQ(t.Pattern, "m/d/yy") << format;
        EXPECT_EQ(t.Separator, "/") << format;
    }
}

// The process's locale as set by setlocale: the C locale, and a German one whose names differ
// from the defaults, so a reader that kept the defaults would fail here.
TEST(ReadLocaleDateSettings, FromTheProcesssLocale) {
    struct Case {
        const char* Locale;
        const char* Pattern;
        const char* Separator;
        const char* May;
        const char* Sunday;
    };
    const Case cases[] = {
        {"C", "mm/dd/yy", "/", "May", "Sun"},
        {"de_DE.UTF-8", "dd.mm.yyyy", ".", "Mai", "So"},
    };
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    for (const Case& c : cases) {
        ASSERT_NE(std::setlocale(LC_ALL, c.Locale), nullptr) << c.Locale << " is not installed";
        const LocaleDateSettings s = ReadLocaleDateSettings();
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_EQ(s.LocaleDatePattern, c.Pattern) << c.Locale;
        EXPECT_EQ(s.LocaleDateSeparator, c.Separator) << c.Locale;
        EXPECT_EQ(s.LongMonthNames[4], c.May) << c.Locale;
        EXPECT_EQ(s.ShortDayNames[0], c.Sunday) << c.Locale;
    }
}

// A locale as the C library would answer for it; the codeset "LATIN1" stands for every legacy
// one, "UTF-8" passes texts through and any other cannot be converted.
class FakeQueries : public LocaleQueries {
public:
    std::map<nl_item, std::optional<std::string>> Items{{CODESET, "UTF-8"}};
    std::function<std::optional<std::string>(std::string_view, const std::tm&)> Format =
        [](std::string_view, const std::tm&) { return std::nullopt; };

    std::optional<std::string> LangInfo(nl_item item) const override {
        const auto found = Items.find(item);
        return found != Items.end() ? found->second : std::optional<std::string>("");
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
    fake->Items[D_FMT] = "%a %e.%b %Y";
    fake->Items[ABDAY_5] = "fim";
    fake->Items[ABMON_12] = "des";
    fake->Items[MON_3] = "m\xe1rs"; // "mars" with a Latin-1 a-acute
    for (nl_item item : {ABDAY_1, ABDAY_2, ABDAY_3, ABDAY_4, ABDAY_6, ABDAY_7}) {
        fake->Items[item] = "x";
    }
    for (int m = 0; m < 12; ++m) {
        if (m != 11) {
            fake->Items[ABMON_1 + m] = "y";
        }
        if (m != 2) {
            fake->Items[MON_1 + m] = "z";
        }
    }
    const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
    EXPECT_EQ(s.LocaleDatePattern, "ddd d.mmm yyyy");
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), "fim 24.des 2026");
    EXPECT_EQ(s.LongMonthNames[2], "m\xc3\xa1rs");
}

TEST(ReadLocaleDateSettings, GarbageGivesTheDefaults) {
    const LocaleDateSettings defaults;
    const struct {
        const char* Name;
        std::optional<std::string> Codeset;
        std::optional<std::string> Format;
    } cases[] = {
        {"failed format query", "UTF-8", std::nullopt},
        {"empty format", "UTF-8", ""},
        {"over-long format", "UTF-8", std::string(300, '/') + "%d"},
        {"invalid UTF-8", "UTF-8", "%d\xff%m"},
        {"truncated UTF-8", "UTF-8", "%d.%m.%Y\xe5"},
        {"control character", "UTF-8", "%d\x1b[2J%m"},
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
        EXPECT_EQ(s.LocaleDatePattern, defaults.LocaleDatePattern);
        EXPECT_EQ(s.LocaleDateSeparator, defaults.LocaleDateSeparator);
        EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), "5/3/12");
    }
    EXPECT_EQ(ReadLocaleDateSettingsFrom(nullptr).LocaleDatePattern, defaults.LocaleDatePattern);
}

TEST(ReadLocaleDateSettings, OneBadNameKeepsTheWholeGroupsDefaults) {
    auto fake = Fake();
    fake->Items[D_FMT] = "%d %B %Y";
    for (int m = 0; m < 12; ++m) {
        fake->Items[MON_1 + m] = "Monat";
    }
    fake->Items[MON_7] = std::string(200, 'x');
    EXPECT_EQ(ReadLocaleDateSettingsFrom(fake).LongMonthNames, LocaleDateSettings().LongMonthNames);
    fake->Items[MON_7] = "Juli";
    EXPECT_EQ(ReadLocaleDateSettingsFrom(fake).LongMonthNames[6], "Juli");
}

TEST(ReadLocaleDateSettings, EraAndNativeDigitsComeFromTheLocale) {
    auto fake = Fake();
    fake->Items[CODESET] = "LATIN1";
    fake->Items[D_FMT] = "%d/%m/%Ey %Od";
    std::vector<std::string> asked;
    fake->Format = [&asked](std::string_view format, const std::tm& tm) {
        asked.emplace_back(format);
        if (format == "%Ey") {
            return std::optional<std::string>(std::to_string(tm.tm_year + 1900 + 543));
        }
        if (format == "%Od") {
            // A digit for each decimal digit: "\xb0" (degree sign in Latin-1) for every digit.
            return std::optional<std::string>(tm.tm_mday < 10 ? "\xb0\xb0" : "\xb0\xb0\xb0");
        }
        if (format == "%Oy") {
            return std::optional<std::string>(std::string(2, static_cast<char>(0xb0)));
        }
        return std::optional<std::string>();
    };
    const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), "24/12/2569 \xc2\xb0\xc2\xb0\xc2\xb0");
    EXPECT_EQ(DateText(MakeDate(10000, 1, 2), s), "02/01/10543 \xc2\xb0\xc2\xb0");
    // Ten identical "digits" are no positional digits a picker could show.
    EXPECT_EQ(s.AltDigits[0], "");

    // A field the locale cannot write falls back to the Gregorian year in ASCII digits.
    fake->Format = [](std::string_view, const std::tm&) { return std::optional<std::string>(); };
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), ReadLocaleDateSettingsFrom(fake)), "24/12/2026 24");
    fake->Format = [](std::string_view, const std::tm&) {
        return std::optional<std::string>("\x07");
    };
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), ReadLocaleDateSettingsFrom(fake)), "24/12/2026 24");
}

TEST(ReadLocaleDateSettings, PositionalNativeDigits) {
    auto fake = Fake();
    fake->Items[D_FMT] = "%Oy/%Om/%Od";
    const std::string persian[] = {"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    fake->Format = [&persian](std::string_view format, const std::tm& tm) {
        const int n = format == "%Oy"   ? (tm.tm_year + 1900) % 100
                      : format == "%Om" ? tm.tm_mon + 1
                                        : tm.tm_mday;
        return std::optional<std::string>(persian[n / 10] + persian[n % 10]);
    };
    const LocaleDateSettings s = ReadLocaleDateSettingsFrom(fake);
    EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), "۲۶/۱۲/۲۴");
    EXPECT_EQ(s.AltDigits[0], "۰");
    EXPECT_EQ(s.AltDigits[9], "۹");
}

// The real C library, for locales that locales-all installs; one that is missing is skipped.
TEST(ReadLocaleDateSettings, EqualsStrftimeOfGlibcLocales) {
    for (const char* name : {"de_DE.UTF-8", "th_TH.UTF-8", "ja_JP.eucJP", "fa_IR", "zh_CN.GBK",
                             "ar_SA", "lzh_TW", "my_MM"}) {
        SCOPED_TRACE(name);
        const std::shared_ptr<const LocaleQueries> queries = GlibcLocaleQueries(name);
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
        const std::string expected = *queries->ToUtf8(*queries->Strftime("%x", tm), codeset);
        EXPECT_EQ(DateText(MakeDate(2026, 12, 24), s), expected);
    }
}

} // namespace
} // namespace planets
