/*
 * Checks that date patterns are split into the expected tokens and that written tokens survive
 * being read again. Small builders keep the expected lists short; the first test compares
 * TokenizeDatePattern's result with them, the second sends such lists through WriteDatePattern and
 * back through TokenizeDatePattern.
 */
#include "planets/date_pattern.h"

#include <gtest/gtest.h>

#include <ostream>

namespace planets {

// GoogleTest finds this through the token's namespace, so it must stay outside the unnamed one. A
// zero Letter or Modifier is shown as a blank to keep NUL bytes out of the message.
void PrintTo(const PatternToken& t, std::ostream* os) {
    *os << "{" << static_cast<int>(t.Type) << " '" << (t.Letter ? t.Letter : ' ') << "' '"
        << (t.Modifier ? t.Modifier : ' ') << "' " << t.Count << " \"" << t.Text << "\"}";
}

namespace {

using Kind = PatternToken::Kind;

PatternToken F(char letter, int count) {
    return {Kind::Field, letter, 0, count, ""};
}
PatternToken S(int count) {
    return {Kind::Separator, '/', 0, count, ""};
}
PatternToken L(const char* text) {
    return {Kind::Literal, 0, 0, 0, text};
}
// Arguments follow the order in the pattern, so %Od is Lib('O', 'd'), though the token takes the
// conversion before the modifier.
PatternToken Lib(char modifier, char conversion) {
    return {Kind::Library, conversion, modifier, 0, ""};
}

TEST(TokenizeDatePattern, ReadsEveryKindOfPiece) {
    const struct {
        const char* Name;
        const char* Pattern;
        std::vector<PatternToken> Tokens;
    } cases[] = {
        {"German", "dd.MM.yyyy", {F('d', 2), L("."), F('m', 2), L("."), F('y', 4)}},
        {"separators", "m//d/yy", {F('m', 1), S(2), F('d', 1), S(1), F('y', 2)}},
        {"case splits runs", "Dd", {F('d', 1), F('d', 1)}},
        {"quotes joined with neighbouring text", "d' de 'x\"y\"", {F('d', 1), L(" de xy")}},
        {"unclosed quote", "d 'mm", {F('d', 1), L(" mm")}},
        {"empty quotes vanish", "d''m", {F('d', 1), F('m', 1)}},
        {"era and native digits",
         "%Od/%Om/%Ey %EC%OC",
         {Lib('O', 'd'), S(1), Lib('O', 'm'), S(1), Lib('E', 'y'), L(" "), Lib('E', 'C'),
          Lib('O', 'C')}},
        {"a lone or unknown percent is text", "%d %Qx 5%", {L("%"), F('d', 1), L(" %Qx 5%")}},
        {"other letters are text", "t a c", {L("t a c")}},
        {"time and era letters are fields",
         "hnszeg",
         {F('h', 1), F('n', 1), F('s', 1), F('z', 1), F('e', 1), F('g', 1)}},
        {"UTF-8 text", "yyyy年mm月", {F('y', 4), L("年"), F('m', 2), L("月")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TokenizeDatePattern(c.Pattern), c.Tokens);
    }
}

// Whatever the tokens, the written pattern reads back into them: literal text never turns into
// a field and two runs of one letter stay two.
TEST(WriteDatePattern, ReadsBackIntoTheSameTokens) {
    // Neighbouring runs of one letter are the hard case: written plainly, runs of 1, 1 and 2 d
    // would read back as a single run of four. The literal %Od must likewise not come back as a
    // library conversion.
    const std::vector<PatternToken> cases[] = {
        {F('d', 2), L(" de "), F('m', 4), L(" de "), F('y', 4)},
        {F('d', 1), F('d', 1), F('d', 2), F('m', 3)},
        {L("it's \"x\" / 50% : t"), F('y', 2)},
        {Lib('E', 'C'), Lib('E', 'y'), L("年"), Lib('O', 'd'), S(1), L("'")},
        {L("%Od"), F('e', 2), L("\""), F('g', 2)},
    };
    for (const auto& tokens : cases) {
        const std::string pattern = WriteDatePattern(tokens);
        SCOPED_TRACE(pattern);
        EXPECT_EQ(TokenizeDatePattern(pattern), tokens);
    }
}

} // namespace
} // namespace planets
