#include "app/picker_format.h"

#include "app/date_conversion.h"

#include <gtest/gtest.h>

#include <array>

namespace app {

namespace {

planets::LocaleDateSettings Settings(const char* pattern, const char* separator,
                                     const char* longPattern = "dddd, mmmm d, yyyy") {
    planets::LocaleDateSettings settings;
    settings.LocaleDatePattern = pattern;
    settings.LocaleDateSeparator = separator;
    settings.LongDatePattern = longPattern;
    return settings;
}

struct FormatCase {
    const char* Name;
    const char* Pattern;
    const char* Separator;
    const char* Format;
};

TEST(PickerDisplayFormat, TranslatesThePatternLanguage) {
    const FormatCase cases[] = {
        {"C locale: two-digit year widened", "mm/dd/yy", "/", "MM/dd/yyyy"},
        {"German", "dd/mm/yyyy", ".", "dd.MM.yyyy"},
        {"ISO order, slash means the separator", "yyyy/mm/dd", "-", "yyyy-MM-dd"},
        {"single-digit fields", "d/m/y", "/", "d/M/yyyy"},
        {"three y's", "d/m/yyy", "/", "d/M/yyyy"},
        {"upper-case runs", "DD/MM/YY", ".", "dd.MM.yyyy"},
        {"a literal full stop is no separator", "dd.mm.yyyy", "-", "dd.MM.yyyy"},
        {"empty separator", "dd/mm/yyyy", "", "ddMMyyyy"},
        // Names cannot be typed with digits: day, month and year as numbers in the pattern's
        // order, joined by its separator where that is one of ". / -".
        {"month names", "d. mmmm yyyy", ".", "dd.MM.yyyy"},
        {"five m's are the long name", "mmmmm d, yyyy", "/", "MM/dd/yyyy"},
        {"weekday and short month name", "ddd, d mmm yyyy", "/", "dd/MM/yyyy"},
        {"weekday at the end", "yyyy\"年\"mm\"月\"dd\"日\" dddd", "年", "yyyy/MM/dd"},
        {"a separator that is a comma joins by slashes", "dddd, dd mmmm, yyyy", ",", "dd/MM/yyyy"},
        {"era year and era name", "gg ee/mm/dd", "/", " yyyy/MM/dd"},
        // The C library's fields: native digits are digits, an era year is none Qt can show.
        {"native digits", "%Oy/%Om/%Od", "/", "yyyy/MM/dd"},
        {"native century and year make the year", "%OC%Oy mmm %Od dddd", "/", "yyyy/MM/dd"},
        {"century and year around a literal", "%OC\"x\"%Oy/mm/dd", "/", "yyyy/MM/dd"},
        {"Buddhist era year", "dd/mm/%Ey", "/", "dd/MM/yyyy"},
        {"era name and year", "%EC%Ey\"年\"mm\"月\"dd\"日\"", "/", "yyyy/MM/dd"},
        {"quoted letters stay text", "'Tag' d\"/\"m/yyyy", ".", "'Tag 'd/M.yyyy"},
        {"unquoted letter without meaning", "d x m yyyy", "/", "d' x 'M yyyy"},
        {"unclosed quote runs to the end", "d/m/yyyy 'am Ende", "/", "d/M/yyyy' am Ende'"},
        {"a single quote inside double quotes", "d\"'s\" m yyyy", "/", "d'''s 'M yyyy"},
        {"time fields are midnight", "dd/mm/yyyy h:nn:ss.zzz", ".", "dd.MM.yyyy 0:00:00.000"},
        {"short z", "d/m/yyyy z", "/", "d/M/yyyy 0"},
        {"no year: the default format", "dd.mm.", "/", "M/d/yyyy"},
        {"weekday instead of day: the default format", "dddd mmmm yyyy", "/", "M/d/yyyy"},
        {"nothing but era names: the default format", "gg", "/", "M/d/yyyy"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PickerDisplayFormat(Settings(c.Pattern, c.Separator)).toStdString(), c.Format);
    }
}

TEST(PickerDisplayFormat, ExpandsNestedPatternsOneLevelDeep) {
    const struct {
        const char* Name;
        planets::LocaleDateSettings Settings;
        const char* Format;
    } cases[] = {
        {"long date pattern", Settings("dddddd", ".", "dddd, d. mmmm yyyy"), "dd.MM.yyyy"},
        {"numeric long date pattern", Settings("dddddd", ".", "d. m. yyyy"), "d. M. yyyy"},
        {"seven d's are the long date pattern too", Settings("ddddddd", "/", "d/m/yyyy"),
         "d/M/yyyy"},
        {"the pattern itself, once", Settings("mm/dd/yyyy ddddd", "-"), "MM-dd-yyyy MM-dd-yyyy "},
        {"the long pattern does not expand itself", Settings("dddddd", "/", "d.m.yyyy dddddd"),
         "d.M.yyyy "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PickerDisplayFormat(c.Settings).toStdString(), c.Format);
    }
}

// Where the pattern is numeric with four-digit years, a picker shows exactly the chart's text.
TEST(PickerDisplayFormat, ShowsWhatDateTextWrites) {
    const planets::LocaleDateSettings patterns[] = {
        Settings("dd/mm/yyyy", "."),
        Settings("yyyy/mm/dd", "-"),
        Settings("d/m/yyyy", "/"),
        Settings("yyyy\"年\"mm\"月\"dd\"日\"", "/"),
        Settings("'Tag' d.m.yyyy \"um\" hh:nn", "/"),
        Settings("dddddd", "/", "mm/dd/yyyy"),
    };
    const QDate dates[] = {QDate(1601, 1, 1), QDate(1899, 12, 30), QDate(2011, 8, 8),
                           QDate(2024, 2, 29), QDate(9999, 12, 31)};
    for (const planets::LocaleDateSettings& settings : patterns) {
        const QString format = PickerDisplayFormat(settings);
        for (const QDate& date : dates) {
            SCOPED_TRACE(settings.LocaleDatePattern + " on " +
                         date.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(date.toString(format).toStdString(),
                      planets::DateText(DateTimeFromDate(date), settings));
        }
    }
}

// Every format is typed with digits alone: what a picker shows of a date is read back as that
// date, and it holds no name field.
TEST(PickerDisplayFormat, EveryFormatIsNumeric) {
    const planets::LocaleDateSettings patterns[] = {
        Settings("dddd d mmmm yyyy", "/"),
        Settings("ddd, yyyy\".eko \"mmm\"ren \"dd\"a\"", "."),
        Settings("%OC%Oy mmm %Od dddd", "/"),
        Settings("dd/mm/%Ey", "/"),
        Settings("d/m/yy", "-"),
        Settings("mmmm", "/"),
    };
    for (const planets::LocaleDateSettings& settings : patterns) {
        const QString format = PickerDisplayFormat(settings);
        SCOPED_TRACE(settings.LocaleDatePattern + " -> " + format.toStdString());
        EXPECT_FALSE(format.contains(QLatin1String("MMM")));
        EXPECT_FALSE(format.contains(QLatin1String("ddd")));
        for (const QDate& date : {QDate(1601, 1, 1), QDate(2026, 12, 24), QDate(9999, 12, 31)}) {
            EXPECT_EQ(QDate::fromString(date.toString(format), format), date);
        }
    }
}

struct LocaleCase {
    const char* Name;
    const char* UserLocale;
    std::array<const char*, 10> AltDigits;
    const char* Pattern;
    const char* Digits; // QLocale::toString(1234567890) of the picker's locale
    bool SameLanguage;  // Qt has a locale of the user's language with these digits
};

TEST(PickerLocale, DigitsAreTheCharts) {
    const std::array<const char*, 10> none{};
    const std::array<const char*, 10> persian{"۰", "۱", "۲", "۳", "۴", "۵", "۶", "۷", "۸", "۹"};
    const LocaleCase cases[] = {
        {"German", "de_DE", none, "dd.mm.yyyy", "1234567890", true},
        {"Arabic-Indic in Qt, ASCII in the C library's ar_SA", "ar_SA", none, "dddd d mmmm yyyy",
         "1234567890", true},
        {"Persian digits in both", "fa_IR", persian, "%Oy/%Om/%Od", "۱۲۳۴۵۶۷۸۹۰", true},
        {"ASCII digits, which no Persian locale of Qt writes", "fa_IR", persian, "dd/mm/yyyy",
         "1234567890", false},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        planets::LocaleDateSettings settings = Settings(c.Pattern, "/");
        for (std::size_t k = 0; k < 10; ++k) {
            settings.AltDigits[k] = c.AltDigits[k] != nullptr ? c.AltDigits[k] : "";
        }
        const QLocale locale = PickerLocale(settings, QLocale(QLatin1String(c.UserLocale)));
        EXPECT_EQ(locale.toString(1234567890).remove(locale.groupSeparator()).toStdString(),
                  c.Digits);
        // The language stays the user's where Qt has a variant with these digits.
        EXPECT_EQ(locale.language() == QLocale(QLatin1String(c.UserLocale)).language(),
                  c.SameLanguage);
    }
}

} // namespace

} // namespace app
