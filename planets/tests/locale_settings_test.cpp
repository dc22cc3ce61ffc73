#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <clocale>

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
        {"long names", "%A, %B %e", "dddd, mmmm d", ",", "Thursday, May 3"},
        {"letters are quoted", "%d de %B de %Y", "dd\" de \"mmmm\" de \"yyyy", "/",
         "03 de May de 2012"},
        {"a slash that is not the separator stays literal", "%d.%m/%Y", "dd.mm\"/\"yyyy", ".",
         "03.05/2012"},
        {"percent sign", "%d%%%m", "dd%mm", "%", "03%05"},
        {"unknown conversions dropped", "%d.%m.%Y %H:%M", "dd.mm.yyyy\" :\"", ".", "03.05.2012 :"},
        {"a double quote is quoted with single quotes", "%d\"%m", "dd'\"'mm", "\"", "03\"05"},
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

TEST(ReadLocaleDateSettings, CLocale) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const LocaleDateSettings s = ReadLocaleDateSettings();
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(s.LocaleDatePattern, "mm/dd/yy");
    EXPECT_EQ(s.LocaleDateSeparator, "/");
    EXPECT_EQ(s.LongMonthNames[4], "May");
    EXPECT_EQ(s.ShortDayNames[0], "Sun");
}

} // namespace
} // namespace planets
