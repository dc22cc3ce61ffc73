/*
 * Checks which wording the chart's Earth lines take for a number. Each parameterised case installs
 * a small translator around one call of YearsLine, so the finished line shows which entry was used
 * and with what count. The last test installs none and expects the German source text. Translators
 * are global to the application, so each case removes its own again.
 */
#include "chart/chart_words.h"
#include "planets/age_arithmetic.h"
#include "planets/planet_table.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <ostream>
#include <string>

namespace chart {
namespace {

// PlanetTable must hold a planet that IsEarth accepts, as the search result is dereferenced
// directly.
const planets::Planet& Earth() {
    return *std::find_if(planets::PlanetTable.begin(), planets::PlanetTable.end(),
                         [](const planets::Planet& p) { return planets::IsEarth(p); });
}

// Earth's years line in English, with or without the plural entry for whole numbers; every
// other text stays German.
class EnglishEarthYears : public QTranslator {
public:
    explicit EnglishEarthYears(bool plural) : plural_(plural) {}

    // No translation file is loaded, so the base class would report itself empty and
    // installTranslator would return false.
    [[nodiscard]] bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        // A null string makes Qt go on to the source text, which is the German wording.
        if (std::strcmp(context, "Chart") != 0 || std::strcmp(source, "%1 Erdjahre") != 0) {
            return {};
        }
        if (disambiguation == nullptr) {
            return QStringLiteral("%1 Earth years");
        }
        // With plural_ false this lookup yields a null string, and YearsLine must use the plain
        // entry to stay in English.
        if (plural_ && std::strcmp(disambiguation, "whole number") == 0) {
            return n == 1 ? QStringLiteral("%1 Earth year") : QStringLiteral("%1 Earth years");
        }
        return {};
    }

private:
    bool plural_;
};

struct LineCase {
    const char* Name;
    const char* Number;
    bool Plural;
    const char* Expected;
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.Name;
}

class CountedLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(CountedLines, WholeNumbersTakeTheirPluralForm) {
    const LineCase& c = GetParam();
    EnglishEarthYears english(c.Plural);
    QCoreApplication::installTranslator(&english);
    const QString line = YearsLine(Earth(), QString::fromLatin1(c.Number));
    QCoreApplication::removeTranslator(&english);
    EXPECT_EQ(line.toStdString(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    ChartWords, CountedLines,
    ::testing::Values(LineCase{"one", "1", true, "1 Earth year"},
                      LineCase{"two", "2", true, "2 Earth years"},
                      LineCase{"none", "0", true, "0 Earth years"},
                      LineCase{"minus one, by its distance", "-1", true, "-1 Earth year"},
                      LineCase{"eleven, not one", "11", true, "11 Earth years"},
                      LineCase{"one and a half with a point", "1.5", true, "1.5 Earth years"},
                      LineCase{"one and a half with a comma", "1,5", true, "1,5 Earth years"},
                      LineCase{"a fraction below one", "0.27", true, "0.27 Earth years"},
                      LineCase{"no plural entry: the plain one, not German", "1", false,
                               "1 Earth years"}),
    [](const auto& info) {
        std::string name = info.param.Name;
        // GoogleTest wants letters, digits and underscores here, so "eleven, not one" becomes
        // eleven__not_one. Names must still differ afterwards.
        std::replace_if(
            name.begin(), name.end(), [](char ch) { return std::isalnum(ch) == 0; }, '_');
        return name;
    });

// Without a translation the German original stays exactly as it is, whole numbers included.
TEST(ChartWords, GermanKeepsItsOneWording) {
    EXPECT_EQ(YearsLine(Earth(), QStringLiteral("1")).toStdString(), "1 Erdjahre");
    EXPECT_EQ(DaysLine(Earth(), QStringLiteral("1")).toStdString(), "1 Erdtage");
    EXPECT_EQ(YearsLine(Earth(), QStringLiteral("1,5")).toStdString(), "1,5 Erdjahre");
}

} // namespace
} // namespace chart
