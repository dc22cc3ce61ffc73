// Writes the calendar of anniversaries for two dates as the program saves it, and prints the
// chart's texts for the same dates beside it, so that a test can read the file with another
// program's reader and hold it against the chart.
//
// Usage: anniversary_calendar_tool LANGUAGE BIRTH TARGET FILE
//   LANGUAGE  the language of the texts (de, en, ja ...); the dates are written as the locale of
//             the environment writes them
//   BIRTH, TARGET  ISO dates (1980-05-03)
//   FILE      where the calendar goes
// Prints one line per planet in table order: its name, a tab and the date line of its block;
// then, after a line "left out", the notes of the anniversaries left out of the calendar.

#include "app/common/date_conversion.h"
#include "app/sharing/anniversary_calendar.h"
#include "app/sharing/chart_export.h"
#include "app/shell/ui_language.h"
#include "chart/chart.h"
#include "chart/tests/window_chart.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 5) {
        std::fputs("usage: anniversary_calendar_tool LANGUAGE BIRTH TARGET FILE\n", stderr);
        return 2;
    }
    const auto translations = app::installTranslations(QLocale(arguments[1]));
    const QDate birth = QDate::fromString(arguments[2], Qt::ISODate);
    const QDate target = QDate::fromString(arguments[3], Qt::ISODate);
    const planets::LocaleDateSettings settings =
        chart::FitDateSettings(planets::ReadLocaleDateSettings(),
                               chart::DateLineWidthLimit(chart_test::WindowChartSize.width()), 96);
    const app::ChartResult::Dates dates{
        app::dateTimeFromDate(birth), app::dateTimeFromDate(target),
        QString::fromStdString(planets::DateText(app::dateTimeFromDate(birth), settings)),
        QString::fromStdString(planets::DateText(app::dateTimeFromDate(target), settings))};

    const QImage noSheet;
    const chart::ChartText text =
        chart::LayOutChart(chart_test::WindowChart(dates.Birth, dates.Target, noSheet, settings));
    const app::AnniversaryCalendar calendar = app::anniversaryCalendar(
        app::chartAnniversaries(dates, settings), QDateTime::currentDateTimeUtc());
    if (const auto failure = app::writeCalendar(calendar.Text, arguments[4])) {
        std::fputs(failure->toUtf8().constData(), stderr);
        return 1;
    }
    QTextStream out(stdout);
    for (const chart::PlanetText& planet : text) {
        out << planet.Name << '\t' << planet.Lines[3].trimmed() << '\n';
    }
    out << "left out\n";
    for (const QString& note : calendar.LeftOut) {
        out << note << '\n';
    }
    return 0;
}
