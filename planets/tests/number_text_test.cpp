#include "planets/number_text.h"

#include <gtest/gtest.h>

#include <cmath>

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

} // namespace
} // namespace planets
