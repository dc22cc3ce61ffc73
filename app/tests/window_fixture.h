#pragma once

#include "app/chartview/chart_view.h"
#include "app/common/date_conversion.h"
#include "app/dateentry/date_picker.h"
#include "app/shell/main_window.h"
#include "app/tests/event_queue.h"
#include "app/tests/german_dates.h"
#include "assets/resource_paths.h"
#include "chart/tests/window_chart.h"
#include "planets/date_format.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace app {

// An error box as a test found it, before closing it.
struct SeenBox {
    QString Title;
    QString Text;
    QMessageBox::Icon Icon;
    int ButtonCount;
    bool HasOk;
    QFont Font;
};

// What one composition was asked for.
struct Composition {
    planets::SerialDate Birth;
    planets::SerialDate Target;
    QSize Size;
    std::string Pattern;
    planets::LocaleDateSettings Settings;
};

// The window on the offscreen platform for the widget tests: its date settings from settings_,
// every composition recorded and, where fail_ is set, handed to fail_ first, which may throw.
// Every error box that opens is recorded and closed with its OK button as soon as an event loop
// runs, including one nested inside an event, so a box opened at the wrong moment shows up in the
// record instead of blocking the test.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { MakeWindow(); }

    void TearDown() override {
        boxCloser_.disconnect();
        boxCloser_.stop();
        boxes_.clear();
        form_.reset();
        QApplication::processEvents();
    }

    void MakeWindow() {
        form_ = std::make_unique<MainWindow>(
            [this](const chart::ChartInputs& in) {
                ++drawings_;
                if (recordCompositions_) {
                    compositions_.push_back({in.Birth, in.Target, QSize(in.Width, in.Height),
                                             planets::FormatOf(in.DateSettings.Pieces),
                                             in.DateSettings});
                }
                if (fail_) {
                    fail_(in);
                }
                return chart::LayOutChart(in);
            },
            [this] { return settings_; });
        birthEdit_ = form_->findChild<DatePicker*>(QStringLiteral("birthDateEdit"));
        targetEdit_ = form_->findChild<DatePicker*>(QStringLiteral("targetDateEdit"));
        chartView_ = form_->findChild<QWidget*>(QStringLiteral("chartView"));
        ASSERT_NE(birthEdit_, nullptr);
        ASSERT_NE(targetEdit_, nullptr);
        ASSERT_NE(chartView_, nullptr);
        QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            boxes_.push_back({box->windowTitle(), box->text(), box->icon(),
                              static_cast<int>(box->buttons().size()),
                              box->button(QMessageBox::Ok) != nullptr, box->font()});
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->reject();
            }
        });
        boxCloser_.start(10);
    }

    void ShowActive() { ShowActive(*form_); }

    // Shows window, the program's window or a window that holds it, as the active one.
    static void ShowActive(QWidget& window) {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QApplication::processEvents();
    }

    // The chart area as it is on the screen now; no events are processed.
    QImage ChartOnScreen() const {
        const QPoint origin = chartView_->mapTo(form_.get(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(form_->winId(), origin.x(), origin.y(), chartView_->width(),
                         chartView_->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage ExpectedChart(QDate birth, QDate target) const {
        return ExpectedChart(birth, target, settings_);
    }

    // The chart for the two dates written with settings, such as those the window drew with;
    // with text, the lines drawn are handed out too.
    static QImage ExpectedChart(QDate birth, QDate target,
                                const planets::LocaleDateSettings& settings,
                                chart::ChartText* text = nullptr) {
        static const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
        chart::ChartInputs in = chart_test::WindowChart(dateTimeFromDate(birth),
                                                        dateTimeFromDate(target), sheet, settings);
        in.PixelsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        in.Text = text;
        return chart_test::ChartImage(in);
    }

    // The boxes seen so far and those that the events already queued open.
    std::vector<SeenBox> SettledBoxes() {
        EXPECT_TRUE(SettleEvents());
        return std::exchange(boxes_, {});
    }

    planets::LocaleDateSettings settings_ = GermanDates();
    std::function<void(const chart::ChartInputs&)> fail_;
    std::vector<Composition> compositions_;
    // Off where the record itself would be what grows.
    bool recordCompositions_ = true;
    long long drawings_ = 0;
    QTimer boxCloser_;
    std::vector<SeenBox> boxes_;
    std::unique_ptr<MainWindow> form_;
    DatePicker* birthEdit_ = nullptr;
    DatePicker* targetEdit_ = nullptr;
    QWidget* chartView_ = nullptr;
};

} // namespace app
