#include "chart/chart.h"
#include "chart/layout.h"

#include "planets/date_pattern.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>
#include <vector>

namespace chart {
namespace {

using planets::PatternToken;
using Kind = PatternToken::Kind;

bool IsWeekday(const PatternToken& t) {
    return t.Type == Kind::Field && t.Letter == 'd' && t.Count >= 3 && t.Count <= 4;
}

bool IsMonthName(const PatternToken& t) {
    return t.Type == Kind::Field && t.Letter == 'm' && t.Count >= 3;
}

// The dates whose texts are the widest a pattern can give: every month, seven days in a row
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

int WidestText(const planets::LocaleDateSettings& settings, const QFontMetrics& metrics) {
    int widest = 0;
    for (const planets::SerialDate date : WidestCandidates()) {
        const std::string text = planets::DateText(date, settings);
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromUtf8(
                                      text.data(), static_cast<qsizetype>(text.size()))));
    }
    return widest;
}

// The pattern without its weekday names and, for each, the text that joins it to the date.
std::vector<PatternToken> WithoutWeekday(std::vector<PatternToken> tokens) {
    for (std::size_t i = 0; i < tokens.size();) {
        if (!IsWeekday(tokens[i])) {
            ++i;
            continue;
        }
        const bool textAfter = i + 1 < tokens.size() && tokens[i + 1].Type == Kind::Literal;
        const bool textBefore = i > 0 && tokens[i - 1].Type == Kind::Literal;
        if (textAfter && i + 2 < tokens.size()) {
            // A weekday in front ("Thursday, 24 ...") or between fields takes its joint after.
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                         tokens.begin() + static_cast<std::ptrdiff_t>(i) + 2);
        } else if (textBefore && !textAfter) {
            // A weekday at the end ("... 24日 木曜日") takes the text in front of it.
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i) - 1,
                         tokens.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            --i;
        } else {
            tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return tokens;
}

// The pattern with each month name replaced by the month number, written like the day.
std::vector<PatternToken> WithNumericMonth(std::vector<PatternToken> tokens) {
    bool nativeDigits = false;
    for (const PatternToken& t : tokens) {
        nativeDigits = nativeDigits || (t.Type == Kind::Library && t.Modifier == 'O' &&
                                        (t.Letter == 'd' || t.Letter == 'e'));
    }
    for (PatternToken& t : tokens) {
        if (!IsMonthName(t)) {
            continue;
        }
        if (nativeDigits) {
            t = PatternToken{Kind::Library, 'm', 'O', 0, ""};
        } else {
            t.Count = 2;
        }
    }
    return tokens;
}

} // namespace

int DateLineWidthLimit(int chartWidth) {
    return 2 * (chartWidth / layout::WidthDivisor) - layout::DateLineGap;
}

planets::LocaleDateSettings FitDateSettings(planets::LocaleDateSettings settings, int maxWidth,
                                            double pixelsPerInch) {
    const QFontMetrics metrics(ChartFont(pixelsPerInch, false));
    if (WidestText(settings, metrics) <= maxWidth) {
        return settings;
    }
    const std::vector<PatternToken> full = planets::TokenizeDatePattern(settings.LocaleDatePattern);
    const std::vector<PatternToken> noWeekday = WithoutWeekday(full);
    const std::vector<PatternToken> forms[] = {noWeekday, WithNumericMonth(noWeekday)};
    for (const std::vector<PatternToken>& form : forms) {
        settings.LocaleDatePattern = planets::WriteDatePattern(form);
        if (WidestText(settings, metrics) <= maxWidth) {
            break;
        }
    }
    return settings;
}

} // namespace chart
