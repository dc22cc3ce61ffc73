// The long checks (make check-long): the calendar over every day of ten thousand years, every
// possible day difference for the number texts, and all 32 texts of the chart for every birth
// date from 1601 to 9999 against five targets and for two million random pairs, each compared
// with an all-double evaluation and with the exact model of check/exact_model.h. Any
// disagreement is printed and makes the exit status 1.
#include "check/exact_model.h"
#include "planets/age_arithmetic.h"
#include "planets/calendar.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"
#include "planets/number_text.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using planets::SerialDate;

// This pattern has to give the same dd.mm.yyyy form that the exact model prints, or the date lines
// would differ for each planet. It is set before main starts and only read by the threads.
const planets::LocaleDateSettings German = planets::DateSettingsFor(nullptr, "%d.%m.%Y");

// Disagreements are counted per kind; the first few of each kind are printed in full.
struct Findings {
    // Guards Printed and the output, so that lines of different threads do not mix. Count is
    // atomic and needs no lock.
    std::mutex Lock;
    std::array<std::atomic<long long>, 8> Count{};
    std::array<int, 8> Printed{};

    void Report(int kind, const std::string& what) {
        // Counted before the lock and whether or not it is printed, so the totals at the end
        // include the findings beyond the tenth of a kind.
        ++Count[static_cast<std::size_t>(kind)];
        const std::lock_guard guard(Lock);
        if (Printed[static_cast<std::size_t>(kind)]++ < 10) {
            std::printf("  FINDING: %s\n", what.c_str());
            std::fflush(stdout);
        }
    }
};

// The values index KindNames as well as Count and Printed. A new kind goes before KindCount and
// needs its name at the same position, otherwise the name is a null pointer; the two arrays in
// Findings have 8 places.
enum Kind {
    CalendarRoundTrip,
    NumberVsExact,
    NumberVsDouble,
    NumberVsExactDecimal,
    PairVsExact,
    PairVsDouble,
    KindCount
};

constexpr const char* KindNames[KindCount] = {
    "calendar round trip",
    "number text vs exact model",
    "number text vs all-double evaluation",
    "number text vs exact decimal of the double rounded to two decimals",
    "chart texts vs exact model",
    "chart texts vs all-double evaluation",
};

// Shared by the worker threads of the four checks; main reads the counts after the last of them
// has been joined.
Findings findings;

// The steady clock does not jump when the system time is set, so the durations stay right.
double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Runs body(i) for i in [first, last) on the given number of threads, in interleaved blocks.
template <typename Body> void Parallel(long long first, long long last, int threads, Body body) {
    std::atomic<long long> next{first};
    constexpr long long Block = 4096;
    std::vector<std::thread> pool;
    pool.reserve(static_cast<std::size_t>(threads));
    for (int t = 0; t < threads; ++t) {
        pool.emplace_back([&] {
            for (;;) {
                // fetch_add hands each block to one thread, so each i is run once, in no fixed
                // order. For 0 to 10000 the starts are 0, 4096 and 8192, the last block is cut at
                // 10000, and a thread that draws 12288 stops.
                const long long start = next.fetch_add(Block);
                if (start >= last) {
                    return;
                }
                const long long end = std::min(start + Block, last);
                for (long long i = start; i < end; ++i) {
                    body(i);
                }
            }
        });
    }
    // The threads hold references to next, last and body, so they must end before this function
    // returns. Joining also makes their results visible to the caller.
    for (std::thread& t : pool) {
        t.join();
    }
}

// A finding's text from its pieces, appended in place.
template <typename... Parts> std::string Joined(const Parts&... parts) {
    std::string text;
    (text += ... += parts);
    return text;
}

// Year first, to set the days named in a finding apart from the chart's own date texts. Days
// before 1 January 0001 make DateOfDay throw.
std::string Ymd(long long day) {
    const exact::Date d = exact::DateOfDay(day);
    char text[40];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

// --- the program's own evaluation, as the chart's blocks make their texts ---------------

struct Texts {
    std::array<std::array<std::string, 4>, 8> Lines;
};

Texts Program(SerialDate birth, SerialDate target) {
    Texts t;
    const double age = planets::AgeDays(birth, target);
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& p = planets::PlanetTable[i];
        // The anniversary is needed for Earth too: NextBirthday takes it as an argument, and only
        // the result of that call is shown.
        const SerialDate next = planets::NextAnniversary(age, target, p);
        t.Lines[i] = {
            planets::NumberText(planets::PlanetYears(age, p), 1, 2),
            planets::NumberText(planets::PlanetDays(age, p), 1, 2), "Jahrestag am ",
            planets::DateText(
                planets::IsEarth(p) ? planets::NextBirthday(birth, target, next) : next, German)};
    }
    return t;
}

// --- the same rules with every operation in double --------------------------------------

