#include "planets/date_format.h"

#include <gtest/gtest.h>

namespace planets {
namespace {

// Fields as Kind:Format with + for two digits, # for the locale's digits, ~ for an era year and
// * for a name; texts in [brackets].
std::string Describe(const std::vector<DatePiece>& pieces) {
    static const char* const kinds[] = {"", "Day", "Month", "Year", "Century", "Weekday", "Era"};
    std::string out;
    for (const DatePiece& p : pieces) {
        if (p.Type == DatePiece::Kind::Text) {
            out += "[" + p.Text + "]";
            continue;
        }
        out += std::string(kinds[static_cast<int>(p.Type)]) + ":" + p.Format;
        out += std::string(p.TwoDigits ? "+" : "") + (p.AltDigits ? "#" : "") +
               (p.EraYear ? "~" : "") + (p.Name ? "*" : "") + " ";
    }
    return out;
}

TEST(ReadDateFormat, PiecesOfLocaleFormats) {
    const struct {
        const char* Format;
        const char* Pieces;
    } cases[] = {
        {"%d.%m.%Y", "Day:%d+ [.]Month:%m+ [.]Year:%04Y "},
        // A two-digit year is the whole year, in the locale's order and separators.
        {"%m/%d/%y", "Month:%m+ [/]Day:%d+ [/]Year:%04Y "},
        {"%-d/%-m/%-y", "Day:%-d [/]Month:%-m [/]Year:%04Y "},
        {"%-d.%-m.%Y", "Day:%-d [.]Month:%-m [.]Year:%04Y "},
        // The blank that pads a single-digit day has no place in a date line.
        {"%A %e %B %Y", "Weekday:%A* [ ]Day:%-e [ ]Month:%B* [ ]Year:%04Y "},
        {"%a, %d %b %Y", "Weekday:%a* [, ]Day:%d+ [ ]Month:%b* [ ]Year:%04Y "},
        {"%Y년 %m월 %d일", "Year:%04Y [년 ]Month:%m+ [월 ]Day:%d+ [일]"},
        {"%d/%m/%Ey", "Day:%d+ [/]Month:%m+ [/]Year:%Ey~ "},
        {"%EC%Ey年%m月%d日", "Era:%EC~ Year:%Ey~ [年]Month:%m+ [月]Day:%d+ [日]"},
        {"%Oy/%Om/%Od", "Year:%OY# [/]Month:%Om+# [/]Day:%Od+# "},
        {"%OC%Oy %b %Od %A", "Year:%OY# [ ]Month:%b* [ ]Day:%Od+# [ ]Weekday:%A* "},
        {"%C%y", "Year:%04Y "},
        {"%OC%y", "Year:%OY# "},
        {"%C.%y", "Century:%C [.]Year:%04Y "},
        {"%D", "Month:%m+ [/]Day:%d+ [/]Year:%04Y "},
        {"%F", "Year:%04Y [-]Month:%m+ [-]Day:%d+ "},
        {"%d%%%m", "Day:%d+ [%]Month:%m+ "},
        // Times and a "%" at the end are no part of a date.
        {"%d.%m.%Y %H:%M %", "Day:%d+ [.]Month:%m+ [.]Year:%04Y [ : ]"},
        {"%_d %0e", "Day:%_d [ ]Day:%0e+ "},
        // A conversion of a letter that is not ASCII goes with all of the letter's bytes.
        {"%d %\u0621x %Y", "Day:%d+ [ x ]Year:%04Y "},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        const std::vector<DatePiece> pieces = ReadDateFormat(c.Format);
        EXPECT_EQ(Describe(pieces), c.Pieces);
    }
}

// What strftime is given is the locale's format again, %e without its blank, %Y and %y with four
// digits and the texts with "%" doubled; a year in the locale's digits is %OY.
TEST(FormatOf, WritesTheFormatBack) {
    const struct {
        const char* Format;
        const char* Written;
    } cases[] = {
        {"%d.%m.%Y", "%d.%m.%04Y"}, {"%A %e %B %Y", "%A %-e %B %04Y"},
        {"%d%%%m", "%d%%%m"},       {"%OC%Oy年%B%Od日", "%OY年%B%Od日"},
        {"%D", "%m/%d/%04Y"},       {"%d-%m-%y", "%d-%m-%04Y"},
        {"%a %n%t", "%a %n%t"},     {"%-Y %_Y %EY", "%-Y %_Y %EY"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatOf(ReadDateFormat(c.Format)), c.Written) << c.Format;
    }
}

} // namespace
} // namespace planets
