/*
 * Checks the text DateText writes for a day number under a locale's settings, and the fixed
 * distance between era and Gregorian years that EraYearsAhead finds. Settings combine a glibc
 * locale with a format given here or with the locale's own, so the tables depend on which locales
 * are installed. The remaining tests cover rounding at midnight and the cases that yield an empty
 * text.
 */
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <optional>

namespace planets {
namespace {

// The locale's strftime writes the date: its names, era years and digits as they are.
TEST(DateText, WrittenByTheLocale) {
    const SerialDate may3 = MakeDate(2012, 5, 3);
    // The year 2026 is written in two ways below: %Ey in Thai makes it 2026 + 543 = 2569, while
    // %Oy in Persian keeps 2026 and changes just the digits.
    const SerialDate christmasEve = MakeDate(2026, 12, 24);
    const struct {
        const char* Name;
        const char* Locale;
        const char* Format;
        SerialDate Value;
        const char* Expected;
    } cases[] = {
        {"German digits", "C", "%d.%m.%Y", may3, "03.05.2012"},
        {"time of day ignored", "C", "%d.%m.%Y", 44196.086175, "31.12.2020"},
        {"before day zero", "C", "%d.%m.%Y", -1.25, "29.12.1899"},
        {"five-digit year", "C", "%d.%m.%Y", MakeDate(10000, 1, 16), "16.01.10000"},
        {"year before 1000", "C", "%d.%m.%Y", MakeDate(704, 10, 12), "12.10.0704"},
        {"year before 1000, unpadded", "C", "%d.%m.%-Y", MakeDate(704, 10, 12), "12.10.704"},
        {"two-digit year written whole", "C", "%d/%m/%y", MakeDate(2176, 5, 22), "22/05/2176"},
        {"two-digit year, five digits", "C", "%d.%m.%y", MakeDate(10000, 1, 16), "16.01.10000"},
        {"two-digit year before 1000", "C", "%-d/%-m/%y", MakeDate(704, 10, 12), "12/10/0704"},
        {"Tibetan words, two-digit year", "bo_CN", "པསྱི་ལོ%yཟལ%mཚེས%d", MakeDate(2144, 10, 15),
         "པསྱི་ལོ2144ཟལ10ཚེས15"},
        {"%e without its blank", "C", "%e.%m.%Y", may3, "3.05.2012"},
        {"German names", "de_DE.UTF-8", "%A, %e. %B %Y", may3, "Donnerstag, 3. Mai 2012"},
        {"Buddhist era year", "th_TH.UTF-8", "%d/%m/%Ey", christmasEve, "24/12/2569"},
        {"Persian digits, whole year", "fa_IR", "%Oy/%Om/%Od", christmasEve, "۲۰۲۶/۱۲/۲۴"},
        {"Persian digits, year 2005", "fa_IR", "%Oy/%Om/%Od", MakeDate(2005, 1, 2), "۲۰۰۵/۰۱/۰۲"},
        {"Persian digits, five-digit year", "fa_IR", "%Oy/%Om/%Od", MakeDate(10164, 9, 27),
         "۱۰۱۶۴/۰۹/۲۷"},
        {"Oriya digits, unpadded day and month", "or_IN", "%Od-%Om-%Oy", MakeDate(2005, 5, 3),
         "୩-୫-୨୦୦୫"},
        {"Burmese century and year, five digits", "my_MM", "%OC%Oy %Od", MakeDate(10164, 9, 27),
         "၁၀၁၆၄ ၂၇"},
        // Numerals such as 廿 are no digits to write a year in.
        {"Chinese numerals", "lzh_TW", "%OC%Oy年%B%Od日", MakeDate(2005, 5, 3), "2005年五月三日"},
        {"Korean words", "ko_KR.UTF-8", "%Y년 %m월 %d일", may3, "2012년 05월 03일"},
        {"percent sign", "C", "%d%%%m", may3, "03%05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::shared_ptr<const LocaleQueries> locale = GlibcLocaleQueries(c.Locale);
        // ASSERT leaves the whole test at the first locale that is not installed, so the rows
        // after it do not run.
        ASSERT_NE(locale, nullptr) << c.Locale << " is not installed";
        EXPECT_EQ(DateText(c.Value, DateSettingsFor(locale, c.Format)), c.Expected);
    }
}

TEST(DateText, HalfMillisecondBeforeMidnightIsTheNextDay) {
    const LocaleDateSettings s = DateSettingsFor(nullptr, "%d.%m.%Y");
    const SerialDate may3 = MakeDate(2012, 5, 3);
    // Day 41032 less 0.4 ms rounds back to midnight of 3 May; less a whole millisecond it is
    // 23:59:59.999 on 2 May.
    EXPECT_EQ(DateText(may3 - 0.4 / 86400000.0, s), "03.05.2012");
    EXPECT_EQ(DateText(may3 - 1.0 / 86400000.0, s), "02.05.2012");
}

TEST(DateText, NothingWithoutALocaleOrBeforeTheFirstYear) {
    LocaleDateSettings s = DateSettingsFor(nullptr, "%d.%m.%Y");
    // MakeDate(1, 1, 1) is -693593, so this is one day too early: SplitDate gives a date of zeros
    // and there is nothing to write.
    EXPECT_EQ(DateText(-693594.0, s), "");
    // Settings built from a null locale still write dates, as the test above shows, so Locale has
    // to be cleared by hand to reach this case. Day 0 itself is a valid date.
    s.Locale = nullptr;
    EXPECT_EQ(DateText(0, s), "");
}

// How far the era year a format writes is ahead of the Gregorian year, as glibc counts the
// locale's eras: one number over the years asked about, or none.
TEST(EraYearsAhead, OneNumberAheadThroughoutTheYears) {
    const struct {
        const char* Name;
        const char* Locale;
        const char* Format; // nullptr: the locale's own date format
        int FirstYear;
        int LastYear;
        // Added to a Gregorian year, this gives the era year: 2026 - 2018 is year 8 of the
        // Japanese era. 1989 has no single number, because its first seven days are still year 64
        // of the era before and the rest is year 1.
        std::optional<int> Ahead;
    } cases[] = {
        {"Thai, the locale's format", "th_TH.UTF-8", nullptr, 1601, 9999, 543},
        {"Thai in TIS-620", "th_TH", nullptr, 1601, 9999, 543},
        {"Lao, the locale's format", "lo_LA.UTF-8", nullptr, 1601, 9999, 543},
        {"era name and year", "th_TH.UTF-8", "%e %b %EY", 1601, 9999, 543},
        {"Gregorian year in an era locale", "th_TH.UTF-8", "%d/%m/%Y", 1601, 9999, std::nullopt},
        {"German", "de_DE.UTF-8", nullptr, 1601, 9999, std::nullopt},
        {"Japanese, the locale's format", "ja_JP.UTF-8", nullptr, 1601, 9999, std::nullopt},
        // Japan's eras follow one another; within one the years are one number ahead.
        {"Japanese eras over the centuries", "ja_JP.UTF-8", "%EC%Ey年%m月%d日", 1601, 9999,
         std::nullopt},
        {"within one Japanese era", "ja_JP.UTF-8", "%EC%Ey年%m月%d日", 2020, 2026, -2018},
        {"an era begun on 8 January", "ja_JP.UTF-8", "%EC%Ey年%m月%d日", 1989, 1989, std::nullopt},
        {"no eras in the C locale", "C", "%d/%m/%Ey", 1601, 9999, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::shared_ptr<const LocaleQueries> locale = GlibcLocaleQueries(c.Locale);
        ASSERT_NE(locale, nullptr) << c.Locale << " is not installed";
        // A row without a format takes the path that reads the locale's own, so its result also
        // rests on the installed locale data.
        const LocaleDateSettings settings = c.Format != nullptr
                                                ? DateSettingsFor(locale, c.Format)
                                                : ReadLocaleDateSettingsFrom(locale);
        EXPECT_EQ(EraYearsAhead(settings, c.FirstYear, c.LastYear), c.Ahead);
    }
}

} // namespace
} // namespace planets
