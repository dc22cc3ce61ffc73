// What assistive technology gets from the window, read through Qt's accessibility interfaces
// the way the platform bridge reads them; the keyboard-only use of the pickers and calendar; and
// the contrast of the bar's texts.
#include "app/tests/window_fixture.h"

#include "app/chartview/chart_view.h"
#include "app/chartview/result_notice.h"
#include "app/common/date_conversion.h"
#include "app/dateentry/date_picker.h"
#include "assets/resource_paths.h"
#include "chart/tests/window_chart.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace app {

namespace {

// One accessibility event as the platform bridge would get it.
struct SeenEvent {
    QAccessible::Event Type;
    QString Name; // of the object the event is about
    QString Text; // the new text of a text update
    QAccessible::Role Role = QAccessible::NoRole;
};

std::vector<SeenEvent>* Seen = nullptr;

void RecordEvent(QAccessibleEvent* event) {
    if (Seen == nullptr) {
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    SeenEvent seen{event->type(),
                   iface != nullptr ? iface->text(QAccessible::Name) : QString(),
                   {},
                   iface != nullptr ? iface->role() : QAccessible::NoRole};
    if (event->type() == QAccessible::TextUpdated) {
        seen.Text = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    }
    Seen->push_back(seen);
}

// Where two pictures of the same widget differ.
std::vector<QPoint> DifferingPixels(const QImage& a, const QImage& b) {
    std::vector<QPoint> differing;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                differing.emplace_back(x, y);
            }
        }
    }
    return differing;
}

QString WholeText(QAccessibleInterface* iface) {
    QAccessibleTextInterface* text = iface->textInterface();
    return text != nullptr ? text->text(0, text->characterCount()) : QString();
}

// The four drawn lines as a screen reader is to get them: without the blanks the chart draws at
// their ends, one line break between two lines.
QString ReadLines(const chart::PlanetText& planet) {
    return planet.Lines[0].trimmed() + "\n" + planet.Lines[1].trimmed() + "\n" +
           planet.Lines[2].trimmed() + "\n" + planet.Lines[3].trimmed();
}

// A blank next to a line's end is read out or shown in a review as a stray space.
bool HasStrayBlank(const QString& text) {
    return text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')) ||
           text.contains(QLatin1String(" \n")) || text.contains(QLatin1String("\n "));
}

class AccessibilityTest : public WindowFixture {
protected:
    void SetUp() override {
        Seen = &events_;
        previousHandler_ = QAccessible::installUpdateHandler(RecordEvent);
        // Qt hands accessibility events to anyone only once a screen reader has switched
        // accessibility on for the session (the test's script does); Qt learns it over D-Bus.
        ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 30000))
            << "accessibility was not switched on";
        WindowFixture::SetUp();
        ShowActive();
    }

    void TearDown() override {
        WindowFixture::TearDown();
        QAccessible::installUpdateHandler(previousHandler_);
        Seen = nullptr;
    }

    QAccessibleInterface* Chart() const {
        return QAccessible::queryAccessibleInterface(chartView_);
    }

    // The texts the chart draws for these dates, from the chart itself.
    chart::ChartText DrawnText(QDate birth, QDate target) const {
        chart::ChartText text;
        // Only the texts are wanted here, not the picture.
        static_cast<void>(ExpectedChart(birth, target, settings_, &text));
        return text;
    }

    // Types a date into a picker the way a user does, field after field.
    void Type(DatePicker* picker, const char* digits) {
        picker->setFocus();
        QTest::keyClicks(picker, QLatin1String(digits));
        QApplication::processEvents();
    }

    // What the window's notice has told so far, in order: each time it showed itself.
    std::vector<QString> Told() const {
        std::vector<QString> told;
        for (const SeenEvent& e : events_) {
            if (e.Type == QAccessible::ObjectShow && e.Role == QAccessible::Notification) {
                told.push_back(e.Name);
            }
        }
        return told;
    }

    std::vector<SeenEvent> events_;
    QAccessible::UpdateHandler previousHandler_ = nullptr;
};

