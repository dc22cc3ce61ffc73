/*
 * Turns the chart's pieces of a locale's date format into a picker's layout, and finds a locale
 * for its digits. pickerPieces walks the format once and builds two things side by side: the
 * layout exactly as written, and the bare order of day, month and year. It returns the first where
 * digits alone can fill it, otherwise a numeric layout rebuilt from the second. showsEraYear looks
 * only at the YearsAhead which that walk left in the pieces. pickerLocale works from the same
 * settings without the pieces, so neither call depends on the other.
 */
#include "app/dateentry/picker_format.h"

#include <algorithm>
#include <array>
#include <string>

namespace app {

namespace {

using planets::DatePiece;
using Kind = DatePiece::Kind;

// The years a picker holds, over which a locale's era must be ahead of the Gregorian years by
// one number for the picker to show it (MainWindow sets this range).
constexpr int FirstPickerYear = 1601;
constexpr int LastPickerYear = 9999;

bool isAsciiAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDateField(const DatePiece& piece) {
    return piece.Type != Kind::Text && piece.Type != Kind::Weekday;
}

// The loop bounds keep both neighbours of k inside the vector, and an empty one runs no round. A
// text of spaces or letters alone is passed over for the next one. The bytes of a non-ASCII
// character are neither letter, digit nor space here, so such a text gives "/".
QString joint(const std::vector<DatePiece>& pieces) {
    for (std::size_t k = 1; k + 1 < pieces.size(); ++k) {
        if (pieces[k].Type != Kind::Text || !isDateField(pieces[k - 1]) ||
            !isDateField(pieces[k + 1])) {
            continue;
        }
        for (const char c : pieces[k].Text) {
            if (!isAsciiAlnum(c) && c != ' ') {
                return c == '.' || c == '-' ? QString(QLatin1Char(c)) : QStringLiteral("/");
            }
        }
    }
    return QStringLiteral("/");
}

} // namespace

std::vector<FormatPiece> pickerPieces(const planets::LocaleDateSettings& settings) {
    const std::vector<DatePiece>& in = settings.Pieces;
    // Thai and Lao count the Buddhist era's years, which Qt has no calendar for; the picker
    // counts them itself, as far ahead as the chart's.
    const int yearsAhead =
        std::max(planets::EraYearsAhead(settings, FirstPickerYear, LastPickerYear).value_or(0), 0);
    std::vector<FormatPiece> shown;
    // The fields in the order of the format, each once.
    std::vector<FormatPiece::Kind> order;
    // Turns false at the first piece that digits cannot fill. The walk still goes on, because the
    // numeric layout needs the complete order.
    bool showable = true;
    auto field = [&](FormatPiece::Kind kind, const char* letters) {
        shown.push_back({kind, QLatin1String(letters)});
        if (std::find(order.begin(), order.end(), kind) == order.end()) {
            order.push_back(kind);
        }
    };
    for (std::size_t i = 0; i < in.size(); ++i) {
        const DatePiece& piece = in[i];
        switch (piece.Type) {
        case Kind::Text:
            shown.push_back({FormatPiece::Text, QString::fromStdString(piece.Text)});
            break;
        case Kind::Day:
        case Kind::Month:
            showable = showable && !piece.Name;
            if (piece.Name) {
                // A month's name adds nothing to shown but must hold its place in the order;
                // without it the format would seem to have no month.
                order.push_back(FormatPiece::Month);
            } else if (piece.Type == Kind::Day) {
                field(FormatPiece::Day, piece.TwoDigits || piece.AltDigits ? "dd" : "d");
            } else {
                field(FormatPiece::Month, piece.TwoDigits || piece.AltDigits ? "MM" : "M");
            }
            break;
        case Kind::Century:
            // Century and year side by side are the four-digit year.
            if (i + 1 < in.size() && in[i + 1].Type == Kind::Year && in[i + 1].TwoDigits) {
                field(FormatPiece::Year, "yyyy");
                // The year piece is used up here; visited again, it would show a second yyyy.
                ++i;
                break;
            }
            showable = false;
            order.push_back(FormatPiece::Year);
            break;
        case Kind::Year:
            // With yearsAhead at 0 an era's year has no fixed distance to count by, so the layout
            // falls back to the numeric one with Gregorian years.
            showable = showable && (!piece.EraYear || yearsAhead > 0);
            field(FormatPiece::Year, "yyyy");
            // Relies on field() having just appended the year. A Gregorian year in the format
            // keeps 0.
            shown.back().YearsAhead = piece.EraYear ? yearsAhead : 0;
            break;
        case Kind::Weekday:
        case Kind::EraName:
            showable = false;
            break;
        }
    }
    // Names and lone centuries join the order unchecked, so repeats are removed here and the first
    // place wins: month, day, month, year becomes month, day, year.
    std::vector<FormatPiece::Kind> parts;
    for (const FormatPiece::Kind kind : order) {
        if (std::find(parts.begin(), parts.end(), kind) == parts.end()) {
            parts.push_back(kind);
        }
    }
    // Only day, month and year can get into parts, so three entries mean that each is there.
    if (parts.size() != 3) {
        return {{FormatPiece::Month, QStringLiteral("M")},
                {FormatPiece::Text, QStringLiteral("/")},
                {FormatPiece::Day, QStringLiteral("d")},
                {FormatPiece::Text, QStringLiteral("/")},
                {FormatPiece::Year, QStringLiteral("yyyy")}};
    }
    if (showable) {
        return shown;
    }
    // For month name, " ", day, ", ", year the space is skipped and the comma gives "/", so the
    // picker shows MM/dd/yyyy.
    const QString joined = joint(in);
    std::vector<FormatPiece> numeric;
    for (const FormatPiece::Kind kind : parts) {
        if (!numeric.empty()) {
            numeric.push_back({FormatPiece::Text, joined});
        }
        numeric.push_back({kind,
                           kind == FormatPiece::Day     ? QStringLiteral("dd")
                           : kind == FormatPiece::Month ? QStringLiteral("MM")
                                                        : QStringLiteral("yyyy"),
                           kind == FormatPiece::Year ? yearsAhead : 0});
    }
    return numeric;
}

bool showsEraYear(const std::vector<FormatPiece>& pieces) {
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const FormatPiece& piece) { return piece.YearsAhead > 0; });
}

