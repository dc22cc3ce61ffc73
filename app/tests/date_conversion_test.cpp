/*
 * Checks the conversion between serial day numbers and QDate in both directions. One table pins
 * known days, a second pins how a fraction of a day is dropped, and a sweep compares the results
 * with planets::SplitDate day by day. The tests share only constant data, so their order does not
 * matter.
 */
#include "app/common/date_conversion.h"

#include <gtest/gtest.h>

namespace app {

namespace {

struct DayCase {
    const char* Name;
    planets::SerialDate Value;
    QDate Date;
};

// Numbers count from 30 December 1899: 28 February 1900 is 60 and, with no leap day that year, 1
// March follows as 61.
const DayCase DayCases[] = {
    {"day zero", 0, QDate(1899, 12, 30)},
    {"the day after day zero", 1, QDate(1899, 12, 31)},
    {"the day before day zero", -1, QDate(1899, 12, 29)},
    {"1900 is no leap year", 60, QDate(1900, 2, 28)},
    {"1 March 1900", 61, QDate(1900, 3, 1)},
    {"29 February 2000", 36585, QDate(2000, 2, 29)},
    {"birth date as laid out", 40763, QDate(2011, 8, 8)},
    {"target date as laid out", 28781, QDate(1978, 10, 18)},
    {"first day a picker holds", -109205, QDate(1601, 1, 1)},
    {"last day a picker holds", 2958465, QDate(9999, 12, 31)},
};

TEST(DateConversion, WholeDaysBothWays) {
    for (const DayCase& c : DayCases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(dateFromDateTime(c.Value), c.Date);
        EXPECT_EQ(dateTimeFromDate(c.Date), c.Value);
    }
}

// Rounding down would fail here: -1.25 would become -2, 28 December, where cutting gives -1, 29
// December.
TEST(DateConversion, TimeOfDayIsCutTowardZero) {
    const struct {
        const char* Name;
        planets::SerialDate Value;
        QDate Date;
    } cases[] = {
        {"06:00 on 29 December 1899", -1.25, QDate(1899, 12, 29)},
        {"noon on day zero, written negative", -0.5, QDate(1899, 12, 30)},
        {"just before midnight", 40763.999, QDate(2011, 8, 8)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(dateFromDateTime(c.Value), c.Date);
    }
}

// Every day a picker can hold, against the calendar the chart itself uses.
TEST(DateConversion, AgreesWithSplitDateOnEveryPickerDay) {
    const planets::SerialDate first = dateTimeFromDate(QDate(1601, 1, 1));
    const planets::SerialDate last = dateTimeFromDate(QDate(9999, 12, 31));
    int mismatches = 0;
    for (planets::SerialDate n = first; n <= last; ++n) {
        const QDate date = dateFromDateTime(n);
        const planets::CivilDate civil = planets::SplitDate(n);
        if (date != QDate(civil.Year, civil.Month, civil.Day) || dateTimeFromDate(date) != n) {
            // Prints the first five mismatches at most, as the sweep covers over three million
            // days; the count still decides the result.
            if (++mismatches <= 5) {
                ADD_FAILURE() << "day " << n << ": " << date.toString(Qt::ISODate).toStdString();
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

} // namespace

} // namespace app