TEST_F(AccessibilityTest, PickersAreNamedByTheirCaptions) {
    struct {
        DatePicker* Picker;
        const char* Name;
    } const pickers[] = {{birthEdit_, "Geburtsdatum"}, {targetEdit_, "Zieldatum"}};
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
    targetEdit_->setDate(QDate(2024, 6, 1));
    birthEdit_->setDate(QDate(1980, 5, 3));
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
        // An item of the chart: Orca reads a focused static text by its name alone.
        EXPECT_EQ(planet->role(), QAccessible::ListItem);
        EXPECT_EQ(planet->parent(), chart);
        EXPECT_EQ(chart->indexOfChild(planet), i);
        EXPECT_EQ(WholeText(planet), ReadLines(drawn[static_cast<std::size_t>(i)]));
        EXPECT_FALSE(HasStrayBlank(WholeText(planet))) << WholeText(planet).toStdString();
        // Where the planet is on the screen, so that a screen reader can show or find it there.
        const QRect onScreen = planet->rect();
        EXPECT_TRUE(chart->rect().contains(onScreen)) << names[i];
        EXPECT_EQ(chart->childAt(onScreen.center().x(), onScreen.center().y()), planet);
    }
    // Earth's block of the worked example, as the user reads it.
    EXPECT_EQ(WholeText(chart->child(2)),
              QStringLiteral("44,08 Erdjahre\n16100 Erdtage\nJahrestag am\n03.05.2025"));
}

TEST_F(AccessibilityTest, EveryChangedBlockIsAnnouncedOnceWithItsNewLines) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    QApplication::processEvents();
    events_.clear();

    Type(birthEdit_, "03051980");
    ASSERT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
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
        EXPECT_EQ(last->Text, ReadLines(planet));
        EXPECT_FALSE(HasStrayBlank(last->Text)) << last->Text.toStdString();
    }

    // A repaint with the same dates changes nothing a screen reader should read again.
    events_.clear();
    chartView_->repaint();
    int updates = 0;
    for (const SeenEvent& e : events_) {
        updates += e.Type == QAccessible::TextUpdated ? 1 : 0;
    }
    EXPECT_EQ(updates, 0);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        Paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// What a screen reader and Copy get follows the dates, not the painting: with the window covered
// by another one and the chart given no chance to paint, a date set in the picker still
// reaches assistive technology as new lines, and Copy hands out the new pair.
TEST_F(AccessibilityTest, ACoveredWindowStillTellsAndCopiesTheNewDates) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    birthEdit_->setDate(QDate(1980, 5, 3));
    QApplication::processEvents();

    QWidget cover;
    cover.setGeometry(form_->frameGeometry().adjusted(-20, -20, 20, 20));
    cover.show();
    cover.raise();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
    // However the window system treats a covered window, the chart must not be painted at all.
    chartView_->setUpdatesEnabled(false);
    const PaintCounter paints(chartView_);
    events_.clear();

    birthEdit_->setDate(QDate(1981, 5, 3));
    QApplication::processEvents();

    EXPECT_EQ(paints.Paints, 0);
    const chart::ChartText drawn = DrawnText(QDate(1981, 5, 3), QDate(2024, 6, 1));
    const chart::PlanetText& earth = drawn[2];
    bool told = false;
    for (const SeenEvent& e : events_) {
        told = told || (e.Type == QAccessible::TextUpdated && e.Name == earth.Name &&
                        e.Text == ReadLines(earth));
    }
    EXPECT_TRUE(told) << "no new lines for " << earth.Name.toStdString();
    EXPECT_EQ(WholeText(Chart()->child(2)), ReadLines(earth));

    const QList<QAction*> actions = chartView_->actions();
    const auto copy = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->shortcut() == QKeySequence(QKeySequence::Copy);
    });
    ASSERT_NE(copy, actions.end());
    QGuiApplication::clipboard()->clear();
    (*copy)->trigger();
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("03.05.1981\t01.06.2024\n")))
        << copied->text().toStdString();
    EXPECT_TRUE(
        copied->text().contains(ReadLines(earth).replace(QLatin1Char('\n'), QLatin1Char('\t'))));
    chartView_->setUpdatesEnabled(true);
}

