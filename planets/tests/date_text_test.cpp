#include "planets/date_text.h"

#include <gtest/gtest.h>

namespace planets {
namespace {

struct Case {
    const char* Name;
    const char* Pattern;
    const char* Separator;
    SerialDate Value;
    const char* Expected;
};

TEST(DateText, Patterns) {
    const SerialDate may3 = MakeDate(2012, 5, 3);
    const Case cases[] = {
        {"German", "dd.MM.yyyy", ".", may3, "03.05.2012"},
        {"German, time of day ignored", "dd.MM.yyyy", ".", 44196.086175, "31.12.2020"},
        {"German, before day zero", "dd.MM.yyyy", ".", -1.25, "29.12.1899"},
        {"default", "m/d/yy", "/", may3, "5/3/12"},
        {"default, layout birth date", "m/d/yy", "/", 40763, "8/8/11"},
        {"default, year 2000", "m/d/yy", "/", MakeDate(2000, 1, 1), "1/1/00"},
        {"slash stands for the separator", "m/d/yy", "-", may3, "5-3-12"},
        {"empty separator", "m/d/yy", "", may3, "5312"},
        {"slash separator, dots literal", "d/M/yyyy", ".", may3, "3.5.2012"},
        {"five-digit year", "dd.MM.yyyy", ".", MakeDate(10000, 1, 16), "16.01.10000"},
        {"five-digit year, two digits", "dd.MM.yy", ".", MakeDate(10000, 1, 16), "16.01.00"},
        {"three-digit year padded", "yyyy-mm-dd", "/", MakeDate(987, 6, 5), "0987-06-05"},
        {"yyy is the long year", "yyy", "/", may3, "2012"},
        {"single y is two digits", "y", "/", MakeDate(2005, 1, 1), "05"},
        {"Dd is two runs", "Dd", "/", may3, "33"},
        {"single quotes", "d 'de' mmmm", "/", may3, "3 de May"},
        {"double quotes", "\"Tag\" d", "/", may3, "Tag 3"},
        {"quoted slash is literal", "d'/'m", "-", may3, "3/5"},
        {"unclosed quote runs to the end", "d 'mm yy", "/", may3, "3 mm yy"},
        {"names", "ddd dddd mmm mmmm", "/", may3, "Thu Thursday May May"},
        {"g runs give nothing", "gg yyyy", "/", may3, " 2012"},
        {"era year without an era calendar", "e ee eeee", "/", MakeDate(2005, 3, 1), "5 05 2005"},
        {"time runs", "hh:nn:ss.zzz", "/", 0.75 + 1.5 / 86400.0, "18:00:01.500"},
        {"other characters copied", "d-m-yyyy ä", "/", may3, "3-5-2012 ä"},
    };
    for (const Case& c : cases) {
        LocaleDateSettings s;
        s.LocaleDatePattern = c.Pattern;
        s.LocaleDateSeparator = c.Separator;
        EXPECT_EQ(DateText(c.Value, s), c.Expected) << c.Name;
    }
}

TEST(DateText, NestedPatternsGoOneLevelDeep) {
    LocaleDateSettings s;
    s.LocaleDatePattern = "[ddddd]";
    s.LongDatePattern = "<dddddd ddddd d>";
    EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), "[[]]");
    s.LocaleDatePattern = "dddddd|d";
    EXPECT_EQ(DateText(MakeDate(2012, 5, 3), s), "<  3>|3");
}

TEST(DateText, HalfMillisecondBeforeMidnightIsTheNextDay) {
    const LocaleDateSettings s{"dd.mm.yyyy", "."};
    const SerialDate may3 = MakeDate(2012, 5, 3);
    EXPECT_EQ(DateText(may3 - 0.4 / 86400000.0, s), "03.05.2012");
    EXPECT_EQ(DateText(may3 - 1.0 / 86400000.0, s), "02.05.2012");
}

TEST(DateText, CutAfter256Bytes) {
    LocaleDateSettings s;
    s.LocaleDatePattern = std::string(300, 'x');
    EXPECT_EQ(DateText(0, s), std::string(256, 'x'));
    // A two-byte character is never cut in half.
    s.LocaleDatePattern = "x";
    for (int i = 0; i < 200; ++i) {
        s.LocaleDatePattern += "ä";
    }
    const std::string text = DateText(0, s);
    EXPECT_EQ(text.size(), 255u);
    EXPECT_EQ(text.substr(text.size() - 2), "ä");
}

} // namespace
} // namespace planets
