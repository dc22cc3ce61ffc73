#include "planets/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace planets {
namespace {

struct Case {
    double X;
    const char* Expected;
};

TEST(NumberText, TwoDecimals) {
    const Case cases[] = {
        {12345, "12345"},
        {12.5, "12,5"},
        {3.14159, "3,14"},
        {129.8044512487, "129,8"},
        {27612.8064999758, "27612,81"},
        {11130.0988077714, "11130,1"},
        {0, "0"},
        {-0.0, "0"},
        {-2.5, "-2,5"},
        {-0.004, "0"},
        {-0.005, "-0,01"},
        {-136.2043029041, "-136,2"},
        {9.996, "10"},
        {99.996, "100"},
        {0.995, "1"},
        {0.125, "0,13"},
        {0.015, "0,02"}, // the double lies below 0.015, V does not
        {2.675, "2,67"}, // the double lies too far below 2.675 for V to reach it
        {1.005, "1"},
        {100, "100"},
        {10, "10"},
        {16, "16"},
        {-11982, "-11982"},
        {999999.995, "999999,99"}, // V = 999999.994999999995
        {999999.996, "1000000"},
        {123456789012.345, "123456789012,35"},
        {1e20, "100000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.X, 1, 2), c.Expected) << c.X;
    }
}

TEST(NumberText, WidthAndDecimals) {
    EXPECT_EQ(NumberText(12.5, 8, 2), "   12,5"); // padded to 8 as "   12.50", then trimmed
    EXPECT_EQ(NumberText(-3, 6, 2), " -3");       // " -3.00" before the zeros go
    EXPECT_EQ(NumberText(2.5, 1, 0), "3");
    EXPECT_EQ(NumberText(-2.5, 1, 0), "-3");
    EXPECT_EQ(NumberText(-0.4, 1, 0), "0");
    EXPECT_EQ(NumberText(120, 1, 0), "120");
    EXPECT_EQ(NumberText(0.1, 1, 17), "0,10000000000000001"); // the double, not 1/10
    EXPECT_EQ(NumberText(1.0 / 3.0, 1, 6), "0,333333");
}

// The separator replaces only the point: rounding, trimming and the sign are the same for
// every language, and no separator groups the thousands.
TEST(NumberText, DecimalSeparatorOfTheLanguage) {
    struct SeparatorCase {
        double X;
        char Separator;
        const char* Expected;
    };
    const SeparatorCase cases[] = {
        {23.4449, ',', "23,44"},
        {23.4449, '.', "23.44"},
        {-0.005, '.', "-0.01"},
        {0.015, '.', "0.02"},
        {12345, '.', "12345"},
        {99.996, '.', "100"},
        {-7417250.875, '.', "-7417250.88"},
        {1234567.5, ',', "1234567,5"},
    };
    for (const SeparatorCase& c : cases) {
        EXPECT_EQ(NumberText(c.X, 1, 2, c.Separator), c.Expected) << c.X << c.Separator;
    }
    EXPECT_EQ(NumberText(12.5, 8, 2, '.'), "   12.5");
}

TEST(NumberText, NeverWritesAPointOrMoreThanOneComma) {
    for (double x = -1000.37; x < 1000; x += 7.77) {
        const std::string text = NumberText(x, 1, 2);
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
        EXPECT_LE(std::count(text.begin(), text.end(), ','), 1) << text;
        const auto comma = text.find(',');
        if (comma != std::string::npos) {
            EXPECT_LE(text.size() - comma - 1, 2u) << text;
            EXPECT_NE(text.back(), '0') << text;
        }
    }
}

// Arguments outside the range the chart uses still get a defined, bounded text: these once
// indexed past the powers of ten, overflowed, looped for seconds or wrote past a buffer.
TEST(NumberText, ArgumentsOutsideTheChartsRange) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    constexpr double Max = std::numeric_limits<double>::max();
    const struct {
        const char* Name;
        double X;
        int W;
        int N;
        std::string Expected;
    } cases[] = {
        {"not a number", std::nan(""), 1, 2, "NaN"},
        {"negative not a number", -std::nan(""), 1, 2, "NaN"},
        {"infinity", Inf, 1, 2, "Inf"},
        {"negative infinity", -Inf, 1, 2, "-Inf"},
        {"infinity padded", Inf, 6, 2, "   Inf"},
        {"most negative double", -Max, 1, 0, "-179769313486231571" + std::string(291, '0')},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), 1, 17, "0"},
        {"n = 100 as n = 17", 0.1, 1, 100, "0,10000000000000001"},
        {"n = INT_MAX", 2.5, 1, INT_MAX, "2,5"},
        {"n = INT_MIN as 0", 2.5, 1, INT_MIN, "3"},
        {"n = -1 as 0", -2.5, 1, -1, "-3"},
        {"w = -5 as 0", 12.5, -5, 2, "12,5"},
        {"w = INT_MIN", 12.5, INT_MIN, 2, "12,5"},
        // "12." and 100 decimals are 103 characters: the padding counts the decimals past 17.
        {"padding counts every decimal", 12.5, 110, 100, std::string(7, ' ') + "12,5"},
        {"w = INT_MAX as the widest width", 1, INT_MAX, 0,
         std::string(MaxNumberTextWidth - 1, ' ') + "1"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NumberText(c.X, c.W, c.N), c.Expected) << c.Name;
    }
}

// Past the chart's range the digits still come from V = N * 10^(e - 17), N of 18 or 19 digits
// (1 <= s < 16): the double nearest 10^23 is 99999999999999991611392, scaled to
// s = 9.9999999999999991611392 and N = 999999999999999916; the one nearest 10^41 is
// 100000000000000000620008645040778319495168, scaled to s = 10.00000000000000006200... .
TEST(NumberText, LargeValuesKeepTheRuleOfV) {
    const Case cases[] = {
        {1e23, "99999999999999991600000"},
        {1e36, "1000000000000000042000000000000000000"},
        {1e41, "100000000000000000600000000000000000000000"},
        {123456789012345678e30, "123456789012345683600000000000000000000000000000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NumberText(c.X, 1, 2), c.Expected) << c.X;
    }
    EXPECT_EQ(NumberText(std::numeric_limits<double>::max(), 1, 2),
              "179769313486231571" + std::string(291, '0'));
    EXPECT_EQ(NumberText(-9.999999999999999e307, 1, 0),
              "-999999999999999811" + std::string(290, '0'));
}

} // namespace
} // namespace planets