TEST_F(AccessibilityTest, PlanetsAreReadLineByLineWhereEachLetterIsDrawn) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    birthEdit_->setDate(QDate(1980, 5, 3));
    QApplication::processEvents();
    QAccessibleInterface* earth = Chart()->child(2);
    QAccessibleTextInterface* text = earth->textInterface();
    ASSERT_NE(text, nullptr);

    // What a screen reader's review of the window asks: the line at an offset, and where it is.
    struct {
        int Offset;
        const char* Line;
    } const lines[] = {{0, "44,08 Erdjahre\n"}, {13, "44,08 Erdjahre\n"}, {14, "44,08 Erdjahre\n"},
                       {15, "16100 Erdtage\n"}, {29, "Jahrestag am\n"},   {41, "Jahrestag am\n"},
                       {42, "03.05.2025"},      {52, "03.05.2025"}};
    for (const auto& row : lines) {
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->textAtOffset(row.Offset, QAccessible::LineBoundary, &start, &end),
                  QString::fromUtf8(row.Line))
            << row.Offset;
        EXPECT_EQ(text->text(start, end), QString::fromUtf8(row.Line)) << row.Offset;
    }
    int start = -1;
    int end = -1;
    EXPECT_EQ(text->textAfterOffset(0, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("16100 Erdtage\n"));
    EXPECT_EQ(text->textBeforeOffset(42, QAccessible::LineBoundary, &start, &end),
              QStringLiteral("Jahrestag am\n"));

    // Each line's letters stand left to right on that line, inside the planet, lines downwards.
    const auto& cells = static_cast<ChartView*>(chartView_)->text()[2].LineCells;
    const QPoint origin = chartView_->mapToGlobal(QPoint(0, 0));
    const QRect first = text->characterRect(0);
    const QRect second = text->characterRect(1);
    EXPECT_EQ(first.topLeft(), cells[0].topLeft() + origin);
    EXPECT_EQ(second.left(), first.right() + 1);
    EXPECT_EQ(text->characterRect(15).top(), cells[1].top() + origin.y());
    EXPECT_NEAR(text->characterRect(52).right(), cells[3].right() + origin.x(), 1);
    // The break after "Jahrestag am" stands right after its last letter, not after the blank the
    // line is drawn with.
    EXPECT_EQ(text->characterRect(41).left(), text->characterRect(40).right() + 1);
    EXPECT_EQ(text->characterRect(41).top(), cells[2].top() + origin.y());
    EXPECT_EQ(text->offsetAtPoint(text->characterRect(16).center()), 16);
    // The drawn name is the planet's child, where it is drawn.
    ASSERT_EQ(earth->childCount(), 1);
    EXPECT_EQ(earth->child(0)->text(QAccessible::Name), QStringLiteral("Erde"));
    EXPECT_LT(earth->child(0)->rect().bottom(), cells[0].top() + origin.y());
    EXPECT_TRUE(earth->rect().contains(earth->child(0)->rect()));
}

TEST_F(AccessibilityTest, PickersTellTheirDateAsValue) {
    birthEdit_->setDate(QDate(1980, 5, 3));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(birthEdit_);
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("03.05.1980"));
    // Days since 30 December 1899, the picker's range as the bounds, a day as the step.
    EXPECT_EQ(value->currentValue().toDouble(), 29344.0);
    EXPECT_EQ(value->minimumValue().toDouble(), dateTimeFromDate(QDate(1601, 1, 1)));
    EXPECT_EQ(value->maximumValue().toDouble(), dateTimeFromDate(QDate(9999, 12, 31)));
    EXPECT_EQ(value->minimumStepSize().toDouble(), 1.0);
    // The text is still the picker's, for reading and editing.
    ASSERT_NE(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->textInterface()->text(0, iface->textInterface()->characterCount()),
              QStringLiteral("03.05.1980"));
    // Set from outside, as a user's change.
    value->setCurrentValue(29345.0);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 4));
    iface->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_NE(birthEdit_->date(), QDate(1980, 5, 4));
}

// ---- The result told after a change --------------------------------------------------------

