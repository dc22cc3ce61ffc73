#include "app/shell/scaled_window.h"

#include "app/tests/window_fixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace app {

namespace {

// The program's window of the shared fixture, with German dates, inside a view at the factor an
// 800 x 600 screen under Fluxbox asks for.
class ScaledWindowTest : public WindowFixture {
protected:
    static constexpr double Scale = 0.82;

    void SetUp() override {
        WindowFixture::SetUp();
        view_ = std::make_unique<ScaledWindow>(*form_, Scale);
        ShowActive(*view_);
    }

    void TearDown() override {
        view_.reset();
        WindowFixture::TearDown();
    }

    // The view is as large as the window at scale, to the nearest pixel, of one size only, and
    // the window's corners are the view's: all of the window is shown and nothing else.
    void ExpectTheWholeWindowAt(double scale) const {
        EXPECT_LE(std::abs(view_->width() - form_->width() * scale), 0.5);
        EXPECT_LE(std::abs(view_->height() - form_->height() * scale), 0.5);
        EXPECT_EQ(view_->minimumSize(), view_->size());
        EXPECT_EQ(view_->maximumSize(), view_->size());
        EXPECT_EQ(view_->mapFromScene(QPointF(0, 0)), QPoint(0, 0));
        EXPECT_EQ(view_->mapFromScene(QPointF(form_->width(), form_->height())),
                  QPoint(view_->width(), view_->height()));
    }

    std::unique_ptr<ScaledWindow> view_;
};

TEST_F(ScaledWindowTest, ShowsTheWholeWindowAsAWindowOfTheScaledSize) {
    ExpectTheWholeWindowAt(Scale);
    EXPECT_LT(view_->width(), form_->width());
    EXPECT_EQ(view_->windowTitle(), form_->windowTitle());
    EXPECT_EQ(view_->windowFlags(), form_->windowFlags());
    // The window placed itself on the screen when it was embedded; in the scene it is at the
    // origin.
    ASSERT_NE(form_->graphicsProxyWidget(), nullptr);
    EXPECT_EQ(form_->graphicsProxyWidget()->pos(), QPointF(0, 0));
    EXPECT_EQ(form_->pos(), QPoint(0, 0));
}

// Fitted again once the frame is known: the whole window at the new factor, keys still going in.
TEST_F(ScaledWindowTest, TakesAnotherScaleAsAWhole) {
    view_->setScale(0.54);
    ExpectTheWholeWindowAt(0.54);
    QTest::keyClicks(view_.get(), "03051980");
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
}

TEST_F(ScaledWindowTest, KeysReachTheBirthDateFirstAndTabGoesOn) {
    EXPECT_TRUE(birthEdit_->hasFocus());
    ASSERT_EQ(QApplication::focusWidget(), view_.get());
    QTest::keyClicks(view_.get(), "03051980");
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    QTest::keyClick(view_.get(), Qt::Key_Tab);
    EXPECT_TRUE(targetEdit_->hasFocus());
    EXPECT_FALSE(birthEdit_->hasFocus());
}

// The chart's keys work in the scaled window too, where the chart lies in a graphics scene.
TEST_F(ScaledWindowTest, CtrlCOnTheChartCopies) {
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(view_.get(), Qt::Key_Tab);
    QTest::keyClick(view_.get(), Qt::Key_Tab);
    ASSERT_TRUE(chartView_->hasFocus());
    QTest::keyClick(view_.get(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(birthEdit_->text()))
        << QGuiApplication::clipboard()->text().toStdString();
}

// The order of the window's own: birth date, target date, chart, and round again both ways.
TEST_F(ScaledWindowTest, TabComesRoundInsideTheWindowBothWays) {
    const struct {
        Qt::Key Key;
        QWidget* Focus;
    } steps[] = {
        {Qt::Key_Backtab, chartView_}, {Qt::Key_Backtab, targetEdit_},
        {Qt::Key_Backtab, birthEdit_}, {Qt::Key_Tab, targetEdit_},
        {Qt::Key_Tab, chartView_},     {Qt::Key_Tab, birthEdit_},
    };
    ASSERT_EQ(form_->focusWidget(), birthEdit_);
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
    for (const Qt::Key closing : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(closing == Qt::Key_Escape ? "Escape" : "Enter");
        birthEdit_->setDate(QDate(2011, 8, 8));
        birthEdit_->setFocus();
        ASSERT_TRUE(birthEdit_->hasFocus());
        QTest::keyClick(view_.get(), Qt::Key_F4);
        const QWidget* calendar = birthEdit_->findChild<QCalendarWidget*>();
        ASSERT_NE(calendar, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([calendar] { return calendar->isVisible(); }))
            << "F4 opens the calendar";
        // Inside the scene the calendar is an item of its own, and the view hands it the keys.
        QTest::keyClick(view_.get(), closing);
        ASSERT_TRUE(QTest::qWaitFor([calendar] { return !calendar->isVisible(); }));
        QApplication::processEvents();
        EXPECT_NE(view_->scene()->focusItem(), nullptr);
        EXPECT_TRUE(birthEdit_->hasFocus());
        EXPECT_EQ(QApplication::focusWidget(), view_.get());
        // Up steps the day in dd.MM.yyyy, whose first field has the cursor.
        QTest::keyClick(view_.get(), Qt::Key_Up);
        EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 9));
        QTest::keyClick(view_.get(), Qt::Key_Tab);
        EXPECT_TRUE(targetEdit_->hasFocus());
        QTest::keyClick(view_.get(), Qt::Key_Tab);
        EXPECT_TRUE(chartView_->hasFocus());
    }
}

TEST_F(ScaledWindowTest, HandsTheWindowBackHiddenWhenItGoes) {
    view_.reset();
    EXPECT_EQ(form_->graphicsProxyWidget(), nullptr);
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
}

} // namespace

} // namespace app
