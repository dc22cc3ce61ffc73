#include "planets/date_format.h"
#include "planets/utf8.h"

#include <cstddef>

namespace planets {
namespace {

void AppendText(std::vector<DatePiece>& pieces, std::string_view format, std::string_view text) {
    if (pieces.empty() || pieces.back().Type != DatePiece::Kind::Text) {
        pieces.emplace_back();
    }
    pieces.back().Format += format;
    pieces.back().Text += text;
}

DatePiece Field(DatePiece::Kind kind, std::string format) {
    DatePiece piece;
    piece.Type = kind;
    piece.Format = std::move(format);
    return piece;
}

bool IsFlag(char c) {
    return c == '-' || c == '_' || c == '0' || c == '^' || c == '#' || (c >= '1' && c <= '9');
}

// The pieces of one conversion; empty for one that is no part of a date.
std::vector<DatePiece> Conversion(std::string_view written, char flag, char modifier, char letter) {
    using Kind = DatePiece::Kind;
    const bool unpadded = flag == '-' || flag == '_';
    DatePiece piece = Field(Kind::Day, std::string(written));
    piece.AltDigits = modifier == 'O';
    piece.EraYear = modifier == 'E';
    switch (letter) {
    case 'd':
        piece.TwoDigits = !unpadded;
        return {piece};
    case 'e':
        piece.TwoDigits = flag == '0';
        if (written == "%e") {
            piece.Format = "%-e";
        }
        return {piece};
    case 'm':
        piece.Type = Kind::Month;
        piece.TwoDigits = !unpadded;
        return {piece};
    case 'b':
    case 'h':
    case 'B':
        piece.Type = Kind::Month;
        piece.Name = true;
        return {piece};
    case 'a':
    case 'A':
        piece.Type = Kind::Weekday;
        piece.Name = true;
        return {piece};
    case 'y':
    case 'Y':
        piece.Type = Kind::Year;
        if (modifier == 'O') {
            // glibc has no %OY: the year in the locale's own digits is written by DateText.
            piece.Format = OwnDigitsYear;
        } else if (modifier != 'E' && (letter == 'y' || written == "%Y")) {
            // A two-digit year reads as one of the last century ("22/05/76" for 2176), and
            // glibc writes the years before 1000 with fewer digits; every year of a date has at
            // least four, 0704 for the year 704, as everywhere else in the program.
            piece.Format = "%04Y";
        }
        return {piece};
    case 'C':
        piece.Type = modifier == 'E' ? Kind::EraName : Kind::Century;
        return {piece};
    case 'D':
        return {Conversion("%m", 0, 0, 'm')[0], Field(Kind::Text, "/"),
                Conversion("%d", 0, 0, 'd')[0], Field(Kind::Text, "/"),
                Conversion("%y", 0, 0, 'y')[0]};
    case 'F':
        return {Conversion("%Y", 0, 0, 'Y')[0], Field(Kind::Text, "-"),
                Conversion("%m", 0, 0, 'm')[0], Field(Kind::Text, "-"),
                Conversion("%d", 0, 0, 'd')[0]};
    default:
        return {};
    }
}

} // namespace

std::vector<DatePiece> ReadDateFormat(std::string_view format) {
    std::vector<DatePiece> pieces;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            AppendText(pieces, format.substr(i, 1), format.substr(i, 1));
            continue;
        }
        std::size_t j = i + 1;
        char flag = 0;
        while (j < format.size() && IsFlag(format[j])) {
            flag = flag == 0 ? format[j] : flag;
            ++j;
        }
        char modifier = 0;
        if (j < format.size() && (format[j] == 'E' || format[j] == 'O')) {
            modifier = format[j++];
        }
        if (j >= format.size()) {
            break;
        }
        const std::string_view written = format.substr(i, j - i + 1);
        const char letter = format[j];
        i = j;
        // A conversion that is no part of a date goes whole, and a character that is not ASCII
        // with it: dropping only its first byte would leave the rest as broken UTF-8.
        while (static_cast<unsigned char>(letter) >= 0x80 && i + 1 < format.size() &&
               IsUtf8Continuation(static_cast<unsigned char>(format[i + 1]))) {
            ++i;
        }
        if (letter == '%' || letter == 'n' || letter == 't') {
            AppendText(pieces, letter == '%' ? "%%" : written,
                       letter == '%'   ? "%"
                       : letter == 'n' ? "\n"
                                       : "\t");
            continue;
        }
        for (DatePiece& piece : Conversion(written, flag, modifier, letter)) {
            if (letter == 'y' && piece.Type == DatePiece::Kind::Year && !piece.EraYear &&
                !pieces.empty() && pieces.back().Type == DatePiece::Kind::Century) {
                // Century and year of the century side by side are the whole year, written as
                // one: glibc's %OC%Oy mixes digits from the year 10000 on ("101၆၄").
                if (pieces.back().AltDigits) {
                    piece.Format = OwnDigitsYear;
                    piece.AltDigits = true;
                }
                pieces.pop_back();
            }
            if (piece.Type == DatePiece::Kind::Text) {
                AppendText(pieces, piece.Format, piece.Format);
            } else {
                pieces.push_back(std::move(piece));
            }
        }
    }
    return pieces;
}

std::string FormatOf(const std::vector<DatePiece>& pieces) {
    std::string format;
    for (const DatePiece& piece : pieces) {
        format += piece.Format;
    }
    return format;
}

} // namespace planets
