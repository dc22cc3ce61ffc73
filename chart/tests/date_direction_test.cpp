// Dates of right-to-left locales read in their script's direction: the day of "05 ينا, 2027"
// stands right of the year, where a left-to-right line puts it left ("05 2027 ,ينا").
#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/text_font.h"

#include "planets/locale_settings.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// The mean column of the pixels that change when the character at index of text is replaced
// by another: where the line shows that character. The painter is left to right, as the chart's.
double ColumnOf(const QString& text, qsizetype index, QChar other, Qt::LayoutDirection direction) {
    chart::TextFont font(chart::ChartFont(96, false));
    const auto draw = [&](const QString& line) {
        QImage image = chart_test::WhiteImage(300, 50);
        QPainter painter(&image);
        painter.setLayoutDirection(Qt::LeftToRight);
        chart::CentredText(painter, font, 150, 5, line, direction);
        return image;
    };
    QString changed = text;
    changed[index] = other;
    const QImage a = draw(text);
    const QImage b = draw(changed);
    double sum = 0;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                sum += x;
                ++count;
            }
        }
    }
    return count > 0 ? sum / count : -1;
}

TEST(CentredText, LaysTheLineOutInItsDirection) {
    const struct {
        const char* Name;
        const char* Text;
        qsizetype Day;  // index of the day's last digit
        qsizetype Year; // index of the year's last digit
        Qt::LayoutDirection Direction;
        bool DayRightOfYear;
    } cases[] = {
        {"Arabic month name, right to left", "05 ينا, 2027", 1, 11, Qt::RightToLeft, true},
        {"Arabic month name, left to right", "05 ينا, 2027", 1, 11, Qt::LeftToRight, false},
        {"Arabic weekday and month, right to left", "الثلاثاء 5 يناير 2027", 9, 20, Qt::RightToLeft,
         true},
        // A number with single separators is one left-to-right run in any line.
        {"Hebrew locale's digits and slashes", "05/01/2027", 1, 9, Qt::RightToLeft, false},
        {"Persian digits, year first", "۲۰۲۷/۰۱/۰۵", 9, 3, Qt::RightToLeft, true},
        // Blanks between numbers go with the line's direction.
        {"numbers and blanks, right to left", "05 01 2027", 1, 9, Qt::RightToLeft, true},
        {"numbers and blanks, left to right", "05 01 2027", 1, 9, Qt::LeftToRight, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QString text = QString::fromUtf8(c.Text);
        // Another digit of the same script: the digit's value changes, its script does not.
        const auto other = [&](qsizetype i) {
            const QChar digit = text[i];
            return QChar(digit.unicode() + (digit.digitValue() == 9 ? -1 : 1));
        };
        const double day = ColumnOf(text, c.Day, other(c.Day), c.Direction);
        const double year = ColumnOf(text, c.Year, other(c.Year), c.Direction);
        ASSERT_GE(day, 0);
        ASSERT_GE(year, 0);
        EXPECT_EQ(day > year, c.DayRightOfYear) << "day at " << day << ", year at " << year;
    }
}

// Drawn right to left, a line keeps its cell: centred as before, by its width.
TEST(CentredText, RightToLeftKeepsTheCell) {
    chart::TextFont font(chart::ChartFont(96, false));
    for (const char* raw : {"05 ينا, 2027", "05/01/2027"}) {
        SCOPED_TRACE(raw);
        const QString text = QString::fromUtf8(raw);
        QImage left = chart_test::WhiteImage(300, 50);
        QImage right = chart_test::WhiteImage(300, 50);
        QPainter leftPainter(&left);
        QPainter rightPainter(&right);
        EXPECT_EQ(chart::CentredText(leftPainter, font, 150, 5, text, Qt::LeftToRight),
                  chart::CentredText(rightPainter, font, 150, 5, text, Qt::RightToLeft));
    }
}

TEST(DateDirection, FromTheScriptOfTheLocalesMonthNames) {
    const struct {
        const char* Locale;
        Qt::LayoutDirection Expected;
    } cases[] = {
        {"ar_EG.UTF-8", Qt::RightToLeft}, {"he_IL.UTF-8", Qt::RightToLeft},
        {"fa_IR", Qt::RightToLeft},       {"ur_PK", Qt::RightToLeft},
        {"ar_SA", Qt::RightToLeft}, // ISO-8859-6
        {"yi_US.UTF-8", Qt::RightToLeft}, {"de_DE.UTF-8", Qt::LeftToRight},
        {"en_IL", Qt::LeftToRight},       {"ks_IN@devanagari", Qt::LeftToRight},
        {"C", Qt::LeftToRight},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const std::shared_ptr<const planets::LocaleQueries> queries =
            planets::GlibcLocaleQueries(c.Locale);
        ASSERT_NE(queries, nullptr) << c.Locale << " is not installed";
        EXPECT_EQ(chart::DateDirection(planets::ReadLocaleDateSettingsFrom(queries)), c.Expected);
    }
}

} // namespace
