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

TEST(HostileInput, SeparatorIsOneCharacterEvenInBrokenUtf8) {
    // Continuation bytes after a literal once all went into the separator.
    const TranslatedDateFormat t = TranslateStrftimeDateFormat("%md.%.\xbe\xbe\xbe\xbe%Y");
    EXPECT_LE(t.Separator.size(), 4u);
    EXPECT_EQ(TranslateStrftimeDateFormat("%d\xc3\xa4%m").Separator, "\xc3\xa4");
}

TEST(HostileInput, DateTextStaysWithinItsLimit) {
    const double inf = std::numeric_limits<double>::infinity();
    LocaleDateSettings settings;
    settings.LocaleDatePattern = std::string(1000, '/') + "dddddd" + std::string(1000, 'y');
    settings.LocaleDateSeparator = "\xc3\xa4";
    settings.LongDatePattern = "ddddd dddddd mmmm";
    for (const double x : {std::nan(""), inf, -inf, 1e300, -1e300, 0.0, 2958465.0}) {
        const std::string text = DateText(x, settings);
        EXPECT_LE(text.size(), 256u) << x;
        // Cut only between characters: the last byte is not the lead of an unfinished "ä".
        EXPECT_NE(static_cast<unsigned char>(text.back()), 0xC3) << x;
    }
}

} // namespace
} // namespace planets
