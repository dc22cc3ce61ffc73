/*
 * Works out the four texts of a planet's block from an age and a target date, then draws them one
 * below another, each centred on x. The first PlanetBlock only places and paints texts it is
 * given; the second feeds it the result of BlockLines and the date's reading direction. Both hand
 * back the texts together with the cells they covered.
 */
#include "chart/chart.h"
#include "chart/chart_words.h"
#include "chart/layout.h"

#include "planets/age_arithmetic.h"
#include "planets/number_text.h"

#include <QPainter>

#include <string>

namespace chart {

namespace {

QString FromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

std::array<QString, 4> BlockLines(const planets::Planet& planet, const BlockContext& ctx) {
    const double years = planets::PlanetYears(ctx.AgeDays, planet);
    const double days = planets::PlanetDays(ctx.AgeDays, planet);
    const planets::SerialDate anniversary =
        planets::NextAnniversary(ctx.AgeDays, ctx.Target, planet);
    // Earth shows the calendar birthday rather than the astronomical anniversary, which drifts
    // against the calendar; the anniversary only picks which birthday.
    const planets::SerialDate shown =
        planets::IsEarth(planet) ? planets::NextBirthday(ctx.Birth, ctx.Target, anniversary)
                                 : anniversary;
    const char separator = DecimalSeparator();
    return {YearsLine(planet, FromUtf8(planets::NumberText(years, 1, 2, separator))),
            DaysLine(planet, FromUtf8(planets::NumberText(days, 1, 2, separator))),
            AnniversaryCaption(), FromUtf8(planets::DateText(shown, ctx.DateSettings))};
}

BlockText PlanetBlock(QPainter& painter, TextFont& font, int x, int y,
                      const std::array<QString, 4>& lines, Qt::LayoutDirection dateDirection) {
    BlockText block;
    block.Lines = lines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Only the last line, index 3 of 4, is the date; it takes its own direction, while the
        // others follow the painter's.
        const bool dateLine = i + 1 == lines.size();
        // The order from top to bottom matters: CentredText fills its cell white first, so where
        // cells are taller than the 24 pixel step, a later line covers the foot of the one above.
        block.Cells[i] =
            CentredText(painter, font, x, y + layout::BlockLineBelowNameLine[i], lines[i],
                        dateLine ? dateDirection : painter.layoutDirection());
        block.Area |= block.Cells[i];
    }
    return block;
}

BlockText PlanetBlock(QPainter& painter, TextFont& font, int x, int y,
                      const planets::Planet& planet, const BlockContext& ctx) {
    return PlanetBlock(painter, font, x, y, BlockLines(planet, ctx),
                       DateDirection(ctx.DateSettings));
}

} // namespace chart
