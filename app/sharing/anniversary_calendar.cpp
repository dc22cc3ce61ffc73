#include "app/sharing/anniversary_calendar.h"

#include "chart/chart_words.h"
#include "planets/age_arithmetic.h"
#include "planets/date_text.h"
#include "planets/number_text.h"
#include "planets/planet_table.h"

#include <QCoreApplication>
#include <QUuid>

#include <libical/ical.h>

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>

namespace app {

namespace {

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A number as an ordinal in the language's way ("45.", "45th"), chosen by the last digits as
// English tells them apart; a language with fewer forms gives the same text for several.
QString ordinal(long long count) {
    const long long magnitude = std::llabs(count);
    const long long last = magnitude % 10;
    const bool teens = magnitude % 100 >= 11 && magnitude % 100 <= 13;
    QString text;
    if (last == 1 && !teens) {
        //: An ordinal number before "birthday" in a calendar event's title: %1 is a whole number
        //: ending in 1 but not in 11 (1, 21, 101). German "%1.", English "%1st".
        text =
            QCoreApplication::translate("app::AnniversaryCalendar", "%1.", "ordinal ending in 1");
    } else if (last == 2 && !teens) {
        //: The same ordinal for a number ending in 2 but not in 12 (2, 22). English "%1nd".
        text =
            QCoreApplication::translate("app::AnniversaryCalendar", "%1.", "ordinal ending in 2");
    } else if (last == 3 && !teens) {
        //: The same ordinal for a number ending in 3 but not in 13 (3, 23). English "%1rd".
        text =
            QCoreApplication::translate("app::AnniversaryCalendar", "%1.", "ordinal ending in 3");
    } else {
        //: The same ordinal for every other number (4, 11, 12, 13, 45). English "%1th".
        text = QCoreApplication::translate("app::AnniversaryCalendar", "%1.",
                                           "ordinal of any other number");
    }
    return text.arg(count);
}

QString title(const planets::Planet& planet, long long count) {
    if (planets::IsEarth(planet)) {
        //: Title of the calendar event on a birthday; %1 is the ordinal ("45.", "45th"). German
        //: "45. Geburtstag", English "45th birthday".
        return QCoreApplication::translate("app::AnniversaryCalendar", "%1 Geburtstag")
            .arg(ordinal(count));
    }
    //: Title of the calendar event on which a planet year is completed: %1 is the plain number
    //: of that year, %2 the planet's name as under its picture. German "25. Marsjahr", English
    //: "Mars year 25".
    return QCoreApplication::translate("app::AnniversaryCalendar", "%1. %2jahr")
        .arg(QString::number(count), chart::PlanetName(planet));
}

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

struct BufferDeleter {
    void operator()(char* buffer) const { icalmemory_free_buffer(buffer); }
};

// A date property (DTSTART, DTEND) holding day. libical's date constructors refuse the years
// after 3000, where its own time arithmetic ends, while its reader takes every year of four
// digits, as RFC 5545 does; so the day is handed to libical as the text it reads.
icalproperty* dateProperty(icalproperty_kind kind, QDate day) {
    icalproperty* property = icalproperty_new(kind);
    const QByteArray text = day.toString(QStringLiteral("yyyyMMdd")).toLatin1();
    icalproperty_set_value(property, icalvalue_new_from_string(ICAL_DATE_VALUE, text.constData()));
    return property;
}

} // namespace

std::vector<Anniversary> chartAnniversaries(const ChartResult::Dates& dates,
                                            const planets::LocaleDateSettings& settings) {
    const double age = planets::AgeDays(dates.Birth, dates.Target);
    const planets::CivilDate birth = planets::SplitDate(dates.Birth);
    std::vector<Anniversary> anniversaries;
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& planet = planets::PlanetTable[i];
        Anniversary anniversary;
        anniversary.Planet = i;
        // The day the chart shows, found as the chart finds it (chart::BlockLines).
        planets::SerialDate day = planets::NextAnniversary(age, dates.Target, planet);
        anniversary.Count = planets::AnniversaryCount(age, planet);
        if (planets::IsEarth(planet)) {
            day = planets::NextBirthday(dates.Birth, dates.Target, day);
            anniversary.Count = planets::SplitDate(day).Year - birth.Year;
        }
        const planets::CivilDate civil = planets::SplitDate(day);
        anniversary.Day = QDate(civil.Year, civil.Month, civil.Day);
        anniversary.DayShown = fromUtf8(planets::DateText(day, settings));
        anniversary.Title = title(planet, anniversary.Count);
        // The age as the chart would show it with that day as the target.
        const double ageThen =
            planets::AgeDays(dates.Birth, planets::MakeDate(civil.Year, civil.Month, civil.Day));
        const QString years = chart::YearsLine(
            planet, fromUtf8(planets::NumberText(planets::PlanetYears(ageThen, planet), 1, 2,
                                                 chart::DecimalSeparator())));
        //: Description of a calendar event of an anniversary: %1 is the planet's name, %2 the
        //: birth date as the date field shows it, %3 the age that day as the chart's years line
        //: writes it ("25 Marsjahre").
        anniversary.Description =
            QCoreApplication::translate("app::AnniversaryCalendar",
                                        "%1 · Geburtsdatum %2 · an diesem Tag %3")
                .arg(chart::PlanetName(planet), dates.BirthShown, years);
        anniversaries.push_back(anniversary);
    }
    return anniversaries;
}