TEST_F(AccessibilityTest, ResultIsToldOnceTheDateHasBeenCommitted) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    QApplication::processEvents();
    auto* notice = form_->findChild<ResultNotice*>();
    ASSERT_NE(notice, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(notice);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    // It takes no room, so a review of the window does not meet it.
    EXPECT_TRUE(iface->rect().isEmpty());
    events_.clear();

    Type(birthEdit_, "03051980");
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    // Nothing while the keys come, once after the pause.
    EXPECT_TRUE(Told().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Told().empty(); }, 10000));
    ASSERT_EQ(Told().size(), 1U);
    EXPECT_EQ(Told()[0],
              QStringLiteral("Erde: 44,08 Erdjahre, 16100 Erdtage, Geburtstag am 03.05.2025"));

    // A repaint, or a date changed and changed back before the pause ends, tells nothing new:
    // nothing is to be seen here, so the whole pause is waited for.
    events_.clear();
    chartView_->repaint();
    QTest::keyClick(birthEdit_, Qt::Key_Up);
    QTest::keyClick(birthEdit_, Qt::Key_Down);
    QTest::qWait(ResultNotice::PauseMilliseconds + 200);
    EXPECT_TRUE(Told().empty());
}

// The chart follows a date while it is typed, but nothing is told of it until the user commits it:
// a pause after the first digit is no commit.
TEST_F(AccessibilityTest, AHalfTypedDateIsNotTold) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    events_.clear();
    const int drawn = static_cast<int>(compositions_.size());
    Type(birthEdit_, "3");
    ASSERT_EQ(birthEdit_->date(), QDate(2011, 8, 3));
    EXPECT_GT(static_cast<int>(compositions_.size()), drawn);
    QTest::qWait(ResultNotice::PauseMilliseconds * 3 / 2);
    EXPECT_TRUE(Told().empty());

    QTest::keyClicks(birthEdit_, ".5.1980");
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Told().empty(); }, 10000));
    EXPECT_EQ(Told(), std::vector<QString>{QStringLiteral(
                          "Erde: 44,08 Erdjahre, 16100 Erdtage, Geburtstag am 03.05.2025")});
}

// Each way of committing a date tells the result of that date once: leaving the picker, Enter, a
// step by keys or the wheel, a day picked in the calendar.
TEST_F(AccessibilityTest, EachWayOfCommittingTellsTheResult) {
    targetEdit_->setDate(QDate(2024, 6, 1));
    auto typeInBirth = [this](const char* text) {
        birthEdit_->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(birthEdit_, QLatin1String(text));
    };
    auto wheel = [this] {
        const QPointF at(birthEdit_->rect().center());
        QWheelEvent event(at, birthEdit_->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(birthEdit_, &event);
    };
    const struct {
        const char* Name;
        std::function<void()> Commit;
    } ways[] = {
        {"Tab",
         [&] {
             typeInBirth("3.5.1980");
             QTest::keyClick(birthEdit_, Qt::Key_Tab);
         }},
        {"Shift+Tab",
         [&] {
             typeInBirth("4.5.1980");
             QTest::keyClick(birthEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
         }},
        {"Enter",
         [&] {
             typeInBirth("5.5.1980");
             QTest::keyClick(birthEdit_, Qt::Key_Return);
         }},
        {"a click in the other picker",
         [&] {
             typeInBirth("6.5.1980");
             QTest::mouseClick(targetEdit_, Qt::LeftButton, {}, QPoint(20, 10));
         }},
        {"Up after typing",
         [&] {
             typeInBirth("7.5.1980");
             QTest::keyClick(birthEdit_, Qt::Key_Up);
         }},
        {"Page Down",
         [&] {
             birthEdit_->setFocus();
             QTest::keyClick(birthEdit_, Qt::Key_PageDown);
         }},
        {"the wheel", wheel},
        {"a day in the calendar",
         [&] {
             birthEdit_->setFocus();
             QTest::keyClick(birthEdit_, Qt::Key_F4);
             QApplication::processEvents();
             QTest::keyClick(
                 birthEdit_->findChild<QCalendarWidget*>()->findChild<QAbstractItemView*>(),
                 Qt::Key_Right);
         }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.Name);
        events_.clear();
        const QDate before = birthEdit_->date();
        way.Commit();
        ASSERT_NE(birthEdit_->date(), before);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !Told().empty(); }, 10000));
        EXPECT_EQ(Told(), std::vector<QString>{ChartResult::summaryOf(
                              DrawnText(birthEdit_->date(), targetEdit_->date()))});
        if (QWidget* popup = QApplication::activePopupWidget()) {
            popup->close();
        }
    }
}

