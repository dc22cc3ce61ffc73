#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace planets {

// One piece of a date pattern (the pattern language of DateText).
struct PatternToken {
    enum class Kind {
        Field,     // a run of one field letter: d m y e g h n s z, either case
        Separator, // a run of "/": the locale's date separator, once per "/"
        Literal,   // text shown as it is (quoted or not in the pattern)
        Library,   // "%" with a strftime conversion the C library renders (see below)
    };
    Kind Type = Kind::Literal;
    char Letter = 0;   // Field: the letter in lower case; Library: the conversion letter
    char Modifier = 0; // Library: 'E', 'O' or 0
    int Count = 0;     // Field and Separator: the length of the run
    std::string Text;  // Literal: the text without quotes

    friend bool operator==(const PatternToken&, const PatternToken&) = default;
};

// The conversions a Library token may name: era year and era name (%Ey %EC %EY), and the
// day, month, year and century in the locale's own digits (%Od %Oe %Om %Oy %OC). They stand
// for what the locale's strftime writes, which no table of names could give: an era changes
// with the date and alternative digits are not a plain digit-for-digit swap.
[[nodiscard]] bool IsLibraryConversion(char modifier, char conversion);

// Reads a pattern left to right, the only reader of the pattern grammar:
//   a run of one field letter (case-insensitive, but "Dd" is two runs) is a Field;
//   a run of "/" is a Separator;
//   '...' and "..." are Literal text without the quotes (an unclosed quote runs to the end);
//   "%" followed by a conversion that IsLibraryConversion accepts ("%Ey", "%Od") is Library;
//   every other character, a lone "%" included, is Literal.
// Neighbouring literal pieces are joined into one token.
[[nodiscard]] std::vector<PatternToken> TokenizeDatePattern(std::string_view pattern);

// The pattern that TokenizeDatePattern reads back into the same tokens (neighbouring
// literals joined), quoting literal text wherever it would otherwise be read as something
// else. The only writer of the grammar.
[[nodiscard]] std::string WriteDatePattern(const std::vector<PatternToken>& tokens);

} // namespace planets
