#include "chart/chart.h"

#include "planets/age_arithmetic.h"
#include "planets/number_text.h"

#include <string>

namespace chart {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

void PlanetBlock(QPainter& painter, int x, int y, const planets::TPlanet& planet,
                 const BlockContext& ctx) {
    const std::string stem(planet.Stem);

    const double years = planets::PlanetYears(ctx.AgeDays, planet);
    CentredText(painter, x, y + 25,
                FromUtf8(planets::NumberText(years, 1, 2) + " " + stem + "jahre"));

    const double days = planets::PlanetDays(ctx.AgeDays, planet);
    CentredText(painter, x, y + 49,
                FromUtf8(planets::NumberText(days, 1, 2) + " " + stem + "tage"));

    const planets::TDateTime anniversary =
        planets::NextAnniversary(ctx.AgeDays, ctx.Target, planet);
    CentredText(painter, x, y + 73, QStringLiteral("Jahrestag am "));

    // Earth shows the calendar birthday rather than the astronomical anniversary, which drifts
    // a day or so against the calendar; only the anniversary's year is kept.
    const planets::TDateTime shown =
        planets::IsEarth(planet) ? planets::NextBirthday(ctx.Birth, anniversary) : anniversary;
    CentredText(painter, x, y + 97, FromUtf8(planets::DateText(shown, *ctx.DateSettings)));
}

} // namespace chart
