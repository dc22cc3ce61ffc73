/*
 * Translates between a date pattern's text and a list of tokens: fields, separators, library
 * conversions and literal text. Reading goes left to right and tries quotes first, then library
 * conversions, then runs of one repeated character. Writing quotes literals and varies the case of
 * field letters so that reading the result finds the same boundaries again. Both directions depend
 * on the same quoting and case rules, so a change to one needs the matching change in the other.
 */
#include "planets/date_pattern.h"

#include <cstddef>

namespace planets {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsFieldLetter(char c) {
    const std::string_view letters = "dmyeghnsz";
    return letters.find(Lower(c)) != std::string_view::npos;
}

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Characters that a pattern would read as something other than themselves. Every ASCII letter
// counts, not only the field letters: the time and era letters of the wider pattern language
// (t, c, a) must not become fields if this language grows.
bool NeedsQuoting(char c) {
    return IsAsciiLetter(c) || c == '/' || c == ':' || c == '\'' || c == '"' || c == '%';
}

void AppendLiteral(std::vector<PatternToken>& tokens, std::string_view text) {
    // Extending the last literal keeps neighbouring text in one token, however many quoted and
    // bare parts it was read from.
    if (!tokens.empty() && tokens.back().Type == PatternToken::Kind::Literal) {
        tokens.back().Text += text;
        return;
    }
    PatternToken token;
    token.Type = PatternToken::Kind::Literal;
    token.Text = std::string(text);
    tokens.push_back(std::move(token));
}

void WriteLiteral(std::string& out, const std::string& text) {
    bool quote = false;
    for (const char c : text) {
        quote = quote || NeedsQuoting(c);
    }
    if (!quote) {
        out += text;
    } else if (text.find('"') == std::string::npos) {
        out += '"' + text + '"';
    } else if (text.find('\'') == std::string::npos) {
        out += '\'' + text + '\'';
    } else {
        // Both quote characters: single quotes around the pieces, each ' in double quotes.
        std::string piece;
        // The text a'b"c becomes 'a'"'"'b"c', which reads back as three quoted parts merged into
        // one literal. A leading ' yields an empty '' first, which the tokenizer drops.
        for (const char c : text) {
            if (c == '\'') {
                out += "'" + piece + "'\"'\"";
                piece.clear();
            } else {
                piece += c;
            }
        }
        out += "'" + piece + "'";
    }
}

} // namespace

// Case matters here: E accepts both y and Y, O only the small y. Any other modifier selects the
// empty set and is refused.
bool IsLibraryConversion(char modifier, char conversion) {
    const std::string_view accepted = modifier == 'E' ? "yCY" : modifier == 'O' ? "demyC" : "";
    return !accepted.empty() && accepted.find(conversion) != std::string_view::npos;
}

std::vector<PatternToken> TokenizeDatePattern(std::string_view pattern) {
    std::vector<PatternToken> tokens;
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '\'' || c == '"') {
            const std::size_t close = pattern.find(c, i + 1);
            // An unclosed quote takes the rest of the pattern as literal text.
            const std::size_t end = close == std::string_view::npos ? pattern.size() : close;
            if (end > i + 1) {
                AppendLiteral(tokens, pattern.substr(i + 1, end - i - 1));
            }
            i = close == std::string_view::npos ? pattern.size() : close + 1;
            continue;
        }
        // This must come before the run scan, which would make "%Ey" a literal % followed by the
        // fields e and y.
        if (c == '%' && i + 2 < pattern.size() &&
            IsLibraryConversion(pattern[i + 1], pattern[i + 2])) {
            PatternToken token;
            token.Type = PatternToken::Kind::Library;
            token.Modifier = pattern[i + 1];
            token.Letter = pattern[i + 2];
            tokens.push_back(std::move(token));
            i += 3;
            continue;
        }
        std::size_t run = 1;
        // The comparison is case-sensitive, so "ddDD" gives two fields of count 2, both with the
        // letter d.
        while (i + run < pattern.size() && pattern[i + run] == c) {
            ++run;
        }
        if (c == '/' || IsFieldLetter(c)) {
            PatternToken token;
            token.Type = c == '/' ? PatternToken::Kind::Separator : PatternToken::Kind::Field;
            token.Letter = c == '/' ? '/' : Lower(c);
            token.Count = static_cast<int>(run);
            tokens.push_back(std::move(token));
        } else {
            AppendLiteral(tokens, pattern.substr(i, run));
        }
        i += run;
    }
    return tokens;
}

std::string WriteDatePattern(const std::vector<PatternToken>& tokens) {
    std::string out;
    std::string literal;
    char previousField = 0;
    for (const PatternToken& token : tokens) {
        if (token.Type == PatternToken::Kind::Literal) {
            literal += token.Text;
            continue;
        }
        // Literals are collected until another token arrives, so consecutive ones are quoted as a
        // whole.
        WriteLiteral(out, literal);
        if (!literal.empty()) {
            previousField = 0;
        }
        literal.clear();
        switch (token.Type) {
        case PatternToken::Kind::Field: {
            // Two runs of the same letter in a row are told apart by their case.
            const char letter = previousField == token.Letter
                                    ? static_cast<char>(token.Letter - 'a' + 'A')
                                    : token.Letter;
            // A count of zero or below is written as one letter; a negative one would otherwise
            // convert to a huge length.
            out.append(static_cast<std::size_t>(token.Count > 0 ? token.Count : 1), letter);
            // After a capital run the memory is cleared, so three day fields of count 2 come out
            // as "ddDDdd".
            previousField = letter == token.Letter ? token.Letter : '\0';
            break;
        }
        case PatternToken::Kind::Separator:
            out.append(static_cast<std::size_t>(token.Count > 0 ? token.Count : 1), '/');
            previousField = 0;
            break;
        case PatternToken::Kind::Library:
            out += '%';
            out += token.Modifier;
            out += token.Letter;
            previousField = 0;
            break;
        case PatternToken::Kind::Literal:
            break;
        }
    }
    // Text after the last field is still pending when the loop ends.
    WriteLiteral(out, literal);
    return out;
}

} // namespace planets