QString leftOutNote(const Anniversary& anniversary) {
    //: Said in the saved calendar and to the user for an anniversary left out of it: %1 is the
    //: planet's name, %2 the event's title ("45. Geburtstag"), %3 its date as the chart shows it.
    return QCoreApplication::translate("app::AnniversaryCalendar",
                                       "%1: %2 am %3 fehlt im Kalender, denn iCalendar kann keine "
                                       "Jahre nach 9999 speichern.")
        .arg(chart::PlanetName(planets::PlanetTable[anniversary.Planet]), anniversary.Title,
             anniversary.DayShown);
}

AnniversaryCalendar anniversaryCalendar(const std::vector<Anniversary>& anniversaries,
                                        const QDateTime& stamp) {
    const Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(),
                               icalproperty_new_prodid("-//Umlaufuhr//Umlaufuhr//DE"));
    const icaltimetype stampUtc = icaltime_from_timet_with_zone(
        static_cast<time_t>(stamp.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    AnniversaryCalendar result;
    for (const Anniversary& anniversary : anniversaries) {
        if (anniversary.Day.year() > LastCalendarYear) {
            result.LeftOut << leftOutNote(anniversary);
            icalproperty* note =
                icalproperty_new_x(result.LeftOut.constLast().toUtf8().constData());
            icalproperty_set_x_name(note, "X-UMLAUFUHR-LEFT-OUT");
            icalcomponent_add_property(calendar.get(), note);
            continue;
        }
        icalcomponent* event = icalcomponent_new_vevent();
        const QByteArray uid = QUuid::createUuid().toString(QUuid::WithoutBraces).toLatin1() +
                               QByteArrayLiteral("@umlaufuhr");
        icalcomponent_add_property(event, icalproperty_new_uid(uid.constData()));
        icalcomponent_add_property(event, icalproperty_new_dtstamp(stampUtc));
        // A date without a time makes an all-day event; the end is the next day, not included,
        // and left out on the last day a calendar can hold, where an event lasts a day anyway.
        icalcomponent_add_property(event, dateProperty(ICAL_DTSTART_PROPERTY, anniversary.Day));
        if (anniversary.Day < QDate(LastCalendarYear, 12, 31)) {
            icalcomponent_add_property(
                event, dateProperty(ICAL_DTEND_PROPERTY, anniversary.Day.addDays(1)));
        }
        icalcomponent_add_property(
            event, icalproperty_new_summary(anniversary.Title.toUtf8().constData()));
        icalcomponent_add_property(
            event, icalproperty_new_description(anniversary.Description.toUtf8().constData()));
        // A day to remember, not one taken: the event leaves the time free.
        icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
        icalcomponent_add_component(calendar.get(), event);
    }
    const std::unique_ptr<char, BufferDeleter> text(icalcomponent_as_ical_string_r(calendar.get()));
    result.Text = QByteArray(text.get());
    return result;
}

QByteArray planetCalendar(const ChartResult& result, QPoint at, const QDateTime& stamp) {
    if (result.isEmpty()) {
        return {};
    }
    const chart::ChartText& text = result.text();
    for (std::size_t planet = 0; planet < text.size(); ++planet) {
        if (!text[planet].Area.contains(at)) {
            continue;
        }
        const std::vector<Anniversary> all =
            chartAnniversaries(result.inputs().Chosen, result.inputs().DateSettings);
        const AnniversaryCalendar calendar = anniversaryCalendar({all[planet]}, stamp);
        return calendar.LeftOut.isEmpty() ? calendar.Text : QByteArray();
    }
    return {};
}

QString anniversaryFileName(QDate birth) {
    return QStringLiteral("umlaufuhr-jahrestage-%1.ics").arg(birth.toString(Qt::ISODate));
}

} // namespace app
