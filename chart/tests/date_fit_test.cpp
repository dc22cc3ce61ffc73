/*
 * Checks how a date format is shortened to fit a width in pixels. Settings pairs a locale with a
 * format, FitDateSettings shortens the result, and the tests compare what is left. The weekday
 * goes first, then the month name becomes a number; that last form is returned even where it is
 * still too wide.
 */
#include "chart/chart.h"

#include "planets/locale_settings.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <utility>

namespace {

planets::LocaleDateSettings Settings(const char* locale, const char* format) {
    return planets::DateSettingsFor(planets::GlibcLocaleQueries(locale), format);
}

TEST(DateLineWidthLimit, TwoColumnsLessFourPixels) {
    // The column is rounded down before doubling: 956 / 8 gives 119, and 2 * 119 - 4 is 234, where
    // 956 / 4 - 4 would give 235.
    EXPECT_EQ(chart::DateLineWidthLimit(956), 234);
    EXPECT_EQ(chart::DateLineWidthLimit(800), 196);
}

TEST(FitDateSettings, ShortensOnlyWhatDoesNotFit) {
    const struct {
        const char* Name;
        const char* Locale;
        const char* Format;
        int Limit;
        const char* Fitted;
    } cases[] = {
        {"a numeric form fits", "C", "%d.%m.%Y", 234, "%d.%m.%Y"},
        {"names that fit stay", "C", "%d %B %Y", 234, "%d %B %Y"},
        {"weekday in front goes with its comma", "C", "%A, %B %d, %Y", 234, "%B %d, %Y"},
        {"weekday at the end goes with the text before it", "C", "%Y/%m/%d %A", 120, "%Y/%m/%d"},
        {"short weekday between fields", "C", "%d %a %m %Y", 110, "%d %m %Y"},
        {"then the month as a number", "C", "%A %d %B %Y", 150, "%d %m %Y"},
        {"in the day's own digits", "fa_IR", "%Od %B %Oy", 10, "%Od %Om %Oy"},
        {"too narrow for anything: the shortest form", "C", "%A, %d %B %Y", 10, "%d %m %Y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const planets::LocaleDateSettings fitted =
            chart::FitDateSettings(Settings(c.Locale, c.Format), c.Limit, 96);
        // The expected format is read and written back too, so both sides are spelled the same
        // way.
        EXPECT_EQ(planets::FormatOf(fitted.Pieces),
                  planets::FormatOf(planets::ReadDateFormat(c.Fitted)));
    }
}

// "Wednesday, September 27, 10164" at 19 pixels is wider than two columns, and the five-digit
// year is what tips "September 27, 2027"-like forms: the widest date is found over the range. A
// two-digit year counts as the whole year the chart writes.
TEST(FitDateSettings, JudgesTheWidestDateOfTheRange) {
    const QFontMetrics metrics(chart::ChartFont(96, false));
    const int width = metrics.horizontalAdvance(QStringLiteral("September 27, 10164"));
    for (const auto& [format, numeric] :
         {std::pair{"%B %d, %Y", "%m %d, %Y"}, std::pair{"%B %d, %y", "%m %d, %y"}}) {
        SCOPED_TRACE(format);
        const planets::LocaleDateSettings settings = Settings("C", format);
        // A date exactly as wide as the limit still fits, and one pixel less turns the month into
        // a number. The metrics must use the same 96 pixels per inch as the call, or width would
        // not mark that edge.
        EXPECT_EQ(chart::FitDateSettings(settings, width, 96).Pieces, settings.Pieces);
        EXPECT_EQ(planets::FormatOf(chart::FitDateSettings(settings, width - 1, 96).Pieces),
                  planets::FormatOf(planets::ReadDateFormat(numeric)));
    }
}

} // namespace
