// The window under long use and under failure: thousands of redraws from real key events must
// not make the process grow, and a drawing that runs out of memory must leave the last good
// chart, report once, and not stop the next date change from drawing.
#include "app/date_conversion.h"
#include "app/main_window.h"
#include "app/tests/event_queue.h"
#include "app/tests/german_dates.h"
#include "assets/resource_paths.h"
#include "chart/tests/window_chart.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateEdit>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <new>
#include <unistd.h>
#include <vector>

namespace app {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// Resident set size of this process in bytes.
long long ResidentBytes() {
    long long pages = 0;
    long long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lld %lld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * sysconf(_SC_PAGESIZE);
}

class SoakAndFaults : public ::testing::Test {
protected:
    void SetUp() override {
        form_ = std::make_unique<MainWindow>(
            [this](QPainter& painter, const chart::ChartInputs& in) {
                ++drawings_;
                if (memoryRunsOut_ && in.Birth == failingBirth_) {
                    // What a drawing meets when memory runs out in the middle of it.
                    throw std::bad_alloc();
                }
                chart::ComposeChart(painter, in);
            },
            [] { return GermanDates(); });
        birthEdit_ = form_->findChild<QDateEdit*>(QStringLiteral("birthDateEdit"));
        chartView_ = form_->findChild<QWidget*>(QStringLiteral("chartView"));
        ASSERT_NE(birthEdit_, nullptr);
        ASSERT_NE(chartView_, nullptr);
        QObject::connect(&boxCloser_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            boxTexts_.push_back(box->text());
            box->button(QMessageBox::Ok)->click();
        });
        boxCloser_.start(10);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QApplication::processEvents();
    }

    void TearDown() override {
        boxCloser_.stop();
        form_.reset();
        QApplication::processEvents();
    }

    QImage ChartOnScreen() const {
        const QPoint origin = chartView_->mapTo(form_.get(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(form_->winId(), origin.x(), origin.y(), chartView_->width(),
                         chartView_->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    QImage ExpectedChart(QDate birth) const {
        static const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
        const planets::LocaleDateSettings settings = GermanDates();
        chart::ChartInputs in = chart_test::WindowChart(
            DateTimeFromDate(birth), DateTimeFromDate(QDate::currentDate()), sheet, settings);
        in.PixelsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        return chart_test::ChartImage(in);
    }

    std::unique_ptr<MainWindow> form_;
    QDateEdit* birthEdit_ = nullptr;
    QWidget* chartView_ = nullptr;
    QTimer boxCloser_;
    std::vector<QString> boxTexts_;
    long long drawings_ = 0;
    bool memoryRunsOut_ = false;
    planets::SerialDate failingBirth_ = 0;
};

// This is a check of memory, not of time: the redraws may take as long as they take.
TEST_F(SoakAndFaults, TenThousandRedrawsFromKeysDoNotGrowTheProcess) {
    if (AddressSanitizer) {
        GTEST_SKIP() << "AddressSanitizer keeps freed memory in quarantine, so the resident "
                        "size says nothing here; LeakSanitizer checks for leaks instead";
    }
    constexpr int Redraws = 10000;
    // In the year field every step is a new date: 5000 years up, then 5000 down.
    QTest::keyClick(birthEdit_, Qt::Key_End);
    const long long before = drawings_;
    long long residentAfterFirst100 = 0;
    for (int i = 0; i < Redraws; ++i) {
        QTest::keyClick(birthEdit_, i < Redraws / 2 ? Qt::Key_Up : Qt::Key_Down);
        if (i == 99) {
            residentAfterFirst100 = ResidentBytes();
        }
    }
    const long long residentAfterAll = ResidentBytes();
    std::printf("resident after 100 redraws: %lld bytes, after %d: %lld bytes\n",
                residentAfterFirst100, Redraws, residentAfterAll);
    EXPECT_EQ(drawings_ - before, Redraws);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    ASSERT_GT(residentAfterFirst100, 0);
    EXPECT_LE(residentAfterAll - residentAfterFirst100, 1 << 20)
        << "after 100 redraws " << residentAfterFirst100 << " bytes, after " << Redraws << " "
        << residentAfterAll;
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 8)));
}

TEST_F(SoakAndFaults, MemoryRunningOutLeavesTheLastChartAndReportsOnce) {
    const QImage before = ChartOnScreen();
    ASSERT_TRUE(before == ExpectedChart(QDate(2011, 8, 8)));
    memoryRunsOut_ = true;
    failingBirth_ = DateTimeFromDate(QDate(2011, 8, 3));

    QTest::keyClicks(birthEdit_, "03");
    ASSERT_EQ(birthEdit_->date(), QDate(2011, 8, 3));
    EXPECT_TRUE(ChartOnScreen() == before);
    // Paint requests with the same dates, as an uncovered window gets them, add no box.
    chartView_->repaint();
    chartView_->update();
    ASSERT_TRUE(SettleEvents());
    ASSERT_EQ(boxTexts_.size(), 1u);
    EXPECT_EQ(boxTexts_[0], QStringLiteral("Zu wenig Arbeitsspeicher."));
    EXPECT_TRUE(ChartOnScreen() == before);

    // The next date change draws again.
    QTest::keyClick(birthEdit_, Qt::Key_Home);
    QTest::keyClick(birthEdit_, Qt::Key_Up);
    ASSERT_EQ(birthEdit_->date(), QDate(2011, 8, 4));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 4)));
    ASSERT_TRUE(SettleEvents());
    EXPECT_EQ(boxTexts_.size(), 1u);
}

} // namespace
} // namespace app
