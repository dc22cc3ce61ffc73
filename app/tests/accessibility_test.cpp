// What assistive technology gets from the window, read through Qt's accessibility interfaces
// the way the platform bridge reads them; the keyboard-only use of the pickers and calendar; and
// the contrast of the bar's texts.
#include "app/form1.h"
#include "app/tests/german_dates.h"

#include "app/date_conversion.h"
#include "assets/resource_paths.h"
#include "chart/tests/window_chart.h"

#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace app {

namespace {

// One accessibility event as the platform bridge would get it.
struct SeenEvent {
    QAccessible::Event Type;
    QString Name; // of the object the event is about
    QString Text; // the new text of a text update
};

std::vector<SeenEvent>* Seen = nullptr;

void RecordEvent(QAccessibleEvent* event) {
    if (Seen == nullptr) {
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    SeenEvent seen{
        event->type(), iface != nullptr ? iface->text(QAccessible::Name) : QString(), {}};
    if (event->type() == QAccessible::TextUpdated) {
        seen.Text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    Seen->push_back(seen);
}

QString WholeText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        Seen = &events_;
        previousHandler_ = QAccessible::installUpdateHandler(RecordEvent);
        // What a screen reader's arrival does on a desktop.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(platform, nullptr);
        platform->setActive(true);
        ASSERT_TRUE(QAccessible::isActive());
        form_ = std::make_unique<TForm1>(chart::ComposeChart, [] { return GermanDates(); });
        mc1_ = form_->findChild<QDateEdit*>(QStringLiteral("Mc1"));
        mc2_ = form_->findChild<QDateEdit*>(QStringLiteral("Mc2"));
        paintbox_ = form_->findChild<QWidget*>(QStringLiteral("Paintbox1"));
        ASSERT_NE(mc1_, nullptr);
        ASSERT_NE(mc2_, nullptr);
        ASSERT_NE(paintbox_, nullptr);
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        QApplication::setActiveWindow(form_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        QApplication::processEvents();
    }

    void TearDown() override {
        form_.reset();
        QApplication::processEvents();
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(previousHandler_);
        Seen = nullptr;
    }

    QAccessibleInterface* Chart() const { return QAccessible::queryAccessibleInterface(paintbox_); }

    // The texts the chart draws for these dates, from the chart itself.
    chart::ChartText DrawnText(QDate birth, QDate target) const {
        const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
        const planets::LocaleDateSettings settings = GermanDates();
        chart::ChartText text;
        chart::ChartInputs in = chart_test::WindowChart(DateTimeFromDate(birth),
                                                        DateTimeFromDate(target), sheet, settings);
        in.PixelsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
        in.Text = &text;
        // Only the texts are wanted here, not the picture.
        static_cast<void>(chart::ComposeChart(in));
        return text;
    }

    // Types a date into a picker the way a user does, field after field.
    void Type(QDateEdit* picker, const char* digits) {
        picker->setFocus();
        QTest::keyClicks(picker, QLatin1String(digits));
        QApplication::processEvents();
    }

    std::vector<SeenEvent> events_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
    std::unique_ptr<TForm1> form_;
    QDateEdit* mc1_ = nullptr;
    QDateEdit* mc2_ = nullptr;
    QWidget* paintbox_ = nullptr;
};

TEST_F(AccessibilityTest, PickersAreNamedByTheirCaptions) {
    struct {
        QDateEdit* Picker;
        const char* Name;
    } const pickers[] = {{mc1_, "Geburtsdatum"}, {mc2_, "Zieldatum"}};
    for (const auto& p : pickers) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(p.Picker);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(p.Name));
        // Also through the caption's relation, as some screen readers look for the label.
        bool labelled = false;
        for (const auto& [other, relation] : iface->relations(QAccessible::Label)) {
            labelled = labelled || other->text(QAccessible::Name) == QString::fromUtf8(p.Name);
        }
        EXPECT_TRUE(labelled) << p.Name;
    }
}

TEST_F(AccessibilityTest, ChartOffersEachPlanetWithItsFourLinesAsDrawn) {
    mc2_->setDate(QDate(2024, 6, 1));
    mc1_->setDate(QDate(1980, 5, 3));
    QApplication::processEvents();

    QAccessibleInterface* chart = Chart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->role(), QAccessible::Chart);
    EXPECT_FALSE(chart->text(QAccessible::Name).isEmpty());
    ASSERT_EQ(chart->childCount(), 8);

    const chart::ChartText drawn = DrawnText(QDate(1980, 5, 3), QDate(2024, 6, 1));
    const char* const names[] = {"Merkur",  "Venus",  "Erde",   "Mars",
                                 "Jupiter", "Saturn", "Uranus", "Neptun"};
    for (int i = 0; i < 8; ++i) {
        QAccessibleInterface* planet = chart->child(i);
        ASSERT_NE(planet, nullptr);
        EXPECT_EQ(planet->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(planet->role(), QAccessible::StaticText);
        EXPECT_EQ(planet->parent(), chart);
        EXPECT_EQ(chart->indexOfChild(planet), i);
        const auto& lines = drawn[static_cast<std::size_t>(i)].Lines;
        EXPECT_EQ(WholeText(planet),
                  lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3]);
        // Where the planet is on the screen, so that a screen reader can show or find it there.
        const QRect onScreen = planet->rect();
        EXPECT_TRUE(chart->rect().contains(onScreen)) << names[i];
        EXPECT_EQ(chart->childAt(onScreen.center().x(), onScreen.center().y()), planet);
    }
    // Earth's block of the worked example, as the user reads it.
    EXPECT_EQ(WholeText(chart->child(2)),
              QStringLiteral("44,08 Erdjahre\n16100 Erdtage\nJahrestag am \n03.05.2025"));
}