// Rounded to milliseconds in double, then cut to the day.
SerialDate DoubleDay(double x) {
    // Rounding first lifts a value just below a whole day: 1.9999999999 is 172799999.99 ms,
    // becomes 172800000 and counts as day 2. The integer division then drops the time of day.
    const auto ms = static_cast<long long>(std::nearbyint(x * 86400000.0));
    // Whole days, cut toward zero as the program cuts them.
    return static_cast<double>(ms / 86400000); // NOLINT(bugprone-integer-division)
}

// Uses the program's own table, NextBirthday, NumberText and DateText, so a difference from
// Program points to the arithmetic and not to the writing of the texts.
Texts AllDouble(SerialDate birth, SerialDate target) {
    constexpr double Sidereal = 365.25636042;
    constexpr double Tropical = 365.24219879;
    Texts t;
    const double age = target - birth;
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& p = planets::PlanetTable[i];
        // Divides from left to right, first by the orbit and then by the year length, in the order
        // the exact model uses. Regrouping could change the last bit.
        const double years = age / p.OrbitYears / Sidereal;
        const double days = age / p.RotationDays;
        const double q = age / p.OrbitYears / Tropical;
        // For a target before the birth, q and f are negative, and 1 - f lies between 1 and 2; the
        // next anniversary is then more than one orbit away from the target.
        const double f = q - std::trunc(q);
        const double d = (1 - f) * p.OrbitYears * Tropical;
        const double next = DoubleDay(target + d);
        // The birthday is chosen by whole days; in question here is the anniversary it is
        // chosen from, computed in double.
        const SerialDate shown =
            planets::IsEarth(p) ? planets::NextBirthday(birth, target, next) : next;
        t.Lines[i] = {planets::NumberText(years, 1, 2), planets::NumberText(days, 1, 2),
                      "Jahrestag am ", planets::DateText(shown, German)};
    }
    return t;
}

// Takes whole day numbers rather than doubles. The index i must mean the same planet in the
// model's own table as in planets::PlanetTable, since no names are compared.
Texts ExactModel(long long birth, long long target) {
    Texts t;
    for (int i = 0; i < 8; ++i) {
        exact::PlanetTexts e = exact::EvaluatePlanet(birth, target, i);
        t.Lines[static_cast<std::size_t>(i)] = {e.Years, e.Days, e.Caption, e.Date};
    }
    return t;
}

// kind selects both the counter and the wording of the finding, so it must fit the evaluation
// passed as other.
void Compare(const Texts& program, const Texts& other, int kind, long long birth,
             long long target) {
    for (std::size_t i = 0; i < 8; ++i) {
        for (std::size_t line = 0; line < 4; ++line) {
            // The texts must agree character by character, signs and commas included. The message
            // is built only on a difference, which keeps the normal case quick, and counts lines
            // from 1: years, days, caption, date.
            if (program.Lines[i][line] != other.Lines[i][line]) {
                findings.Report(kind, std::string(KindNames[kind]) + ": birth " + Ymd(birth) +
                                          ", target " + Ymd(target) + ", " +
                                          std::string(planets::PlanetTable[i].Stem) + " line " +
                                          std::to_string(line + 1) + ": program \"" +
                                          program.Lines[i][line] + "\", other \"" +
                                          other.Lines[i][line] + "\"");
            }
        }
    }
}

// Every pair is compared three ways; returns the number of texts compared per pair.
void CheckPair(long long birth, long long target, bool withExact) {
    // Day numbers from 1601 to 9999 run from -109205 to 2958465, far below 2^53, so the conversion
    // is exact.
    const auto b = static_cast<double>(birth);
    const auto t = static_cast<double>(target);
    // Evaluated once and used for both comparisons.
    const Texts program = Program(b, t);
    Compare(program, AllDouble(b, t), PairVsDouble, birth, target);
    if (withExact) {
        Compare(program, ExactModel(birth, target), PairVsExact, birth, target);
    }
}

struct Options {
    // hardware_concurrency may return 0 when the number is not known; at least one thread is
    // needed to do the work.
    int Threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    long long RandomPairs = 2000000;
    unsigned Seed = 20261215;
    long long BirthStep = 1; // every birth date; larger to sample
    long long AgeStep = 1;   // every day difference; larger to sample
};

// Uses the local date, so one of the five targets of the third check moves from day to day, and a
// finding there may not come back on another date.
long long TodayDayNumber() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return exact::DayOfDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

} // namespace

// The defaults in this text are typed in by hand and must be changed together with those in
// Options.
constexpr const char* Usage =
    "usage: long_check [--threads N] [--birth-step N] [--age-step N] [--random-pairs N] "
    "[--seed S]\n"
    "  --threads N       threads to run on (default: all cores)\n"
    "  --birth-step N    check every N-th birth date against the five targets (default 1)\n"
    "  --age-step N      check every N-th day difference for the number texts (default 1)\n"
    "  --random-pairs N  random pairs of picker dates (default 2000000)\n"
    "  --seed S          seed of the random pairs (default 20261215)\n";

