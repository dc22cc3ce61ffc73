// Every locale the C library has: the chart's date line is what strftime's %x writes (with every
// year in at least four digits), or the locale's shorter form where that would not fit its
// column, and it always fits.
#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"

#include "planets/locale_settings.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A strftime format cut into conversions ("%-d", "%Oy") and the text between them.
std::vector<std::string> Pieces(const std::string& format) {
    std::vector<std::string> pieces;
    std::string text;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            text += format[i];
            continue;
        }
        if (!text.empty()) {
            pieces.push_back(text);
            text.clear();
        }
        std::size_t j = i + 1;
        while (j + 1 < format.size() &&
               std::string("-_0^#EO").find(format[j]) != std::string::npos) {
            ++j;
        }
        pieces.push_back(format.substr(i, j - i + 1));
        i = j;
    }
    if (!text.empty()) {
        pieces.push_back(text);
    }
    return pieces;
}

bool IsConversion(const std::string& piece) {
    return piece.size() >= 2 && piece[0] == '%';
}
char Letter(const std::string& piece) {
    return piece.back();
}

std::string Join(const std::vector<std::string>& pieces) {
    std::string out;
    for (const std::string& p : pieces) {
        out += p;
    }
    return out;
}

// The locale's own format as the chart may write it: %e without its blank pad, every year whole
// ("%y", "%Oy" and "%OC%Oy" as "%Y": the locale's own digits are compared as digits) and, in the
// shorter forms, without the weekday and then with the month as a number.
std::string ExpectedFormat(const std::string& dFmt, int form) {
    std::vector<std::string> pieces = Pieces(dFmt);
    bool nativeDay = false;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        std::string& p = pieces[i];
        if (p == "%e") {
            p = "%-e";
        }
        if (p == "%y" || p == "%Oy") {
            p = "%Y";
        }
        if (p == "%OC" && i + 1 < pieces.size() && pieces[i + 1] == "%Oy") {
            p.clear();
        }
        nativeDay = nativeDay || p == "%Od" || p == "%Oe";
    }
    if (form >= 1) {
        for (std::size_t i = 0; i < pieces.size();) {
            if (!IsConversion(pieces[i]) ||
                (Letter(pieces[i]) != 'a' && Letter(pieces[i]) != 'A')) {
                ++i;
                continue;
            }
            const bool textAfter = i + 1 < pieces.size() && !IsConversion(pieces[i + 1]);
            const bool textBefore = i > 0 && !IsConversion(pieces[i - 1]);
            if (textAfter && i + 2 < pieces.size()) {
                pieces.erase(pieces.begin() + static_cast<long>(i),
                             pieces.begin() + static_cast<long>(i) + 2);
            } else if (textBefore && !textAfter) {
                pieces.erase(pieces.begin() + static_cast<long>(i) - 1,
                             pieces.begin() + static_cast<long>(i) + 1);
                --i;
            } else {
                pieces.erase(pieces.begin() + static_cast<long>(i));
            }
        }
    }
    if (form >= 2) {
        for (std::string& p : pieces) {
            if (IsConversion(p) && (Letter(p) == 'b' || Letter(p) == 'B' || Letter(p) == 'h')) {
                p = nativeDay ? "%Om" : "%m";
            }
        }
    }
    return Join(pieces);
}

// The text with every decimal digit of any script as its ASCII digit.
QString AsciiDigits(const std::string& text) {
    QString out = QString::fromStdString(text);
    for (QChar& c : out) {
        if (c.digitValue() >= 0) {
            c = QLatin1Char(static_cast<char>('0' + c.digitValue()));
        }
    }
    return out;
}

// Whether text holds a number of at least four digits (of any script): the year, written whole.
bool HasWholeYear(const std::string& text) {
    int run = 0;
    for (const QChar c : QString::fromStdString(text)) {
        run = c.digitValue() >= 0 ? run + 1 : 0;
        if (run >= 4) {
            return true;
        }
    }
    return false;
}