// ---- Keyboard ---------------------------------------------------------------------------------

TEST_F(AccessibilityTest, TabReachesTheChartWhereTheArrowsGoFromPlanetToPlanet) {
    birthEdit_->setFocus();
    QApplication::processEvents();
    struct {
        bool Forward;
        QWidget* Then;
    } const tabs[] = {{true, targetEdit_},
                      {true, chartView_},
                      {true, birthEdit_},
                      {false, chartView_},
                      {false, targetEdit_}};
    for (const auto& tab : tabs) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        tab.Forward ? Qt::NoModifier : Qt::ShiftModifier);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), tab.Then) << tab.Then->objectName().toStdString();
    }
    QTest::keyClick(targetEdit_, Qt::Key_Tab);
    ASSERT_TRUE(chartView_->hasFocus());
    QApplication::processEvents();

    auto focusedPlanet = [this] {
        QString name;
        for (const SeenEvent& e : events_) {
            if (e.Type == QAccessible::Focus) {
                name = e.Name;
            }
        }
        return name;
    };
    EXPECT_EQ(focusedPlanet(), QStringLiteral("Merkur"));
    struct {
        Qt::Key Key;
        const char* Planet;
    } const moves[] = {
        {Qt::Key_Right, "Venus"},  {Qt::Key_Down, "Erde"},   {Qt::Key_Left, "Venus"},
        {Qt::Key_Up, "Merkur"},    {Qt::Key_Up, "Merkur"},   {Qt::Key_End, "Neptun"},
        {Qt::Key_Right, "Neptun"}, {Qt::Key_Home, "Merkur"}, {Qt::Key_Right, "Venus"}};
    for (const auto& move : moves) {
        QTest::keyClick(chartView_, move.Key);
        QApplication::processEvents();
        EXPECT_EQ(focusedPlanet(), QString::fromUtf8(move.Planet)) << move.Planet;
    }
    QAccessibleInterface* venus = Chart()->child(1);
    EXPECT_TRUE(venus->state().focused);
    EXPECT_FALSE(Chart()->child(0)->state().focused);
    EXPECT_EQ(Chart()->focusChild(), venus);
    // Read on focus: the name, then the lines.
    EXPECT_EQ(venus->text(QAccessible::Description), WholeText(venus));

    // The focused planet is framed, outside its texts; the frame goes with the focus.
    const QRect area = static_cast<ChartView*>(chartView_)->text()[1].Area;
    const QImage framed = chartView_->grab().toImage();
    birthEdit_->setFocus();
    QApplication::processEvents();
    const std::vector<QPoint> frame = DifferingPixels(framed, chartView_->grab().toImage());
    for (const QPoint& p : frame) {
        EXPECT_FALSE(area.contains(p)) << p.x() << "," << p.y();
    }
    EXPECT_GT(frame.size(), static_cast<std::size_t>(2 * (area.width() + area.height())));
}