int main(int argc, char** argv) {
    Options options;
    // Arguments are read as pairs of flag and value. Help is tested first because it is the one
    // flag that stands without a value.
    for (int i = 1; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
        if (i + 1 == argc) {
            std::fprintf(stderr, "%s needs a value\n%s", argv[i], Usage);
            return 2;
        }
        // atoll gives 0 for a text that is not a number. For the thread count and the two steps
        // this becomes 1, because a step of 0 would be a division by zero further down; for the
        // random pairs, 0 means that none are run.
        const long long value = std::atoll(argv[i + 1]);
        if (flag == "--threads") {
            options.Threads = static_cast<int>(std::max(1LL, value));
        } else if (flag == "--random-pairs") {
            options.RandomPairs = value;
        } else if (flag == "--birth-step") {
            options.BirthStep = std::max(1LL, value);
        } else if (flag == "--age-step") {
            options.AgeStep = std::max(1LL, value);
        } else if (flag == "--seed") {
            options.Seed = static_cast<unsigned>(value);
        } else {
            std::fprintf(stderr, "unknown option %s\n%s", argv[i], Usage);
            return 2;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    std::printf("long checks on %d threads\n", options.Threads);

    // 1. Calendar: every day from 0001-01-01 to 10001-12-31 both ways, against the model's
    //    own counting of the calendar.
    {
        const auto t0 = std::chrono::steady_clock::now();
        const long long first = exact::DayOfDate(1, 1, 1);
        const long long last = exact::DayOfDate(10001, 12, 31);
        // Parallel leaves out its upper end, so last + 1 brings in the final day. The days run
        // from -693593 to 2959196, 3652790 in all.
        Parallel(first, last + 1, options.Threads, [](long long n) {
            const auto x = static_cast<double>(n);
            const exact::Date e = exact::DateOfDay(n);
            const planets::CivilDate c = planets::SplitDate(x);
            bool ok = c.Year == e.Year && c.Month == e.Month && c.Day == e.Day;
            // The && chain stops at the first failure, so MakeDate is called only with a date on
            // which both calendars agree. Comparing with == is right here, as x is a whole number.
            ok = ok && planets::MakeDate(c.Year, c.Month, c.Day) == x;
            ok = ok && exact::DayOfDate(e.Year, e.Month, e.Day) == n;
            // The last representable moments of the day and the first of the next.
            const double late = std::nextafter(x + 1, x);
            const planets::CivilDate l = planets::SplitDate(late);
            const exact::Date le = exact::DateOfDay(exact::DayNumberOf(late));
            ok = ok && l.Year == le.Year && l.Month == le.Month && l.Day == le.Day;
            if (!ok) {
                findings.Report(CalendarRoundTrip,
                                "calendar: day " + std::to_string(n) + " (" + Ymd(n) + ")");
            }
        });
        std::printf("calendar round trip: %lld days (0001-01-01 .. 10001-12-31) in %.1f s\n",
                    last - first + 1, Seconds(t0));
        std::fflush(stdout);
    }

    const long long firstDay = exact::DayOfDate(1601, 1, 1);
    const long long lastDay = exact::DayOfDate(9999, 12, 31);

    // 2. Number texts for every possible day difference between two picker dates.
    {
        const auto t0 = std::chrono::steady_clock::now();
        const long long span = lastDay - firstDay;
        const long long step = options.AgeStep;
        // With step 1 the span of 3067670 days gives 6135341 differences, from -span through 0 to
        // span. With step 1000 there are 6136, and the last one, 3067330, still lies within the
        // span. Negative differences belong to targets before the birth.
        const long long ages = 2 * span / step + 1;
        Parallel(0, ages, options.Threads, [&](long long k) {
            const long long age = -span + k * step;
            for (int i = 0; i < 8; ++i) {
                const planets::Planet& p = planets::PlanetTable[static_cast<std::size_t>(i)];
                const auto a = static_cast<double>(age);
                // Kept as doubles because they are used twice: for the program's texts and,
                // further down, as input to the exact decimal.
                const double years = planets::PlanetYears(a, p);
                const double days = planets::PlanetDays(a, p);
                const std::string programYears = planets::NumberText(years, 1, 2);
                const std::string programDays = planets::NumberText(days, 1, 2);
                std::string exactYears;
                std::string exactDays;
                exact::NumberTexts(age, i, exactYears, exactDays);
                // Built once per planet, as the three possible findings below begin with the same
                // words.
                const std::string where =
                    Joined("day difference ", std::to_string(age), ", ", p.Stem, ": program ");
                if (programYears != exactYears || programDays != exactDays) {
                    findings.Report(NumberVsExact,
                                    Joined(where, programYears, " / ", programDays,
                                           ", exact model ", exactYears, " / ", exactDays));
                }
                const std::string doubleYears =
                    planets::NumberText(a / p.OrbitYears / 365.25636042, 1, 2);
                const std::string doubleDays = planets::NumberText(a / p.RotationDays, 1, 2);
                if (programYears != doubleYears || programDays != doubleDays) {
                    findings.Report(NumberVsDouble,
                                    Joined(where, programYears, " / ", programDays, ", all-double ",
                                           doubleYears, " / ", doubleDays));
                }
                // Starts from the doubles the program itself computed, so this comparison tests
                // the writing of the number alone. The comparison with the exact model covers the
                // arithmetic as well.
                const std::string decimalYears = exact::ExactTwoDecimals(years);
                const std::string decimalDays = exact::ExactTwoDecimals(days);
                if (programYears != decimalYears || programDays != decimalDays) {
                    findings.Report(NumberVsExactDecimal,
                                    Joined(where, programYears, " / ", programDays,
                                           ", exact decimal ", decimalYears, " / ", decimalDays));
                }
            }
        });
        std::printf("number texts: %lld day differences (-%lld .. %lld, step %lld) x 8 planets x "
                    "2 texts = %lld texts, each against the exact model, the all-double "
                    "evaluation and the exact decimal, in %.1f s\n",
                    ages, span, span, step, ages * 16, Seconds(t0));
        std::fflush(stdout);
    }

    // 3. All 32 texts for every birth date against five targets.
    {
        const auto t0 = std::chrono::steady_clock::now();
        // Read once before the threads start, so a run that passes midnight keeps one target for
        // all birth dates.
        const long long today = TodayDayNumber();
        // The summary line below names four of these dates as fixed text, so a changed target has
        // to be changed there too. Most births lie after the early targets, which brings in
        // negative ages.
        const std::array<long long, 5> targets = {firstDay, 0, today, exact::DayOfDate(5000, 6, 30),
                                                  lastDay};
        // The division drops an incomplete last step, so the last birth does not pass lastDay.
        // With step 1 there are 3067671 births and 15338355 pairs.
        const long long births = (lastDay - firstDay) / options.BirthStep + 1;
        Parallel(0, births, options.Threads, [&](long long k) {
            const long long birth = firstDay + k * options.BirthStep;
            for (const long long target : targets) {
                CheckPair(birth, target, true);
            }
        });
        std::printf("birth dates x targets: %lld birth dates (1601-01-01 .. 9999-12-31, step "
                    "%lld) x 5 targets (1601-01-01, 1899-12-30, %s (today), 5000-06-30, "
                    "9999-12-31) = %lld pairs, %lld texts, each against the exact model and the "
                    "all-double evaluation, in %.1f s\n",
                    births, options.BirthStep, Ymd(today).c_str(), births * 5, births * 5 * 32,
                    Seconds(t0));
        std::fflush(stdout);
    }

    // 4. Random pairs, reproducible from the seed.
    {
        const auto t0 = std::chrono::steady_clock::now();
        const unsigned seed = options.Seed;
        Parallel(0, options.RandomPairs, options.Threads, [&](long long k) {
            // Each pair has its own generator, seeded from its index k, so pair k is the same
            // whatever the number of threads and whichever thread runs it. One generator per
            // thread would make the pairs depend on the scheduling. The product is unsigned and
            // wraps around without harm.
            std::mt19937_64 random(seed ^ static_cast<std::uint64_t>(k) * 0x9E3779B97F4A7C15ULL);
            // Both ends are included. The standard does not fix how the distribution turns random
            // bits into numbers, so another standard library may give other pairs for the same
            // seed.
            std::uniform_int_distribution<long long> day(firstDay, lastDay);
            // birth has to be drawn before target: swapping the two lines would exchange them in
            // each pair of a known seed.
            const long long birth = day(random);
            const long long target = day(random);
            CheckPair(birth, target, true);
        });
        std::printf("random pairs: %lld pairs (seed %u), %lld texts, each against the exact "
                    "model and the all-double evaluation, in %.1f s\n",
                    options.RandomPairs, seed, options.RandomPairs * 32, Seconds(t0));
    }

    long long total = 0;
    for (int k = 0; k < KindCount; ++k) {
        // The threads have been joined by now, so the counts are final.
        const long long n = findings.Count[static_cast<std::size_t>(k)];
        total += n;
        std::printf("disagreements, %s: %lld\n", KindNames[k], n);
    }
    std::printf("total time %.1f s\n", Seconds(start));
    // 1 stands for at least one disagreement, while wrong arguments give 2, so a calling script
    // can tell the two apart.
    return total == 0 ? 0 : 1;
}