bool HasAsciiDigit(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Whether every number of the format is in the locale's own digits (%Od, %Om, %Oy ...).
bool AllNumbersInOwnDigits(const std::string& dFmt) {
    bool any = false;
    for (const std::string& p : Pieces(dFmt)) {
        if (IsConversion(p) && std::string("dmyCe").find(Letter(p)) != std::string::npos) {
            if (p.find('O') == std::string::npos) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

std::tm Tm(int year, int month, int day) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_wday = planets::WeekDay(planets::MakeDate(year, month, day));
    const planets::SerialDate jan1 = planets::MakeDate(year, 1, 1);
    tm.tm_yday = static_cast<int>(planets::MakeDate(year, month, day) - jan1);
    return tm;
}

TEST(LocaleSweep, ChartDateIsTheLocalesOwnAndFitsItsColumn) {
    const std::vector<std::string> locales = chart_test::InstalledLocales();
    // tools/install-deps installs locales-all; without it this test would prove nothing.
    const std::set<std::string> installed(locales.begin(), locales.end());
    for (const char* required : {"de_DE.utf8", "th_TH.utf8", "ja_JP.eucjp", "ar_SA.utf8",
                                 "zh_CN.gbk", "en_PH.utf8", "fa_IR", "my_MM"}) {
        ASSERT_TRUE(installed.count(required) == 1) << required << " is not installed";
    }

    const int limit = chart::DateLineWidthLimit(956);
    ASSERT_EQ(limit, 234);
    const QFontMetrics metrics(chart::ChartFont(96, false));
    const struct {
        int Year, Month, Day;
    } dates[] = {{1601, 1, 1}, {2027, 1, 5}, {9999, 12, 31}, {10000, 9, 27}};
    int shortened = 0;
    for (const std::string& name : locales) {
        SCOPED_TRACE(name);
        const std::shared_ptr<const planets::LocaleQueries> queries =
            planets::GlibcLocaleQueries(name.c_str());
        ASSERT_TRUE(queries != nullptr);
        const std::string codeset = queries->LangInfo(CODESET).value_or("");
        // In the locale's codeset, as strftime takes it; its conversions are ASCII in all.
        const std::string dFmt = queries->LangInfo(D_FMT).value_or("");
        const planets::LocaleDateSettings read = planets::ReadLocaleDateSettingsFrom(queries);
        const planets::LocaleDateSettings fitted = chart::FitDateSettings(read, limit, 96);
        // Where the locale writes all numbers in positional digits of its own, so does the chart,
        // the year included.
        const bool ownDigits = AllNumbersInOwnDigits(dFmt) && !read.AltDigits[0].empty();

        // Which form the chart chose: the first one that renders like the chart's text.
        int form = -1;
        for (const auto& d : dates) {
            const std::string text =
                planets::DateText(planets::MakeDate(d.Year, d.Month, d.Day), fitted);
            const std::tm tm = Tm(d.Year, d.Month, d.Day);
            const std::string full =
                queries->ToUtf8(queries->Strftime("%x", tm).value_or(""), codeset).value_or("");
            if (form < 0) {
                for (int f = 0; f <= 2 && form < 0; ++f) {
                    const std::string local =
                        queries->Strftime(ExpectedFormat(dFmt, f), tm).value_or("");
                    if (AsciiDigits(queries->ToUtf8(local, codeset).value_or("")) ==
                        AsciiDigits(text)) {
                        form = f;
                    }
                }
                if (form < 0) {
                    ADD_FAILURE() << "chart \"" << text << "\", %x \"" << full << "\"";
                    break; // on to the next locale, so that every faulty one is listed
                }
                if (form == 0) {
                    // %x itself, but for the blank of %e and the years.
                    if (dFmt.find("%e") == std::string::npos &&
                        dFmt.find('y') == std::string::npos) {
                        EXPECT_EQ(text, full);
                    }
                }
                shortened += form > 0 ? 1 : 0;
            }
            const std::string expected =
                queries
                    ->ToUtf8(queries->Strftime(ExpectedFormat(dFmt, form), tm).value_or(""),
                             codeset)
                    .value_or("");
            EXPECT_EQ(AsciiDigits(text), AsciiDigits(expected))
                << "form " << form << ", %x \"" << full << "\"";
            EXPECT_TRUE(HasWholeYear(text)) << text;
            if (ownDigits) {
                EXPECT_FALSE(HasAsciiDigit(text)) << text;
            }
            EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(text)), limit) << text;
        }
    }
    // The long formats of en_PH, en_HK, mt_MT and their like do not fit; most do.
    EXPECT_GT(shortened, 0);
    EXPECT_LT(shortened, static_cast<int>(locales.size()) / 4);
}

} // namespace
