#include "chart/chart.h"
#include "chart/layout.h"

#include "planets/age_arithmetic.h"
#include "planets/number_text.h"

#include <string>

namespace chart {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

BlockText PlanetBlock(QPainter& painter, TextFont& font, int x, int y,
                      const planets::Planet& planet, const BlockContext& ctx) {
    const std::string stem(planet.Stem);
    BlockText block;
    std::array<QString, 4>& lines = block.Lines;

    const double years = planets::PlanetYears(ctx.AgeDays, planet);
    lines[0] = FromUtf8(planets::NumberText(years, 1, 2) + " " + stem + "jahre");
    block.Cells[0] = CentredText(painter, font, x, y + layout::BlockLineBelowNameLine[0], lines[0]);

    const double days = planets::PlanetDays(ctx.AgeDays, planet);
    lines[1] = FromUtf8(planets::NumberText(days, 1, 2) + " " + stem + "tage");
    block.Cells[1] = CentredText(painter, font, x, y + layout::BlockLineBelowNameLine[1], lines[1]);

    const planets::SerialDate anniversary =
        planets::NextAnniversary(ctx.AgeDays, ctx.Target, planet);
    lines[2] = QStringLiteral("Jahrestag am ");
    block.Cells[2] = CentredText(painter, font, x, y + layout::BlockLineBelowNameLine[2], lines[2]);

    // Earth shows the calendar birthday rather than the astronomical anniversary, which drifts
    // a day or so against the calendar; only the anniversary's year is kept.
    const planets::SerialDate shown =
        planets::IsEarth(planet) ? planets::NextBirthday(ctx.Birth, anniversary) : anniversary;
    lines[3] = FromUtf8(planets::DateText(shown, ctx.DateSettings));
    block.Cells[3] = CentredText(painter, font, x, y + layout::BlockLineBelowNameLine[3], lines[3]);
    for (const QRect& cell : block.Cells) {
        block.Area |= cell;
    }
    return block;
}

} // namespace chart