TEST_F(AccessibilityTest, CalendarIsNamedAndTellsEachDayAsAFullDate) {
    // The calendar speaks the language it shows, the user's when it is made.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QTest::keyClick(birthEdit_, Qt::Key_F4);
    QApplication::processEvents();
    QCalendarWidget* calendar = birthEdit_->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    auto* days = calendar->findChild<QAbstractItemView*>();
    auto* year = calendar->findChild<QSpinBox*>();
    ASSERT_NE(days, nullptr);
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(days)->text(QAccessible::Name),
              QStringLiteral("Kalender"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(year)->text(QAccessible::Name),
              QStringLiteral("Jahr"));

    // Each arrow key's day is told by its full date, in the user's language.
    birthEdit_->setDate(QDate(1980, 5, 3));
    QApplication::processEvents();
    struct {
        Qt::Key Key;
        const char* Day;
    } const moves[] = {
        {Qt::Key_Right, "Sonntag, 4. Mai 1980"}, {Qt::Key_Down, "Sonntag, 11. Mai 1980"},
        {Qt::Key_Up, "Sonntag, 4. Mai 1980"},    {Qt::Key_Up, "Sonntag, 27. April 1980"},
        {Qt::Key_Down, "Sonntag, 4. Mai 1980"},  {Qt::Key_Left, "Samstag, 3. Mai 1980"}};
    for (const auto& move : moves) {
        events_.clear();
        QTest::keyClick(days, move.Key);
        QApplication::processEvents();
        QString focused;
        for (const SeenEvent& e : events_) {
            if (e.Type == QAccessible::Focus) {
                focused = e.Name;
            }
        }
        EXPECT_EQ(focused, QString::fromUtf8(move.Day)) << move.Day;
    }
    QLocale::setDefault(QLocale::system());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// The calendar's days as a screen reader finds them, for months that begin on each day of the
// week, where weeks begin on Monday (de_DE) and on Sunday (en_US), with and without the row of
// weekday names and the column of week numbers: one list of the six weeks shown, each day named
// by its full date in the calendar's language and none empty, the first and the last as written
// here, and each the day that a click on it picks in Qt's calendar.
TEST_F(AccessibilityTest, CalendarListsEveryDayShownByItsDate) {
    const struct {
        const char* Locale;
        Qt::DayOfWeek WeekStarts;
        int Year;
        int Month;
        const char* First;
        const char* Last;
    } months[] = {
        // A month that begins on the first day of the week comes after a whole week of the
        // month before.
        {"de_DE", Qt::Monday, 2024, 1, "Montag, 25. Dezember 2023", "Sonntag, 4. Februar 2024"},
        {"de_DE", Qt::Monday, 2024, 10, "Montag, 30. September 2024", "Sonntag, 10. November 2024"},
        {"de_DE", Qt::Monday, 2024, 5, "Montag, 29. April 2024", "Sonntag, 9. Juni 2024"},
        {"de_DE", Qt::Monday, 2024, 2, "Montag, 29. Januar 2024", "Sonntag, 10. März 2024"},
        {"de_DE", Qt::Monday, 2024, 3, "Montag, 26. Februar 2024", "Sonntag, 7. April 2024"},
        {"de_DE", Qt::Monday, 2024, 6, "Montag, 27. Mai 2024", "Sonntag, 7. Juli 2024"},
        {"de_DE", Qt::Monday, 2024, 9, "Montag, 26. August 2024", "Sonntag, 6. Oktober 2024"},
        {"en_US", Qt::Sunday, 2024, 1, "Sunday, December 31, 2023", "Saturday, February 10, 2024"},
        {"en_US", Qt::Sunday, 2024, 10, "Sunday, September 29, 2024", "Saturday, November 9, 2024"},
        {"en_US", Qt::Sunday, 2024, 5, "Sunday, April 28, 2024", "Saturday, June 8, 2024"},
        {"en_US", Qt::Sunday, 2024, 2, "Sunday, January 28, 2024", "Saturday, March 9, 2024"},
        {"en_US", Qt::Sunday, 2024, 3, "Sunday, February 25, 2024", "Saturday, April 6, 2024"},
        {"en_US", Qt::Sunday, 2024, 6, "Sunday, May 26, 2024", "Saturday, July 6, 2024"},
        {"en_US", Qt::Sunday, 2024, 9, "Sunday, August 25, 2024", "Saturday, October 5, 2024"},
    };
    const struct {
        const char* Name;
        QCalendarWidget::HorizontalHeaderFormat WeekdayNames;
        QCalendarWidget::VerticalHeaderFormat WeekNumbers;
    } layouts[] = {
        {"weekday names, as the drop-down calendar", QCalendarWidget::ShortDayNames,
         QCalendarWidget::NoVerticalHeader},
        {"weekday names and week numbers", QCalendarWidget::ShortDayNames,
         QCalendarWidget::ISOWeekNumbers},
        {"week numbers", QCalendarWidget::NoHorizontalHeader, QCalendarWidget::ISOWeekNumbers},
        {"the days alone", QCalendarWidget::NoHorizontalHeader, QCalendarWidget::NoVerticalHeader},
    };

    QCalendarWidget calendar;
    calendar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendar));
    auto* view = calendar.findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    QDate picked;
    QObject::connect(&calendar, &QCalendarWidget::clicked, [&picked](QDate day) { picked = day; });

    for (const auto& month : months) {
        for (const auto& layout : layouts) {
            SCOPED_TRACE(std::string(month.Locale) + ", " + std::to_string(month.Year) + "-" +
                         std::to_string(month.Month) + ", " + layout.Name);
            const QLocale locale(QLatin1String(month.Locale));
            calendar.setLocale(locale);
            ASSERT_EQ(calendar.firstDayOfWeek(), month.WeekStarts);
            calendar.setHorizontalHeaderFormat(layout.WeekdayNames);
            calendar.setVerticalHeaderFormat(layout.WeekNumbers);
            calendar.setCurrentPage(month.Year, month.Month);
            QApplication::processEvents();

            QAccessibleInterface* table = QAccessible::queryAccessibleInterface(view);
            ASSERT_EQ(table->childCount(), 1);
            QAccessibleInterface* list = table->child(0);
            ASSERT_EQ(list->role(), QAccessible::List);
            EXPECT_EQ(list->parent(), table);
            ASSERT_EQ(list->childCount(), 42);
            EXPECT_EQ(list->child(0)->text(QAccessible::Name), QString::fromUtf8(month.First));
            EXPECT_EQ(list->child(41)->text(QAccessible::Name), QString::fromUtf8(month.Last));
            for (int i = 0; i < list->childCount(); ++i) {
                QAccessibleInterface* day = list->child(i);
                const QString name = day->text(QAccessible::Name);
                EXPECT_FALSE(name.isEmpty()) << i;
                EXPECT_EQ(day->role(), QAccessible::ListItem) << i;
                EXPECT_EQ(day->parent(), list) << i;
                EXPECT_EQ(list->indexOfChild(day), i);
                // Where the day is shown: a click there picks the day it is named by.
                const QPoint centre = day->rect().center();
                EXPECT_EQ(list->childAt(centre.x(), centre.y()), day) << i;
                picked = QDate();
                QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                                  view->viewport()->mapFromGlobal(centre));
                EXPECT_EQ(locale.toString(picked, QLocale::LongFormat), name) << i;
                // A day of the month before or after turns the page.
                calendar.setCurrentPage(month.Year, month.Month);
            }
        }
    }
}

