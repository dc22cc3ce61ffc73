// The arithmetic's results pinned to the last bit. The texts of the chart hide most last-bit
// changes, so without these a build that lost the extended precision (long double as double,
// the millisecond rounding done in double, a fused multiply-add) would pass every other test.
#include "planets/age_arithmetic.h"
#include "planets/calendar.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace planets {
namespace {

// Serves in both directions: as input to MakeDate in the first test and as the expected result of
// SplitDate in the second.
struct Ymd {
    int Year;
    int Month;
    int Day;
};

// One planet's figures for one pair of dates, as doubles written in hexadecimal.
struct Figures {
    double PlanetYears;
    double PlanetDays;
    // The anniversary is the target plus this span: for Mercury in the first pair, 45444 + 85.9976
    // = 45529.9976. Doubles near 86 are 2^-46 apart but those near 45530 only 2^-37, so the sum
    // rounds away nine bits of the span. Pinning the span by itself keeps changes in those bits
    // visible.
    double Span; // d of NextAnniversary
    double NextAnniversary;
};

struct Pair {
    const char* Name;
    Ymd Birth;
    Ymd Target;
    // Whole days, negative when the target comes before the birth: 0x1.f72p+13 is 16100 and
    // -0x1.767p+13 is -11982.
    double AgeDays;
    // Matched with PlanetTable by index alone. Reordering that table without these rows would
    // compare one planet's figures with another's; the planet names beside the rows are comments
    // and are not checked.
    std::array<Figures, 8> Planets; // in table order
};

// Hexadecimal so that a failure shows which bits moved.
std::string Hex(double x) {
    // The longest finite double in this form, such as -0x1.fffffffffffffp-1022, takes 24
    // characters and the closing zero, so 32 are enough.
    char text[32];
    // With no precision given, %a writes the value exactly, so two finite doubles give the same
    // text only if they have the same bits. This also tells -0 from 0, which == would not.
    // Expected values pass through the same function, so the way the C library lays out the digits
    // affects both sides alike.
    std::snprintf(text, sizeof text, "%a", x);
    return text;
}

// The ages run from a single day to 3067670 days in either direction, so the same formulas are
// checked on very small and very large quotients and on both signs. In the pair starting at day
// zero the birth is serial 0, so age and target are the same number, 46371. The figures also
// depend on the orbit, rotation and year constants of the planet table: changing one of those,
// even in its last digit, can call for new values here.
const Pair Pairs[] = {
    {"worked example",
     {1980, 5, 3},
     {2024, 6, 1},
     0x1.f72p+13,
     {{
         {0x1.6e07d4e0d3c06p+7, 0x1.12870886b0bf8p+8, 0x1.57fd8bbe7f4d5p+6,
          0x1.63b3fec5df3fap+15}, // Merkur
         {0x1.1e992d8b1f181p+6, 0x1.09000c0022691p+6, 0x1.3872aed81f50ep+6,
          0x1.63a439576c0fbp+15},                                                          // Venus
         {0x1.60a108d068df4p+5, 0x1.f72p+13, 0x1.4fe6214baa228p+8, 0x1.65a7cc4297544p+15}, // Erd
         {0x1.76f7dd6f15dd2p+4, 0x1.ea655abd198afp+13, 0x1.83286cf0eccb2p+8,
          0x1.660e50d9e1d99p+15}, // Mars
         {0x1.db9e05e823fc4p+1, 0x1.30284b2d46e7cp+15, 0x1.33ba431377bedp+10,
          0x1.6ca5d2189bbdfp+15}, // Jupiter
         {0x1.7f31e113bb885p+0, 0x1.1b48e3a0971b1p+15, 0x1.522f0161208a4p+12,
          0x1.8d4de02c24114p+15}, // Saturn
         {0x1.0c9da9fcccedbp-1, 0x1.5e34635fa46c9p+14, 0x1.c7d3fb0529a6ap+13,
          0x1.d4fcfec14a69ap+15}, // Uranus
         {0x1.11e6abdd0d3d6p-2, 0x1.76c468e103564p+14, 0x1.58717cf535d99p+15,
          0x1.5dbcbe7a9aeccp+16}, // Neptun
     }}},
    {"layout dates, target before birth",
     {2011, 8, 8},
     {1978, 10, 18},
     -0x1.767p+13,
     {{
         {-0x1.10689a63e72dbp+7, -0x1.989ea174f8327p+7, 0x1.a99da06d46c5ep+6,
          0x1.c35d9da06d46cp+14}, // Merkur
         {-0x1.aa9625d50db7ap+5, -0x1.8a7054023c3ffp+5, 0x1.29ced951dde6cp+8,
          0x1.c65b3b654777ap+14}, // Venus
         {-0x1.066f52a8f7fe8p+5, -0x1.767p+13, 0x1.49bef4881232bp+9, 0x1.cc01f7a440919p+14}, // Erd
         {-0x1.170f695c1e0aap+4, -0x1.6cf6d6cd296dfp+13, 0x1.ef47dbafb111ap+9,
          0x1.d12e3edd7d889p+14}, // Mars
         {-0x1.61f731cee3211p+1, -0x1.c4b8e3e860923p+14, 0x1.de145bcec8841p+12,
          0x1.1c9c8b79d9108p+15},                                                    // Jupiter
         {-0x1.1d2ec1ceab663p+0, -0x1.a5a783c8feeefp+14, 0x1.767p+13, 0x1.3e76p+15}, // Saturn
         {-0x1.8fd20f764efb6p-2, -0x1.04a16c5d78cf6p+14, 0x1.4d58fec14a69bp+15,
          0x1.17197f60a534ep+16}, // Uranus
         {-0x1.97aff0bc66126p-3, -0x1.16e91e0894bccp+14, 0x1.19eabe7a9aeccp+16,
          0x1.8a57be7a9aeccp+16}, // Neptun
     }}},
    {"birth 1980, target 2011",
     {1980, 5, 3},
     {2011, 8, 8},
     0x1.64d8p+13,
     {{
         {0x1.039be108b8c91p+7, 0x1.856b76a90d9bdp+7, 0x1.0c25960f3b3ebp+4,
          0x1.3e9784b2c1e76p+15}, // Merkur
         {0x1.968adcc79a5cap+5, 0x1.77e7bd114cbbbp+5, 0x1.43f7cd0781b2ap+5,
          0x1.3ec6fdf341e07p+15},                                                           // Venus
         {0x1.f43523f0bdf9fp+4, 0x1.64d8p+13, 0x1.0cc017ad45c8ep+8, 0x1.408f802f5a8b9p+15}, // Erd
         {0x1.09f2ad6a2f42bp+4, 0x1.5bd0ca5bba956p+13, 0x1.03674d2aa7ba9p+8,
          0x1.407cce9a554f7p+15}, // Mars
         {0x1.515571ef7db26p+1, 0x1.af7339db21317p+14, 0x1.8acbb24e99cf2p+10,
          0x1.4acc5d9274ce8p+15}, // Jupiter
         {0x1.0fc860b7dc9adp+0, 0x1.91d78e9412b42p+14, 0x1.3b5f80b090452p+13,
          0x1.8d4de02c24114p+15}, // Saturn
         {0x1.7d08bc2e06846p-2, 0x1.f0c4bf767709fp+13, 0x1.2d0dfd8294d35p+14,
          0x1.d4fcfec14a69ap+15}, // Uranus
         {0x1.8487fd136f29cp-3, 0x1.09ce2eb803d05p+14, 0x1.7d037cf535d99p+15,
          0x1.5dbcbe7a9aeccp+16}, // Neptun
     }}},
    {"widest span",
     {1601, 1, 1},
     {9999, 12, 31},
     0x1.7678bp+21,
     {{
         {0x1.106eec61c25aep+15, 0x1.98a81c7c017ddp+15, 0x1.061fae48989fdp+4,
          0x1.69248b0fd7245p+21}, // Merkur
         {0x1.aaa00b934577ap+13, 0x1.8a797aced0523p+13, 0x1.a1f2c2d6324bdp+6,
          0x1.69274be585ac6p+21}, // Venus
         {0x1.067569696c4bep+13, 0x1.7678bp+21, 0x1.6c78472c0e7bep+8, 0x1.692f6bc239607p+21}, // Erd
         {0x1.1715e2dbef14cp+12, 0x1.6cff4e88bbed7p+21, 0x1.3b4d30201f4e5p+8,
          0x1.692de2698101p+21}, // Mars
         {0x1.61ff6836b990fp+9, 0x1.c4c364e2c4c83p+22, 0x1.089dbc4eaa36dp+12,
          0x1.69a856de27552p+21}, // Jupiter
         {0x1.1d355fabda955p+8, 0x1.a5b14c3bb57c2p+22, 0x1.0650e2a0969b6p+13,
          0x1.6a2a58e2a096ap+21}, // Saturn
         {0x1.8fdb563a0845dp+6, 0x1.04a778667040dp+22, 0x1.e9e0e0445179bp+9,
          0x1.6942a60e04451p+21}, // Uranus
         {0x1.97b96639b73aep+5, 0x1.16ef96a4f22cdp+22, 0x1.e8fc9b374ac85p+10,
          0x1.6961279366e96p+21}, // Neptun
     }}},
    {"widest span backwards",
     {9999, 12, 31},
     {1601, 1, 1},
     -0x1.7678bp+21,
     {{
         {-0x1.106eec61c25aep+15, -0x1.98a81c7c017ddp+15, 0x1.3f1aa2a04f015p+7,
          -0x1.a9f572aeafd88p+16}, // Merkur
         {-0x1.aaa00b934577ap+13, -0x1.8a797aced0523p+13, 0x1.58e7a964d732fp+8,
          -0x1.a93c18569b28dp+16}, // Venus
         {-0x1.067569696c4bep+13, -0x1.7678bp+21, 0x1.6e03ba4ec5e0bp+8,
          -0x1.a926fc45b13a2p+16}, // Erd
         {-0x1.1715e2dbef14cp+12, -0x1.6cff4e88bbed7p+21, 0x1.08a8363cfd1b5p+10,
          -0x1.a6725f270c0b9p+16}, // Mars
         {-0x1.61ff6836b990fp+9, -0x1.c4c364e2c4c83p+22, 0x1.14f98c13c4c1p+12,
          -0x1.9945673ec3b3fp+16}, // Jupiter
         {-0x1.1d355fabda955p+8, -0x1.a5b14c3bb57c2p+22, 0x1.99e69e0ff9a9cp+13,
          -0x1.77582c3e00cacp+16}, // Saturn
         {-0x1.8fdb563a0845dp+6, -0x1.04a778667040dp+22, 0x1.d7d27a01838d7p+15,
          -0x1.7d5785fe7c729p+15}, // Uranus
         {-0x1.97b96639b73aep+5, -0x1.16ef96a4f22cdp+22, 0x1.ce958a8858ae6p+16,
          0x1.20045442c573p+13}, // Neptun
     }}},
    {"day zero to a recent day",
     {1899, 12, 30},
     {2026, 12, 15},
     0x1.6a46p+15,
     {{
         {0x1.078f1fb1b5074p+9, 0x1.8b585b0edcb69p+9, 0x1.2f1a595a4be9p+6,
          0x1.6add8d2cad25fp+15}, // Merkur
         {0x1.9cba73aa725ep+7, 0x1.7d9ffcedd8211p+7, 0x1.1a24db56ad045p+7,
          0x1.6b6024db56adp+15},                                                            // Venus
         {0x1.fbd194821eb09p+6, 0x1.6a46p+15, 0x1.d84bbef59ea82p+3, 0x1.6a6384bbef59fp+15}, // Erd
         {0x1.0dfe9d4cd5993p+6, 0x1.611b9f974a435p+15, 0x1.569d34aa9eea2p+8,
          0x1.6cf33a69553ddp+15}, // Mars
         {0x1.567772d583a68p+3, 0x1.b603d659c2f65p+16, 0x1.42403875894cbp+10,
          0x1.745801c3ac4a6p+15}, // Jupiter
         {0x1.13eb0af55a099p+2, 0x1.97f4d6462af43p+16, 0x1.cee58372d1599p+12,
          0x1.a422b06e5a2b3p+15}, // Saturn
         {0x1.82d4f681d5098p+0, 0x1.f853caabc4e22p+15, 0x1.d4cff60a534d4p+13,
          0x1.df79fd8294d35p+15}, // Uranus
         {0x1.8a716b66287e1p-1, 0x1.0dd9907269d51p+16, 0x1.afcdf3d4d7662p+13,
          0x1.d6397cf535d98p+15}, // Neptun
     }}},
    {"leap-day birth, century target",
     {2000, 2, 29},
     {2100, 3, 1},
     0x1.1d5ap+15,
     {{
         {0x1.9f31d3db3fb24p+8, 0x1.3766afa2526d2p+9, 0x1.15b7ab3f62989p+6,
          0x1.1ddb6deacfd8ap+16}, // Merkur
         {0x1.4517e38fb22d6p+7, 0x1.2c981a553885fp+7, 0x1.91cabd9b0e01dp+6,
          0x1.1dfa72af66c38p+16},                                                           // Venus
         {0x1.8ffe3783755e4p+6, 0x1.1d5ap+15, 0x1.6c764abae4421p+8, 0x1.1f02764abae44p+16}, // Erd
         {0x1.a9552ea78be19p+5, 0x1.1621d4f431915p+15, 0x1.1d8d7a8f0a648p+9,
          0x1.1fd11af51e14dp+16}, // Mars
         {0x1.0dc0156fe2529p+3, 0x1.5902c62b3598dp+16, 0x1.34b18b75e6b6ap+11,
          0x1.273b8c5baf35bp+16}, // Jupiter
         {0x1.b2aa11cb0dc3dp+1, 0x1.4155a9287228dp+16, 0x1.960e02c241147p+12,
          0x1.36f6e02c24114p+16}, // Saturn
         {0x1.30b20bc0588dap+0, 0x1.8d3e3518043f8p+15, 0x1.843ffb0529a6ap+14,
          0x1.7ea5fec14a69ap+16}, // Uranus
         {0x1.36b0c8e90da07p-1, 0x1.a91ad0cdf1b2cp+15, 0x1.71bef9ea6bb31p+14,
          0x1.7a05be7a9aeccp+16}, // Neptun
     }}},
    {"one day",
     {1955, 7, 14},
     {1955, 7, 15},
     0x1p+0,
     {{
         {0x1.747cbe6ddb3d4p-7, 0x1.175ebced0ca7ap-6, 0x1.5bde986962155p+6,
          0x1.3e4fde9869621p+14}, // Merkur
         {0x1.23a764586762dp-8, 0x1.0dacba7ba71ebp-8, 0x1.bf645a1a63c5ep+7,
          0x1.4072c8b434c79p+14},                                                     // Venus
         {0x1.66d96da6fde5fp-9, 0x1p+0, 0x1.6c3e00bd6a2e4p+8, 0x1.42a4f802f5a8cp+14}, // Erd
         {0x1.7d95233b6d936p-10, 0x1.f30bdf6c8b34bp-1, 0x1.56fb824504eeep+9,
          0x1.47abdc1228277p+14}, // Mars
         {0x1.e401cde9e1d67p-13, 0x1.3585ccea97e9ep+1, 0x1.0ebba431377bfp+12,
          0x1.80a2e90c4ddfp+14}, // Jupiter
         {0x1.85f44d2a26938p-14, 0x1.204823bf37a1fp+1, 0x1.5013c05848229p+13,
          0x1.e4fde02c24114p+14}, // Saturn
         {0x1.115aac599a8b8p-15, 0x1.6461d5831a30cp+0, 0x1.df75fd8294d35p+14,
          0x1.8e34fec14a69ap+15}, // Uranus
         {0x1.16bb8c1ac4032p-16, 0x1.7d60c6510af6fp+0, 0x1.d6377cf535d99p+15,
          0x1.3a58be7a9aeccp+16}, // Neptun
     }}},
};

// Checks 8 pairs with 8 planets and 4 figures each, besides the age of each pair. The checks are
// EXPECT and not ASSERT, so one run lists all figures that moved, and the pattern of failures
// helps to tell a changed constant from lost precision.
TEST(ArithmeticBits, EveryFigureOfEveryPlanet) {
    for (const Pair& pair : Pairs) {
        // Failures inside the loop body carry this name; together with the stem traced further
        // down it tells which of the many equal-looking checks failed.
        SCOPED_TRACE(pair.Name);
        const SerialDate birth = MakeDate(pair.Birth.Year, pair.Birth.Month, pair.Birth.Day);
        const SerialDate target = MakeDate(pair.Target.Year, pair.Target.Month, pair.Target.Day);
        // The computed age, not the pinned one, is passed on. If the age check fails, the failures
        // after it may therefore be consequences of it.
        const double age = AgeDays(birth, target);
        EXPECT_EQ(Hex(age), Hex(pair.AgeDays));
        // An index rather than a range loop, because the table and the expected rows are walked in
        // step. Both arrays have eight entries.
        for (std::size_t i = 0; i < PlanetTable.size(); ++i) {
            const Planet& planet = PlanetTable[i];
            const Figures& expected = pair.Planets[i];
            SCOPED_TRACE(std::string(planet.Stem));
            EXPECT_EQ(Hex(PlanetYears(age, planet)), Hex(expected.PlanetYears));
            // Earth's rotation is 1.0, so its planet days must equal the age bit for bit:
            // 0x1.f72p+13 appears in both places in the first pair.
            EXPECT_EQ(Hex(PlanetDays(age, planet)), Hex(expected.PlanetDays));
            // Takes no target, only the age and the planet. If this check passes and the next one
            // fails, the difference arises when the target is added.
            EXPECT_EQ(Hex(AnniversarySpan(age, planet)), Hex(expected.Span));
            // When the birth itself is the anniversary, no fraction may creep in: for Saturn in
            // the second pair the span is exactly 11982 and the result exactly 40763.
            EXPECT_EQ(Hex(NextAnniversary(age, target, planet)), Hex(expected.NextAnniversary));
        }
    }
}

// Values within half a millisecond of a millisecond boundary, where x * 86400000 rounds to
// another whole number when the product is formed in double instead of extended precision.
TEST(ArithmeticBits, MillisecondRoundingInExtendedPrecision) {
    // Traced for the first value: it lies about half a millisecond below 1, so x * 86400000 is
    // some 3e-9 under 86399999.5. Doubles of that size are 2^-26 apart, about 1.5e-8, so a product
    // in double lands on 86399999.5 itself and rounds up to 86400000, a whole day. Extended
    // precision keeps it below the half and gives 86399999, or 23:59:59.999.
    const struct {
        double X;
        Ymd Date;
        int TimeOfDayMs;
    } cases[] = {
        // Just below midnight: in double the product would round up into the next day.
        {0x1.ffffffce4a2bcp-1, {1899, 12, 30}, 86399999},
        {0x1.8daebffffff9cp+18, {3014, 12, 11}, 86399999},
        {0x1.59537ffffffcep+19, {3836, 4, 26}, 86399999},
        {0x1.ebcf9ffffffcep+19, {4657, 9, 10}, 86399999},
        {0x1.3f25dffffffe7p+20, {5479, 1, 25}, 86399999},
        {0x1.8863effffffe7p+20, {6300, 6, 11}, 86399999},
        // Before day 0, where the day is cut toward zero.
        {-0x1.5260fffffffcep+19, {2, 8, 18}, 86399999},
        // Within a day: only the millisecond moves.
        {-0x1.5260fedcacb31p+19, {2, 8, 18}, 83327427},
        {-0x1.5260fe93d7e0ap+19, {2, 8, 18}, 82559285},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Hex(c.X));
        // The raw number goes in without MakeDate, since only a chosen bit pattern comes this
        // close to the half. For negative numbers the whole part names the day and the size of the
        // fraction the time after midnight: -692999.99999999 is the last millisecond of day
        // -692999, 18 August of year 2, and not the start of the day before.
        const CivilDate date = SplitDate(c.X);
        EXPECT_EQ(date.Year, c.Date.Year);
        EXPECT_EQ(date.Month, c.Date.Month);
        EXPECT_EQ(date.Day, c.Date.Day);
        // Date and time are checked on the same number because they have to agree on the rounding.
        // A carry taken by one and not by the other would move the moment by almost a day.
        EXPECT_EQ(TimeOfDayMs(c.X), c.TimeOfDayMs);
    }
}

} // namespace
} // namespace planets
