#pragma once

#include "app/chartview/chart_result.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

namespace app {

// The next anniversaries of a chart as calendar events (iCalendar, RFC 5545), written by libical,
// the library the desktops' calendars read them with.

// One planet's next anniversary as the chart shows it: Earth's next birthday, every other planet's
// next whole planet year.
struct Anniversary {
    std::size_t Planet = 0; // index into planets::PlanetTable
    QDate Day;              // the day, in any year, also one a calendar cannot hold
    long long Count = 0;    // the birthday or planet year completed that day: 45, 25
    QString DayShown;       // the day as the chart writes it
    QString Title;          // "45. Geburtstag", "25. Marsjahr", in the user's language
    QString Description;    // the planet, the birth date and the age in its years that day
};

// The eight anniversaries the chart of dates shows, in table order; their texts in the
// installed language, the dates written by settings. Throws what the arithmetic throws.
[[nodiscard]] std::vector<Anniversary>
chartAnniversaries(const ChartResult::Dates& dates, const planets::LocaleDateSettings& settings);

// Years after this cannot be written in an iCalendar date, whose year has four digits.
inline constexpr int LastCalendarYear = 9999;

// The calendar of anniversaries: one all-day event each, stamped at stamp, and for those in a
// year after LastCalendarYear no event but a note of the calendar (X-UMLAUFUHR-LEFT-OUT) saying
// which was left out and why, in the user's language; leftOut receives the same sentences.
struct AnniversaryCalendar {
    QByteArray Text;
    QStringList LeftOut;
};
[[nodiscard]] AnniversaryCalendar anniversaryCalendar(const std::vector<Anniversary>& anniversaries,
                                                      const QDateTime& stamp);

// The calendar of the one anniversary of the planet whose block of result holds the point at (in
// the chart's pixels): what dragging that block carries. Empty where no block holds the point or
// its anniversary lies after LastCalendarYear. Throws what the arithmetic throws.
[[nodiscard]] QByteArray planetCalendar(const ChartResult& result, QPoint at,
                                        const QDateTime& stamp);

// The sentence that says an anniversary was left out of the calendar.
[[nodiscard]] QString leftOutNote(const Anniversary& anniversary);

// The file name the anniversaries are offered under: umlaufuhr-jahrestage-1980-05-03.ics.
[[nodiscard]] QString anniversaryFileName(QDate birth);

} // namespace app
