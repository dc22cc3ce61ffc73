#include "app/dateentry/picker_format.h"

#include "app/common/date_conversion.h"
#include "app/tests/display_format.h"
#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <array>

namespace app {

namespace {

QString Format(const char* dateFormat) {
    return displayFormatOf(pickerPieces(planets::DateSettingsFor(nullptr, dateFormat)));
}

TEST(PickerPieces, FormatsOfEachFamily) {
    const struct {
        const char* Name;
        const char* DateFormat;
        const char* Shown;
    } cases[] = {
        {"C locale: two-digit year widened", "%m/%d/%y", "MM/dd/yyyy"},
        {"German", "%d.%m.%Y", "dd.MM.yyyy"},
        {"ISO order", "%Y-%m-%d", "yyyy-MM-dd"},
        {"single-digit fields", "%-d/%-m/%y", "d/M/yyyy"},
        {"a day without its blank", "%e.%m.%Y", "d.MM.yyyy"},
        {"Korean words between the fields", "%Y년 %m월 %d일", "yyyy'년 'MM'월 'dd'일'"},
        // Names cannot be typed with digits: day, month and year as numbers in the format's
        // order, joined by its separator where that is "." or "-".
        {"month names", "%-d. %B %Y", "dd.MM.yyyy"},
        {"weekday and short month name", "%a, %-d %b %Y", "dd/MM/yyyy"},
        {"weekday at the end", "%Y年%m月%d日 %A", "yyyy/MM/dd"},
        {"a separator that is a comma joins by slashes", "%A, %d %B, %Y", "dd/MM/yyyy"},
        {"Latin letters around the fields", "%a, %Y.eko %bren %da", "yyyy.MM.dd"},
        // The locale's own digits are digits; the C locale has no era, so its year is Gregorian.
        {"the locale's digits", "%Oy/%Om/%Od", "yyyy/MM/dd"},
        {"century and year make the year", "%OC%Oy %b %Od %A", "yyyy/MM/dd"},
        {"century and year around a text", "%OCx%Oy/%m/%d", "yyyy/MM/dd"},
        {"Buddhist era year", "%d/%m/%Ey", "dd/MM/yyyy"},
        {"era name and year", "%EC%Ey年%m月%d日", "yyyy/MM/dd"},
        {"letters stay text", "Tag %-d.%-m.%Y", "'Tag 'd.M.yyyy"},
        {"a single quote", "%-d's %-m %Y", "d'''s 'M yyyy"},
        {"no year: the default format", "%d.%m.", "M/d/yyyy"},
        {"weekday instead of day: the default format", "%A %B %Y", "M/d/yyyy"},
        {"nothing but an era name: the default format", "%EC", "M/d/yyyy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Format(c.DateFormat).toStdString(), c.Shown);
    }
}

// Where the format is numeric with four-digit years, a picker shows exactly the chart's text.
TEST(PickerPieces, ShowWhatDateTextWrites) {
    const QDate dates[] = {QDate(1601, 1, 1), QDate(1899, 12, 30), QDate(2011, 8, 8),
                           QDate(2024, 2, 29), QDate(9999, 12, 31)};
    for (const char* dateFormat :
         {"%d.%m.%Y", "%Y-%m-%d", "%-d/%-m/%Y", "%Y年%m月%d日", "Tag %-d.%-m.%Y", "%e. %m. %Y"}) {
        const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, dateFormat);
        const QString format = displayFormatOf(pickerPieces(settings));
        for (const QDate& date : dates) {
            SCOPED_TRACE(std::string(dateFormat) + " on " +
                         date.toString(Qt::ISODate).toStdString());
            EXPECT_EQ(date.toString(format).toStdString(),
                      planets::DateText(dateTimeFromDate(date), settings));
        }
    }
}

// Every format is typed with digits alone: what a picker shows of a date is read back as that
// date, and it holds no name field.
TEST(PickerPieces, EveryFormatIsNumeric) {
    for (const char* dateFormat : {"%A %-d %B %Y", "%a, %Y.eko %bren %da", "%OC%Oy %b %Od %A",
                                   "%d/%m/%Ey", "%-d/%-m/%y", "%B"}) {
        const QString format = Format(dateFormat);
        SCOPED_TRACE(std::string(dateFormat) + " -> " + format.toStdString());
        EXPECT_FALSE(format.contains(QLatin1String("MMM")));
        EXPECT_FALSE(format.contains(QLatin1String("ddd")));
        for (const QDate& date : {QDate(1601, 1, 1), QDate(2026, 12, 24), QDate(9999, 12, 31)}) {
            EXPECT_EQ(QDate::fromString(date.toString(format), format), date);
        }
    }
}

// Where the locale counts an era's years, a picker shows exactly the chart's text too, from the
// first date to the last, whose era year has five digits; it says so for a hint of the form.
TEST(PickerPieces, ShowTheYearsOfTheLocalesEra) {
    const struct {
        const char* Locale;
        QLocale::Language Language;
        const char* Shown; // of 3 May 1980; nullptr: the Gregorian year
    } cases[] = {
        {"th_TH.UTF-8", QLocale::Thai, "03/05/2523"}, {"th_TH", QLocale::Thai, "03/05/2523"},
        {"lo_LA.UTF-8", QLocale::Lao, "03/05/2523"},  {"de_DE.UTF-8", QLocale::German, nullptr},
        {"ja_JP.UTF-8", QLocale::Japanese, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Locale);
        const auto queries = planets::GlibcLocaleQueries(c.Locale);
        ASSERT_NE(queries, nullptr) << c.Locale << " is not installed";
        const planets::LocaleDateSettings settings = planets::ReadLocaleDateSettingsFrom(queries);
        const std::vector<FormatPiece> pieces = pickerPieces(settings);
        EXPECT_EQ(showsEraYear(pieces), c.Shown != nullptr);
        if (c.Shown == nullptr) {
            continue;
        }
        const TypedDate typed(pieces);
        const QLocale locale = pickerLocale(settings, QLocale(c.Language));
        EXPECT_EQ(typed.render(QDate(1980, 5, 3), locale).toStdString(), c.Shown);
        for (const QDate& date :
             {QDate(1601, 1, 1), QDate(2011, 8, 8), QDate(2024, 2, 29), QDate(9999, 12, 31)}) {
            EXPECT_EQ(typed.render(date, locale).toStdString(),
                      planets::DateText(dateTimeFromDate(date), settings));
        }
    }
    EXPECT_FALSE(showsEraYear(pickerPieces(planets::DateSettingsFor(nullptr, "%d/%m/%Ey"))))
        << "an era year where the C locale has no era";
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
        {"German", "de_DE", none, "%d.%m.%Y", "1234567890", true},
        {"Arabic-Indic in Qt, ASCII in the C library's ar_SA", "ar_SA", none, "%A %e %B %Y",
         "1234567890", true},
        {"Persian digits in both", "fa_IR", persian, "%Oy/%Om/%Od", "۱۲۳۴۵۶۷۸۹۰", true},
        {"ASCII digits, which no Persian locale of Qt writes", "fa_IR", persian, "%d/%m/%Y",
         "1234567890", false},
    };
    for (const LocaleCase& c : cases) {
        SCOPED_TRACE(c.Name);
        planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, c.Pattern);
        for (std::size_t k = 0; k < 10; ++k) {
            settings.AltDigits[k] = c.AltDigits[k] != nullptr ? c.AltDigits[k] : "";
        }
        const QLocale locale = pickerLocale(settings, QLocale(QLatin1String(c.UserLocale)));
        EXPECT_EQ(locale.toString(1234567890).remove(locale.groupSeparator()).toStdString(),
                  c.Digits);
        // The language stays the user's where Qt has a variant with these digits.
        EXPECT_EQ(locale.language() == QLocale(QLatin1String(c.UserLocale)).language(),
                  c.SameLanguage);
    }
}

} // namespace

} // namespace app