// The picker that has the keys must look different from the one that has not.
TEST_F(AccessibilityTest, FocusIsVisibleOnEitherPicker) {
    for (DatePicker* picker : {birthEdit_, targetEdit_}) {
        picker->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(picker->hasFocus());
        const QImage focused = picker->grab().toImage();
        DatePicker* other = picker == birthEdit_ ? targetEdit_ : birthEdit_;
        other->setFocus();
        QApplication::processEvents();
        const QImage unfocused = picker->grab().toImage();
        // More than a caret: a frame around the field, or a highlighted section.
        EXPECT_GT(DifferingPixels(focused, unfocused).size(), 60U)
            << picker->objectName().toStdString();
    }
}

// ---- Contrast ---------------------------------------------------------------------------------

// WCAG 2 relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(AccessibilityTest, BarTextsMeetWcagAAAgainstTheBar) {
    auto* bar = form_->findChild<QWidget*>(QStringLiteral("dateBar"));
    ASSERT_NE(bar, nullptr);
    const QColor grey = bar->palette().color(QPalette::Window);
    for (const char* name : {"birthDateLabel", "targetDateLabel", "descriptionLabel"}) {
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
    QTest::keyClicks(birthEdit_, "31.02.2011");
    events_.clear();
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    const QString note = QStringLiteral("„31.02.2011“: diesen Tag gibt es nicht. Es bleibt beim "
                                        "08.08.2011.");
    bool shown = false;
    for (const SeenEvent& event : events_) {
        shown = shown || (event.Type == QAccessible::ObjectShow && event.Name == note);
    }
    EXPECT_TRUE(shown);
    QAccessibleInterface* alert = nullptr;
    for (QWidget* widget : QApplication::allWidgets()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        if (widget->isVisible() && iface != nullptr && iface->role() == QAccessible::AlertMessage) {
            alert = iface;
        }
    }
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->text(QAccessible::Name), note);

    // Screen readers such as Orca do not read an alert that shows itself: the notice tells the
    // refusal once, and nothing of the dates the chart followed while the text was typed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Told().empty(); }, 10000));
    EXPECT_EQ(Told(), std::vector<QString>{note});
}

} // namespace

} // namespace app