TEST_F(AccessibilityTest, EveryChangedBlockIsAnnouncedOnceWithItsNewLines) {
    mc2_->setDate(QDate(2024, 6, 1));
    QApplication::processEvents();
    events_.clear();

    Type(mc1_, "03051980");
    ASSERT_EQ(mc1_->date(), QDate(1980, 5, 3));
    const chart::ChartText drawn = DrawnText(QDate(1980, 5, 3), QDate(2024, 6, 1));

    // The last update for each planet carries the lines now on the screen.
    for (const chart::PlanetText& planet : drawn) {
        const SeenEvent* last = nullptr;
        for (const SeenEvent& e : events_) {
            if (e.Type == QAccessible::TextUpdated && e.Name == planet.Name) {
                last = &e;
            }
        }
        ASSERT_NE(last, nullptr) << planet.Name.toStdString();
        EXPECT_EQ(last->Text, planet.Lines[0] + "\n" + planet.Lines[1] + "\n" + planet.Lines[2] +
                                  "\n" + planet.Lines[3]);
    }

    // A repaint with the same dates changes nothing a screen reader should read again.
    events_.clear();
    paintbox_->repaint();
    int updates = 0;
    for (const SeenEvent& e : events_) {
        updates += e.Type == QAccessible::TextUpdated ? 1 : 0;
    }
    EXPECT_EQ(updates, 0);
}

// ---- Keyboard ---------------------------------------------------------------------------------

TEST_F(AccessibilityTest, CalendarOpensPicksAndClosesWithTheKeyboardAlone) {
    mc2_->setDate(QDate(2024, 6, 1));
    Type(mc1_, "03051980");
    events_.clear();

    QTest::keyClick(mc1_, Qt::Key_F4);
    QApplication::processEvents();
    auto* calendar = mc1_->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible()) << "F4 did not open the calendar";
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    EXPECT_TRUE(calendar->isAncestorOf(keys) || keys == calendar) << "the calendar has no keys";

    // One week on, then picked with Enter.
    QTest::keyClick(keys, Qt::Key_Down);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(mc1_->date(), QDate(1980, 5, 10));
    EXPECT_EQ(QApplication::focusWidget(), mc1_);

    const chart::ChartText drawn = DrawnText(QDate(1980, 5, 10), QDate(2024, 6, 1));
    EXPECT_EQ(WholeText(Chart()->child(2)), drawn[2].Lines[0] + "\n" + drawn[2].Lines[1] + "\n" +
                                                drawn[2].Lines[2] + "\n" + drawn[2].Lines[3]);

    // Escape closes it again without a change.
    QTest::keyClick(mc1_, Qt::Key_Down, Qt::AltModifier);
    QApplication::processEvents();
    ASSERT_TRUE(calendar->isVisible()) << "Alt+Down did not open the calendar";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), mc1_);
}

// The picker that has the keys must look different from the one that has not.
TEST_F(AccessibilityTest, FocusIsVisibleOnEitherPicker) {
    for (QDateEdit* picker : {mc1_, mc2_}) {
        picker->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(picker->hasFocus());
        const QImage focused = picker->grab().toImage();
        QDateEdit* other = picker == mc1_ ? mc2_ : mc1_;
        other->setFocus();
        QApplication::processEvents();
        const QImage unfocused = picker->grab().toImage();
        int differing = 0;
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                differing += focused.pixel(x, y) != unfocused.pixel(x, y) ? 1 : 0;
            }
        }
        // More than a caret: a frame around the field, or a highlighted section.
        EXPECT_GT(differing, 60) << picker->objectName().toStdString();
    }
}

// ---- Contrast ---------------------------------------------------------------------------------

// WCAG 2 relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Contrast, FormulaGivesTheKnownExtremes) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
}

TEST_F(AccessibilityTest, BarTextsMeetWcagAAAgainstTheBar) {
    auto* bar = form_->findChild<QWidget*>(QStringLiteral("Panel1"));
    ASSERT_NE(bar, nullptr);
    const QColor grey = bar->palette().color(QPalette::Window);
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = form_->findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(label, nullptr);
        const double ratio = Contrast(label->palette().color(QPalette::WindowText), grey);
        // 4.5:1 is AA for text of this size; 12-pixel captions are not large text.
        EXPECT_GE(ratio, 4.5) << name;
        RecordProperty(name, QString::number(ratio, 'f', 2).toStdString());
    }
}

// A typed text that is no date is refused with a note that screen readers are told of as an
// alert that starts showing, named by what it says.
TEST_F(AccessibilityTest, ARefusedDateIsAnnouncedAsAnAlert) {
    QTest::keyClicks(mc1_, "31.02.2011");
    events_.clear();
    QTest::keyClick(mc1_, Qt::Key_Tab);
    const QString note = QStringLiteral("„31.02.2011“ ist kein gültiges Datum; es bleibt beim "
                                        "08.08.2011.");
    bool shown = false;
    for (const SeenEvent& event : events_) {
        shown = shown || (event.Type == QAccessible::ObjectShow && event.Name == note);
    }
    EXPECT_TRUE(shown);
    QAccessibleInterface* alert = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(window);
        if (window->isVisible() && iface != nullptr && iface->role() == QAccessible::AlertMessage) {
            alert = iface;
        }
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(QAccessible::Name), note);
}

} // namespace

} // namespace app
