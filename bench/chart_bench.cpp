// One complete drawing of the chart, as every date change and every paint request runs it.
#include "assets/resource_paths.h"
#include "chart/chart.h"

#include "planets/calendar.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_ComposeChart(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings{"dd.mm.yyyy", "."};
    chart::ChartInputs in;
    in.Birth = planets::MakeDate(1980, 5, 3);
    in.Target = planets::MakeDate(2024, 6, 1);
    in.Sheet = &sheet;
    in.DateSettings = &settings;
    for (auto _ : state) {
        QImage image = chart::ComposeChart(in);
        benchmark::DoNotOptimize(image);
    }
}

} // namespace

BENCHMARK(BM_ComposeChart)->Unit(benchmark::kMicrosecond);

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
