#include "app/picker_format.h"

#include "app/date_conversion.h"

#include <gtest/gtest.h>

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
        {"month names", "d. mmmm yyyy", "/", "d. MMMM yyyy"},
        {"five m's are the long name", "mmmmm d, yyyy", "/", "MMMM d, yyyy"},
        {"weekday and short month name", "ddd, d mmm yyyy", "/", "ddd, d MMM yyyy"},
        {"era year and era name", "gg ee/mm/dd", "/", " yyyy/MM/dd"},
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
        {"long date pattern", Settings("dddddd", "/", "dddd, d. mmmm yyyy"), "dddd, d. MMMM yyyy"},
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

// Where the pattern writes four-digit years, a picker shows exactly the text the chart writes.
TEST(PickerDisplayFormat, ShowsWhatDateTextWrites) {
    const planets::LocaleDateSettings patterns[] = {
        Settings("dd/mm/yyyy", "."),
        Settings("yyyy/mm/dd", "-"),
        Settings("d/m/yyyy", "/"),
        Settings("d. mmmm yyyy", "/"),
        Settings("ddd, d mmm yyyy", "/"),
        Settings("'Tag' d.m.yyyy \"um\" hh:nn", "/"),
        Settings("dddddd", "/", "dddd, mmmm d, yyyy"),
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

} // namespace
