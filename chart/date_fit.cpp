#include "chart/chart.h"
#include "chart/layout.h"
#include "chart/text_font.h"

#include <QString>

#include <algorithm>
#include <utility>
#include <vector>

namespace chart {
namespace {

using planets::DatePiece;
using Kind = DatePiece::Kind;

// The dates whose texts are the widest a date format can give: every month, seven days in a row
// for every weekday (all with two-digit days), in the first and last four-digit years and in a
// five-digit year as the furthest anniversaries reach (Neptune's year from 9999 takes them
// into the 10100s).
const std::vector<planets::SerialDate>& WidestCandidates() {
    static const std::vector<planets::SerialDate> dates = [] {
        std::vector<planets::SerialDate> out;
        // The first and last years of the pickers, and the furthest anniversary's year.
        constexpr int Years[] = {1601, 9999, 10164};
        for (const int year : Years) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 22; day <= 28; ++day) {
                    out.push_back(planets::MakeDate(year, month, day));
                }
            }
        }
        return out;
    }();
    return dates;
}

int WidestText(const planets::LocaleDateSettings& settings, TextFont& font) {
    int widest = 0;
    for (const planets::SerialDate date : WidestCandidates()) {
        const std::string text = planets::DateText(date, settings);
        widest = std::max(widest, font.Width(QString::fromUtf8(
                                      text.data(), static_cast<qsizetype>(text.size()))));
    }
    return widest;
}

// The pieces without the weekday and, for each, the text that joins it to the date.
std::vector<DatePiece> WithoutWeekday(std::vector<DatePiece> pieces) {
    for (std::size_t i = 0; i < pieces.size();) {
        if (pieces[i].Type != Kind::Weekday) {
            ++i;
            continue;
        }
        const auto at = pieces.begin() + static_cast<std::ptrdiff_t>(i);
        const bool textAfter = i + 1 < pieces.size() && pieces[i + 1].Type == Kind::Text;
        const bool textBefore = i > 0 && pieces[i - 1].Type == Kind::Text;
        if (textAfter && i + 2 < pieces.size()) {
            // A weekday in front ("Thursday, 24 ...") or between fields takes its joint after.
            pieces.erase(at, at + 2);
        } else if (textBefore && !textAfter) {
            // A weekday at the end ("... 24日 木曜日") takes the text in front of it.
            pieces.erase(at - 1, at + 1);
            --i;
        } else {
            pieces.erase(at);
        }
    }
    return pieces;
}

// The pieces with each month name replaced by the month number, in the day's digits.
std::vector<DatePiece> WithNumericMonth(std::vector<DatePiece> pieces) {
    bool altDigits = false;
    for (const DatePiece& piece : pieces) {
        altDigits = altDigits || (piece.Type == Kind::Day && piece.AltDigits);
    }
    for (DatePiece& piece : pieces) {
        if (piece.Type == Kind::Month && piece.Name) {
            piece.Format = altDigits ? "%Om" : "%m";
            piece.Name = false;
            piece.TwoDigits = true;
            piece.AltDigits = altDigits;
        }
    }
    return pieces;
}

} // namespace

int DateLineWidthLimit(int chartWidth) {
    return 2 * (chartWidth / layout::WidthDivisor) - layout::DateLineGap;
}

planets::LocaleDateSettings FitDateSettings(planets::LocaleDateSettings settings, int maxWidth,
                                            double pixelsPerInch) {
    // Measured as drawn, which for the plain texts most dates are is the sum of the glyphs'
    // advances: far cheaper than a layout for each of the candidates.
    TextFont font(ChartFont(pixelsPerInch, false));
    if (WidestText(settings, font) <= maxWidth) {
        return settings;
    }
    const std::vector<DatePiece> noWeekday = WithoutWeekday(settings.Pieces);
    for (std::vector<DatePiece> form : {noWeekday, WithNumericMonth(noWeekday)}) {
        settings.Pieces = std::move(form);
        if (WidestText(settings, font) <= maxWidth) {
            break;
        }
    }
    return settings;
}

} // namespace chart
