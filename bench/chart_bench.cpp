// One complete drawing of the chart, as every date change and every paint request runs it.
#include "assets/resource_paths.h"
#include "chart/chart.h"
#include "chart/tests/window_chart.h"

#include "planets/calendar.h"
#include "planets/locale_settings.h"

#include "app/dateentry/date_picker.h"
#include "app/shell/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

namespace {

void BM_ComposeChart(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, "%d.%m.%Y");
    const chart::ChartInputs in = chart_test::WindowChart(
        planets::MakeDate(1980, 5, 3), planets::MakeDate(2024, 6, 1), sheet, settings);
    for (auto _ : state) {
        QImage image = chart_test::ChartImage(in);
        benchmark::DoNotOptimize(image);
    }
}

// Working out one result without painting it: every text of the chart and where it stands, as
// each change of a date runs it before the chart is painted.
void BM_LayOutChart(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, "%d.%m.%Y");
    const planets::SerialDate firstBirth = planets::MakeDate(1950, 1, 1);
    chart::ChartInputs in =
        chart_test::WindowChart(firstBirth, planets::MakeDate(2024, 6, 1), sheet, settings);
    int day = 0;
    for (auto _ : state) {
        in.Birth = firstBirth + day++ % 20000;
        chart::ChartText text = chart::LayOutChart(in);
        benchmark::DoNotOptimize(text);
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

// The whole drawing at the window's size, the birth date a different day in every iteration so
// that each chart has texts of its own, as a user stepping through dates sees them.
void BM_Compose(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, "%d.%m.%Y");
    const planets::SerialDate firstBirth = planets::MakeDate(1950, 1, 1);
    chart::ChartInputs in =
        chart_test::WindowChart(firstBirth, planets::MakeDate(2024, 6, 1), sheet, settings);
    int day = 0;
    for (auto _ : state) {
        in.Birth = firstBirth + (day++ % 20000);
        QImage image = chart_test::ChartImage(in);
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What no drawing of the chart can go below: the fresh white image and the eight tile copies,
// made the way ComposeChart makes them, without a single letter.
void BM_Floor(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    constexpr int Width = 956, Height = 595, Tile = 117;
    for (auto _ : state) {
        QImage image(Width, Height, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            for (int tile = 0; tile < 8; ++tile) {
                const int x = Width / 8 * (2 * (tile % 4) + 1);
                const int top = (tile < 4 ? 2 : 9) * (Height / 15) - 30;
                painter.drawImage(QPoint(x - 60, top), sheet, QRect(Tile * tile, 0, Tile, Tile));
            }
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A key on the birth-date picker until the new chart is in the window's backing store: the
// picker's key handling, its change signal, the synchronous repaint, the drawing and its copy
// onto the window. Up and Down alternate so that every key changes the date. After the timing
// the backing store is compared with the chart composed for the picker's date.
void BM_KeyToScreen(benchmark::State& state) {
    app::MainWindow form;
    form.show();
    QApplication::setActiveWindow(&form);
    auto* birthEdit = form.findChild<app::DatePicker*>(QStringLiteral("birthDateEdit"));
    auto* targetEdit = form.findChild<app::DatePicker*>(QStringLiteral("targetDateEdit"));
    QWidget* chartView = form.findChild<QWidget*>(QStringLiteral("chartView"));
    if (birthEdit == nullptr || targetEdit == nullptr || chartView == nullptr) {
        state.SkipWithError("window without its pickers or its chart view");
        return;
    }
    birthEdit->setFocus();
    QApplication::processEvents();
    const QDate firstDate = birthEdit->date();
    bool up = true;
    for (auto _ : state) {
        const int key = up ? Qt::Key_Up : Qt::Key_Down;
        up = !up;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(birthEdit, &press);
        QApplication::sendEvent(birthEdit, &release);
    }
    // An even count of keys ends on the first date, an odd one a step away from it.
    if (birthEdit->date() == firstDate && state.iterations() % 2 == 1) {
        state.SkipWithError("the keys did not change the birth date");
        return;
    }
    // What the screen shows of the window, that is what the last key's drawing flushed.
    const QImage shown = QGuiApplication::primaryScreen()
                             ->grabWindow(form.winId())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QPoint origin = chartView->mapTo(&form, QPoint(0, 0));
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const planets::LocaleDateSettings settings =
        chart::FitDateSettings(planets::ReadLocaleDateSettings(), chart::DateLineWidthLimit(956),
                               QGuiApplication::primaryScreen()->logicalDotsPerInchY());
    const QDate birth = birthEdit->date(), target = targetEdit->date();
    chart::ChartInputs in(planets::MakeDate(birth.year(), birth.month(), birth.day()),
                          planets::MakeDate(target.year(), target.month(), target.day()),
                          chartView->size(), sheet, settings);
    in.PixelsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    const QImage expected = chart_test::ChartImage(in);
    if (shown.copy(QRect(origin, expected.size())) != expected) {
        state.SkipWithError("the backing store does not hold the chart of the last date");
    }
}

} // namespace

BENCHMARK(BM_Compose)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyToScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComposeChart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayOutChart)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, de_DE, "de_DE.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, en_PH, "en_PH.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, th_TH, "th_TH.UTF-8")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ReadAndFitLocale, ja_JP_eucJP, "ja_JP.eucJP")->Unit(benchmark::kMicrosecond);

// The same drawing for a screen of higher density, argument: pixel ratio in tenths.
void BM_ComposeChartAtRatio(benchmark::State& state) {
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const QImage sheet2x{QLatin1String(assets::PlanetSheet2xPath)};
    const planets::LocaleDateSettings settings = planets::DateSettingsFor(nullptr, "%d.%m.%Y");
    chart::ChartInputs in = chart_test::WindowChart(planets::MakeDate(1980, 5, 3),
                                                    planets::MakeDate(2024, 6, 1), sheet, settings);
    in.Sheet2x = &sheet2x;
    in.DevicePixelRatio = static_cast<double>(state.range(0)) / 10.0;
    for (auto _ : state) {
        QImage image = chart_test::ChartImage(in);
        benchmark::DoNotOptimize(image);
    }
}

BENCHMARK(BM_ComposeChartAtRatio)->Arg(15)->Arg(20)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    // Text drawing needs a font database; the offscreen platform gives one without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
