// The 32 texts of one chart: what every date change computes before anything is drawn.
#include "planets/age_arithmetic.h"
#include "planets/date_text.h"
#include "planets/locale_settings.h"
#include "planets/number_text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace planets;

// Times one date change per iteration. For each planet it writes the number of years, the number
// of days, the caption and the date as fresh strings, so their allocations count too.
void ChartTexts(benchmark::State& state, SerialDate birth, SerialDate target) {
    // Built once before the loop, so the measured time holds no lookup of the date settings.
    const LocaleDateSettings settings = DateSettingsFor(nullptr, "%d.%m.%Y");
    for (auto _ : state) {
        const double age = AgeDays(birth, target);
        for (const Planet& p : PlanetTable) {
            std::string years = NumberText(PlanetYears(age, p), 1, 2);
            std::string days = NumberText(PlanetDays(age, p), 1, 2);
            // Needed for Earth as well: NextBirthday takes this anniversary to choose the birthday
            // nearest to it.
            const SerialDate next = NextAnniversary(age, target, p);
            std::string caption = "Jahrestag am ";
            std::string date =
                DateText(IsEarth(p) ? NextBirthday(birth, target, next) : next, settings);
            // Without these sinks the compiler could drop strings that nothing reads, and the work
            // of writing them.
            benchmark::DoNotOptimize(years);
            benchmark::DoNotOptimize(days);
            benchmark::DoNotOptimize(caption);
            benchmark::DoNotOptimize(date);
        }
    }
}

void BM_ChartTexts_Layout(benchmark::State& state) {
    ChartTexts(state, MakeDate(2011, 8, 8), MakeDate(2026, 12, 15));
}
// The two dates are 16100 days apart, about 44.08 Earth years.
void BM_ChartTexts_WorkedExample(benchmark::State& state) {
    ChartTexts(state, MakeDate(1980, 5, 3), MakeDate(2024, 6, 1));
}
// The target lies 11982 days before the birth, so this run covers negative ages.
void BM_ChartTexts_TargetBeforeBirth(benchmark::State& state) {
    ChartTexts(state, MakeDate(2011, 8, 8), MakeDate(1978, 10, 18));
}

// The parts on their own, to see where the time of one chart goes.
void BM_NumberText(benchmark::State& state) {
    double x = 129.8044512487;
    for (auto _ : state) {
        std::string text = NumberText(x, 1, 2);
        benchmark::DoNotOptimize(text);
    }
}
void BM_DateText(benchmark::State& state) {
    const LocaleDateSettings settings = DateSettingsFor(nullptr, "%d.%m.%Y");
    for (auto _ : state) {
        // The serial date carries a fraction of a day, though the format asks only for day, month
        // and year.
        std::string text = DateText(41031.750361, settings);
        benchmark::DoNotOptimize(text);
    }
}
// Uses the dates of BM_ChartTexts_WorkedExample, so the two times compare directly; NextBirthday
// and all text writing are left out here.
void BM_Arithmetic(benchmark::State& state) {
    const SerialDate birth = MakeDate(1980, 5, 3);
    const SerialDate target = MakeDate(2024, 6, 1);
    for (auto _ : state) {
        const double age = AgeDays(birth, target);
        for (const Planet& p : PlanetTable) {
            benchmark::DoNotOptimize(PlanetYears(age, p));
            benchmark::DoNotOptimize(PlanetDays(age, p));
            benchmark::DoNotOptimize(NextAnniversary(age, target, p));
        }
    }
}

} // namespace

BENCHMARK(BM_NumberText);
BENCHMARK(BM_DateText);
BENCHMARK(BM_Arithmetic);
BENCHMARK(BM_ChartTexts_Layout);
BENCHMARK(BM_ChartTexts_WorkedExample);
BENCHMARK(BM_ChartTexts_TargetBeforeBirth);
// Supplies main, which runs the benchmarks registered above and accepts the library's flags, such
// as --benchmark_filter.
BENCHMARK_MAIN();
