#include "chart/chart.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

namespace {

planets::LocaleDateSettings Settings(const char* pattern, const char* longMonthName = nullptr) {
    planets::LocaleDateSettings settings;
    settings.LocaleDatePattern = pattern;
    if (longMonthName != nullptr) {
        settings.LongMonthNames.fill(longMonthName);
    }
    return settings;
}

TEST(DateLineWidthLimit, TwoColumnsLessFourPixels) {
    EXPECT_EQ(chart::DateLineWidthLimit(956), 234);
    EXPECT_EQ(chart::DateLineWidthLimit(800), 196);
}

TEST(FitDateSettings, ShortensOnlyWhatDoesNotFit) {
    const char* const wide = "Septembermonthwithaverylongname";
    const struct {
        const char* Name;
        planets::LocaleDateSettings Settings;
        int Limit;
        const char* Pattern;
    } cases[] = {
        {"a numeric form fits", Settings("dd.mm.yyyy"), 234, "dd.mm.yyyy"},
        {"names that fit stay", Settings("dd mmmm yyyy"), 234, "dd mmmm yyyy"},
        {"weekday in front goes with its comma", Settings("dddd, mmmm dd, yyyy"), 234,
         "mmmm dd, yyyy"},
        {"weekday at the end goes with the text before it", Settings("yyyy/mm/dd dddd"), 120,
         "yyyy/mm/dd"},
        {"short weekday between fields", Settings("dd ddd mm yyyy"), 110, "dd mm yyyy"},
        {"then the month as a number", Settings("dddd dd mmmm yyyy", wide), 234, "dd mm yyyy"},
        {"in the day's own digits", Settings("%Od mmmm %Oy", wide), 234, "%Od %Om %Oy"},
        {"too narrow for anything: the shortest form", Settings("dddd, dd mmmm yyyy"), 10,
         "dd mm yyyy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(chart::FitDateSettings(c.Settings, c.Limit, 96).LocaleDatePattern, c.Pattern);
    }
}

// "Wednesday, September 27, 10164" at 19 pixels is wider than two columns, and the five-digit
// year is what tips "September 27, 2027"-like forms: the widest date is found over the range.
TEST(FitDateSettings, JudgesTheWidestDateOfTheRange) {
    const QFontMetrics metrics(chart::ChartFont(96, false));
    const planets::LocaleDateSettings settings = Settings("mmmm dd, yyyy");
    const int width = metrics.horizontalAdvance(
        QString::fromStdString(planets::DateText(planets::MakeDate(10164, 9, 27), settings)));
    EXPECT_EQ(chart::FitDateSettings(settings, width, 96).LocaleDatePattern, "mmmm dd, yyyy");
    EXPECT_EQ(chart::FitDateSettings(settings, width - 1, 96).LocaleDatePattern, "mm dd, yyyy");
}

} // namespace
