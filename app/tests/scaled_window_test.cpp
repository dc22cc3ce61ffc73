#include "app/shell/scaled_window.h"

#include "app/dateentry/date_picker.h"
#include "app/shell/main_window.h"
#include "app/tests/german_dates.h"
#include "chart/chart.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace app {

namespace {

// The program's window, with German dates, inside a view at the factor an 800 x 600 screen under
// Fluxbox asks for.
class ScaledWindowTest : public ::testing::Test {
protected:
    static constexpr double Scale = 0.82;

    void SetUp() override {
        form_ = std::make_unique<MainWindow>(chart::LayOutChart, [] { return GermanDates(); });
        view_ = std::make_unique<ScaledWindow>(*form_, Scale);
        mc1_ = form_->findChild<DatePicker*>(QStringLiteral("birthDateEdit"));
        mc2_ = form_->findChild<DatePicker*>(QStringLiteral("targetDateEdit"));
        ASSERT_NE(mc1_, nullptr);
        ASSERT_NE(mc2_, nullptr);
        view_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view_.get()));
        QApplication::setActiveWindow(view_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view_.get()));
        QApplication::processEvents();
    }

    void TearDown() override {
        view_.reset();
        form_.reset();
    }

    std::unique_ptr<MainWindow> form_;
    std::unique_ptr<ScaledWindow> view_;
    DatePicker* mc1_ = nullptr;
    DatePicker* mc2_ = nullptr;
};

TEST_F(ScaledWindowTest, ShowsTheWholeWindowAsAWindowOfTheScaledSize) {
    // 956 x 649 at 0.82: 783.92 x 532.18.
    EXPECT_EQ(view_->size(), QSize(784, 532));
    EXPECT_EQ(view_->windowTitle(), form_->windowTitle());
    EXPECT_EQ(view_->windowFlags(), form_->windowFlags());
    // The window placed itself on the screen when it was embedded; in the scene it is at the
    // origin.
    ASSERT_NE(form_->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(form_->graphicsProxyWidget()->pos(), QPointF(0, 0));
    EXPECT_EQ(form_->pos(), QPoint(0, 0));
    EXPECT_EQ(view_->mapFromScene(QPointF(956, 649)), QPoint(784, 532));
}

// Fitted again once the frame is known: the whole window at the new factor, keys still going in.
TEST_F(ScaledWindowTest, TakesAnotherScaleAsAWhole) {
    view_->setScale(0.54);
    // 956 x 649 at 0.54: 516.24 x 350.46.
    EXPECT_EQ(view_->size(), QSize(516, 350));
    EXPECT_EQ(view_->minimumSize(), view_->maximumSize());
    EXPECT_EQ(view_->mapFromScene(QPointF(956, 649)), QPoint(516, 350));
    QTest::keyClicks(view_.get(), "03051980");
    EXPECT_EQ(mc1_->date(), QDate(1980, 5, 3));
}

TEST_F(ScaledWindowTest, KeysReachTheBirthDateFirstAndTabGoesOn) {
    EXPECT_TRUE(mc1_->hasFocus());
    ASSERT_EQ(QApplication::focusWidget(), view_.get());
    QTest::keyClicks(view_.get(), "03051980");
    EXPECT_EQ(mc1_->date(), QDate(1980, 5, 3));
    QTest::keyClick(view_.get(), Qt::Key_Tab);
    EXPECT_TRUE(mc2_->hasFocus());
    EXPECT_FALSE(mc1_->hasFocus());
}

// The order of the window's own: birth date, target date, chart, and round again both ways.
TEST_F(ScaledWindowTest, TabComesRoundInsideTheWindowBothWays) {
    auto* chart = form_->findChild<QWidget*>(QStringLiteral("chartView"));
    ASSERT_NE(chart, nullptr);
    const struct {
        Qt::Key Key;
        QWidget* Focus;
    } steps[] = {
        {Qt::Key_Backtab, chart}, {Qt::Key_Backtab, mc2_}, {Qt::Key_Backtab, mc1_},
        {Qt::Key_Tab, mc2_},      {Qt::Key_Tab, chart},    {Qt::Key_Tab, mc1_},
    };
    ASSERT_EQ(form_->focusWidget(), mc1_);
    for (const auto& step : steps) {
        QTest::keyClick(view_.get(), step.Key,
                        step.Key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
        EXPECT_EQ(form_->focusWidget(), step.Focus);
        EXPECT_TRUE(step.Focus->hasFocus());
    }
}

// The calendar opens as an item of its own in the scene; once it closes, by Escape or by a date
// chosen with Enter, the keys go to the picker that opened it again, and Tab goes on from there.
TEST_F(ScaledWindowTest, FocusStaysWithThePickerAfterTheCalendarCloses) {
    auto* chart = form_->findChild<QWidget*>(QStringLiteral("chartView"));
    ASSERT_NE(chart, nullptr);
    for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(closing == Qt::Key_Escape ? "Escape" : "Enter");
        mc1_->setDate(QDate(2011, 8, 8));
        mc1_->setFocus();
        ASSERT_TRUE(mc1_->hasFocus());
        QTest::keyClick(view_.get(), Qt::Key_F4);
        const QWidget* calendar = mc1_->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }))
            << "F4 opens the calendar";
        // Inside the scene the calendar is an item of its own, and the view hands it the keys.
        QTest::keyClick(view_.get(), closing);
        ASSERT_TRUE(QTest::qWaitFor([calendar] { return !calendar->isVisible(); }));
        QApplication::processEvents();
        EXPECT_NE(view_->scene()->focusItem(), nullptr);
        EXPECT_TRUE(mc1_->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), view_.get());
        // Up steps the day in dd.MM.yyyy, whose first field has the cursor.
        QTest::keyClick(view_.get(), Qt::Key_Up);
        EXPECT_EQ(mc1_->date(), QDate(2011, 8, 9));
        QTest::keyClick(view_.get(), Qt::Key_Tab);
        EXPECT_TRUE(mc2_->hasFocus());
        QTest::keyClick(view_.get(), Qt::Key_Tab);
        EXPECT_TRUE(chart->hasFocus());
    }
}

TEST_F(ScaledWindowTest, HandsTheWindowBackHiddenWhenItGoes) {
    view_.reset();
    EXPECT_EQ(form_->graphicsProxyWidget(), nullptr);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(mc1_->date(), QDate(2011, 8, 8));
}

} // namespace

} // namespace app
