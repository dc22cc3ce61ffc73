// Inputs the program never makes but that a broken locale or a caller's mistake could: the
// fuzzers found or guard these, and they stay here so that the GCC build checks them too.
#include "planets/date_text.h"
#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace planets {
namespace {

TEST(HostileInput, DateTextStaysWithinItsLimit) {
    const double inf = std::numeric_limits<double>::infinity();
    std::string format;
    for (int i = 0; i < 100; ++i) {
        format += "\xc3\xa4%B";
    }
    const LocaleDateSettings settings = DateSettingsFor(GlibcLocaleQueries("de_DE.UTF-8"), format);
    for (const double x : {0.0, 2958465.0, MakeDate(2026, 3, 1)}) {
        const std::string text = DateText(x, settings);
        EXPECT_GT(text.size(), 200u) << x;
        EXPECT_LE(text.size(), 256u) << x;
        // Cut only between characters: the last byte is not the lead of an unfinished "ä".
        EXPECT_NE(static_cast<unsigned char>(text.back()), 0xC3) << x;
        EXPECT_TRUE(IsCleanUtf8(text)) << x;
    }
    for (const double x : {std::nan(""), inf, -inf, 1e300, -1e300}) {
        EXPECT_EQ(DateText(x, settings), "") << x;
    }
}

} // namespace
} // namespace planets
