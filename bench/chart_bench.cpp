// One complete drawing of the chart, as every date change and every paint request runs it.
#include "assets/resource_paths.h"
#include "chart/chart.h"
#include "chart/tests/window_chart.h"

#include "planets/calendar.h"
#include "planets/locale_settings.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ComposeChart(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings{"dd.mm.yyyy", "."};
    const chart::ChartInputs in = chart_test::WindowChart(
        planets::MakeDate(1980, 5, 3), planets::MakeDate(2024, 6, 1), sheet, settings);
    for (auto _ : state) {
        QImage image = chart::ComposeChart(in);
        benchmark::DoNotOptimize(image);
    }
}

// What start-up and every change of the locale cost: reading the locale's date settings and
// measuring the widest date line of the range in its one to three forms.
void BM_ReadAndFitLocale(benchmark::State& state, const char* name) {
    const auto queries = planets::GlibcLocaleQueries(name);
    if (!queries) {
        state.SkipWithError("locale not installed");
        return;
    }
    for (auto _ : state) {
        planets::LocaleDateSettings settings = chart::FitDateSettings(
            planets::ReadLocaleDateSettingsFrom(queries), chart::DateLineWidthLimit(956), 96);
        benchmark::DoNotOptimize(settings);
    }
}

} // namespace

BENCHMARK(BM_ComposeChart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, de_DE, "de_DE.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, en_PH, "en_PH.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, th_TH, "th_TH.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, ja_JP_eucJP, "ja_JP.eucJP")->Unit(benchmark::kMicrosecond);

// The same drawing for a screen of higher density, argument: pixel ratio in tenths.
void BM_ComposeChartAtRatio(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const QImage sheet2x{QLatin1String(assets::PlanetSheet2xPath)};
    const planets::LocaleDateSettings settings{"dd.mm.yyyy", "."};
    chart::ChartInputs in = chart_test::WindowChart(planets::MakeDate(1980, 5, 3),
                                                    planets::MakeDate(2024, 6, 1), sheet, settings);
    in.Sheet2x = &sheet2x;
    in.DevicePixelRatio = static_cast<double>(state.range(0)) / 10.0;
    for (auto _ : state) {
        QImage image = chart::ComposeChart(in);
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(BM_ComposeChartAtRatio)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Text drawing needs a font database; the offscreen platform gives one without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