QLocale pickerLocale(const planets::LocaleDateSettings& settings, const QLocale& user) {
    bool altDigits = false;
    for (const DatePiece& piece : settings.Pieces) {
        altDigits = altDigits || piece.AltDigits;
    }
    std::array<QString, 10> ascii;
    std::array<QString, 10> native;
    for (std::size_t k = 0; k < 10; ++k) {
        ascii[k] = QString::number(k);
        native[k] = QString::fromStdString(settings.AltDigits[k]);
    }
    // Whether Qt writes the ten digits of locale as digits.
    auto hasDigits = [](const QLocale& locale, const std::array<QString, 10>& digits) {
        for (std::size_t k = 0; k < 10; ++k) {
            if (locale.toString(static_cast<int>(k)) != digits[k]) {
                return false;
            }
        }
        return true;
    };
    // The user's own locale comes first, so another territory's is taken only where its digits do
    // not fit.
    std::vector<QLocale> candidates{user};
    for (const QLocale& l :
         QLocale::matchingLocales(user.language(), QLocale::AnyScript, QLocale::AnyTerritory)) {
        candidates.push_back(l);
    }
    // If no candidate writes the native digits, the search goes on below with ASCII ones. All ten
    // must match, so a partly filled list finds none.
    if (altDigits && !native[0].isEmpty()) {
        for (const QLocale& l : candidates) {
            if (hasDigits(l, native)) {
                return l;
            }
        }
    }
    for (const QLocale& l : candidates) {
        if (hasDigits(l, ascii)) {
            return l;
        }
    }
    return QLocale::c();
}

} // namespace app
