#include "app/tests/window_fixture.h"

#include "app/common/date_conversion.h"
#include "app/dateentry/date_picker.h"
#include "app/dateentry/picker_format.h"
#include "app/tests/context_menu.h"
#include "app/tests/display_format.h"
#include "app/tests/event_queue.h"
#include "assets/resource_paths.h"
#include "chart/tests/window_chart.h"
#include "planets/locale_settings.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace app {

void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(Qt::ISODate).toStdString();
}

void PrintTo(const QFont& font, std::ostream* out) {
    *out << font.toString().toStdString();
}

namespace {

using MainWindowTest = WindowFixture;

// The pickers' format in Qt's format language: the window hands both pickers the pieces of the
// date settings it draws the chart with.
QString PickerFormat(const Composition& drawn) {
    return displayFormatOf(pickerPieces(drawn.Settings));
}

TEST_F(MainWindowTest, StartsWithLayoutBirthDateTodayAndFocusInBirthDate) {
    QSignalSpy targetChanges(targetEdit_, &DatePicker::dateChanged);
    ShowActive();

    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    EXPECT_EQ(targetEdit_->date(), QDate::currentDate());
    EXPECT_EQ(targetChanges.count(), 0);
    EXPECT_EQ(QApplication::focusWidget(), birthEdit_);
    EXPECT_EQ(form_->windowTitle(), QStringLiteral("Umlaufuhr"));
}

TEST_F(MainWindowTest, NoChartIsEverDrawnForTheTargetLayoutDate) {
    ShowActive();
    ASSERT_FALSE(compositions_.empty());
    for (const Composition& c : compositions_) {
        EXPECT_NE(c.Target, 28781) << "drawn with the layout's 18 October 1978";
        EXPECT_EQ(c.Size, chartView_->size()) << "composed at another size than it is shown";
    }
    EXPECT_EQ(compositions_.front().Birth, 40763);
    EXPECT_EQ(compositions_.front().Target, dateTimeFromDate(QDate::currentDate()));
    EXPECT_EQ(ChartOnScreen(), ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));
}

// The window has one size, the one the screen's fit is reckoned for. The chart fills it above
// the bar, which runs along its bottom edge; in the bar each caption stands left of its picker,
// clear of it and centred on its line, the pairs one after the other, and the description right
// of them, all inside the bar. (Where each lies to the pixel the end-to-end tests see on their
// screenshots.)
TEST_F(MainWindowTest, LayoutIsFixed) {
    ShowActive();
    EXPECT_EQ(form_->size(), MainWindow::ClientSize);
    EXPECT_EQ(form_->minimumSize(), form_->size());
    EXPECT_EQ(form_->maximumSize(), form_->size());
    // Where a control is, relative to the window's client area.
    auto placed = [this](const char* name) {
        const auto* widget = form_->findChild<QWidget*>(QLatin1String(name));
        if (widget == nullptr || !widget->isVisible()) {
            ADD_FAILURE() << name << " is not shown";
            return QRect();
        }
        return QRect(widget->mapTo(form_.get(), QPoint(0, 0)), widget->size());
    };
    const QRect window = form_->rect();
    const QRect chart = placed("chartView");
    const QRect bar = placed("dateBar");
    EXPECT_EQ(chart.topLeft(), window.topLeft());
    EXPECT_EQ(chart.width(), window.width());
    EXPECT_EQ(bar.width(), window.width());
    EXPECT_EQ(bar.top(), chart.bottom() + 1);
    EXPECT_EQ(bar.bottom(), window.bottom());

    const struct {
        const char* Caption;
        const char* Picker;
    } pairs[] = {{"birthDateLabel", "birthDateEdit"}, {"targetDateLabel", "targetDateEdit"}};
    int pairsEnd = bar.left();
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.Picker);
        const QRect caption = placed(pair.Caption);
        const QRect picker = placed(pair.Picker);
        EXPECT_TRUE(bar.contains(caption)) << "caption outside the bar";
        EXPECT_TRUE(bar.contains(picker)) << "picker outside the bar";
        EXPECT_GT(caption.left(), pairsEnd) << "overlaps the pair before";
        EXPECT_LT(caption.right(), picker.left()) << "caption not left of its picker";
        // Twice the centres, so that half pixels count.
        EXPECT_LE(std::abs((caption.top() + caption.bottom()) - (picker.top() + picker.bottom())),
                  2)
            << "caption not on its picker's line";
        pairsEnd = picker.right();
    }
    const QRect description = placed("descriptionLabel");
    EXPECT_TRUE(bar.contains(description)) << "description outside the bar";
    EXPECT_GT(description.left(), pairsEnd) << "description not right of the pickers";
}

// The window with its frame lies inside the screen's available area, with as much room left as
// right and above as below; an odd pixel goes to the right or the bottom.
TEST_F(MainWindowTest, CentredOnThePrimaryScreensAvailableArea) {
    ShowActive();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect frame = form_->frameGeometry();
    ASSERT_GT(frame.width(), form_->width()) << "no frame to centre by";
    ASSERT_GT(frame.height(), form_->height()) << "no frame to centre by";
    EXPECT_TRUE(area.contains(frame));
    const int left = frame.left() - area.left();
    const int right = area.right() - frame.right();
    const int top = frame.top() - area.top();
    const int bottom = area.bottom() - frame.bottom();
    EXPECT_TRUE(right == left || right == left + 1) << left << " left, " << right << " right";
    EXPECT_TRUE(bottom == top || bottom == top + 1) << top << " above, " << bottom << " below";
    // Guards against a test screen too small to tell centring from clamping.
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
}

TEST_F(MainWindowTest, TextsAndFontsOfTheBar) {
    auto label = [this](const char* name) {
        return form_->findChild<QLabel*>(QLatin1String(name));
    };
    ASSERT_NE(label("birthDateLabel"), nullptr);
    ASSERT_NE(label("targetDateLabel"), nullptr);
    ASSERT_NE(label("descriptionLabel"), nullptr);
    EXPECT_EQ(label("birthDateLabel")->text(), QStringLiteral("&Geburtsdatum"));
    EXPECT_EQ(label("targetDateLabel")->text(), QStringLiteral("&Zieldatum"));

    const QStringList lines = label("descriptionLabel")->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], QStringLiteral("Berechnung des \"Alters\" in Planetenjahren "));
    EXPECT_EQ(lines[1], QStringLiteral("und -tagen auf einem der 8 Planeten."));

    for (const char* name : {"birthDateLabel", "targetDateLabel"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(label(name)->font().bold());
        EXPECT_EQ(label(name)->font().pixelSize(), 12);
        EXPECT_EQ(label(name)->palette().color(QPalette::WindowText), QColor(0, 0, 128));
    }
    EXPECT_FALSE(label("descriptionLabel")->font().bold());
    EXPECT_EQ(form_->font().pixelSize(), 12);
    EXPECT_EQ(form_->font().families(), QStringList{chart::FontFamily()});
    EXPECT_EQ(birthEdit_->font().pixelSize(), 12);

    auto* bar = form_->findChild<QWidget*>(QStringLiteral("dateBar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->palette().color(QPalette::Window), QColor(240, 240, 240));
}

// The bar's face stays inside the window: the error box, the context menus and the file dialog,
// windows of their own, keep the desktop's font as Qt gives it to every program.
TEST_F(MainWindowTest, BoxesMenusAndDialogsKeepTheDesktopsFont) {
    const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    ASSERT_NE(form_->font(), desktop) << "the bar's face must differ from the desktop's font";
    const planets::SerialDate failingBirth = dateTimeFromDate(QDate(2011, 8, 3));
    fail_ = [failingBirth](const chart::ChartInputs& in) {
        if (in.Birth == failingBirth) {
            throw planets::DateEncodingError();
        }
    };
    ShowActive();
    EXPECT_EQ(QApplication::font(), desktop);

    // Menus and dialogs come up from the event that opens them, some running their own event
    // loops inside it; each is read once it is up, and closed.
    auto fontOfWindowOpenedBy = [](const std::function<void()>& open) {
        std::optional<QFont> font;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&font, &poll] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                poll.stop();
                font = menu->font();
                menu->close();
            } else if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                       dialog != nullptr && dialog->isVisible()) {
                poll.stop();
                font = dialog->font();
                dialog->reject();
            }
        });
        poll.start(10);
        open();
        // An empty answer fails the comparison below with the box's name.
        if (!QTest::qWaitFor([&font] { return font.has_value(); })) {
            return std::optional<QFont>();
        }
        return font;
    };
    auto contextMenu = [](QWidget* widget) {
        return [widget] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(10, 10),
                                    widget->mapToGlobal(QPoint(10, 10)));
            QApplication::sendEvent(widget, &event);
        };
    };
    const struct {
        const char* Name;
        std::function<void()> Open;
    } windows[] = {
        {"the picker's context menu", contextMenu(birthEdit_)},
        {"the chart's context menu", contextMenu(chartView_)},
        {"the file dialog",
         [this] {
             chartView_->setFocus();
             QTest::keyClick(chartView_, Qt::Key_S, Qt::ControlModifier);
         }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.Name);
        const std::optional<QFont> font = fontOfWindowOpenedBy(w.Open);
        ASSERT_TRUE(font.has_value()) << "nothing opened";
        EXPECT_EQ(*font, desktop);
    }

    // The offscreen platform gives the window no activation back when the dialog closes, as a
    // window manager does.
    QApplication::setActiveWindow(form_.get());
    birthEdit_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(SettleEvents());
    QTest::keyClicks(birthEdit_, "03");
    ASSERT_EQ(birthEdit_->date(), QDate(2011, 8, 3));
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1u) << "no error box";
    EXPECT_EQ(boxes[0].Font, desktop);
}

TEST_F(MainWindowTest, TabGoesThroughBothPickersAndTheChart) {
    ShowActive();
    ASSERT_EQ(QApplication::focusWidget(), birthEdit_);
    QWidget* chart = form_->findChild<QWidget*>(QStringLiteral("chartView"));
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), targetEdit_);
    QTest::keyClick(targetEdit_, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    QTest::keyClick(chart, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), birthEdit_);
    QTest::keyClick(birthEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), chart);
    QTest::keyClick(chart, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), targetEdit_);
    QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), birthEdit_);
}

TEST_F(MainWindowTest, PickersShowTheLocaleFormatWithFourDigitYears) {
    ShowActive();
    ASSERT_FALSE(compositions_.empty());
    EXPECT_EQ(PickerFormat(compositions_.back()), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("08.08.2011"));
    EXPECT_EQ(birthEdit_->actions().size(), 1) << "the calendar button";
    EXPECT_EQ(birthEdit_->minimumDate(), QDate(1601, 1, 1));
    EXPECT_EQ(birthEdit_->maximumDate(), QDate(9999, 12, 31));
    EXPECT_EQ(targetEdit_->minimumDate(), QDate(1601, 1, 1));
    EXPECT_EQ(targetEdit_->maximumDate(), QDate(9999, 12, 31));
}

// The calendar button's picture, from the desktop's icon theme, is no part of the first picture:
// each picker gets it once it has been painted.
TEST_F(MainWindowTest, CalendarButtonsGetTheirPictureAfterTheFirstPaint) {
    for (DatePicker* picker : {birthEdit_, targetEdit_}) {
        ASSERT_EQ(picker->actions().size(), 1);
        EXPECT_TRUE(picker->actions().front()->icon().isNull()) << "before the window is shown";
    }
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
    for (DatePicker* picker : {birthEdit_, targetEdit_}) {
        EXPECT_TRUE(QTest::qWaitFor([picker] {
            return !picker->actions().front()->icon().isNull();
        })) << "no picture after the first paint";
    }
}

// A user's edit must be on screen, complete, as soon as the key has been handled: the screen is
// grabbed without giving the event loop a turn. Each case starts from a fresh window, as the
// program does.
struct UserEditCase {
    const char* Name;
    bool TabToTarget;
    void (*Keys)(QWidget*);
    QDate Birth;
    QDate Target; // or, where it is null, today plus TargetDaysFromToday
    int TargetDaysFromToday;
};

void PrintTo(const UserEditCase& c, std::ostream* os) {
    *os << c.Name;
}

const UserEditCase UserEditCases[] = {
    {"day of birth typed", false, [](QWidget* w) { QTest::keyClicks(w, "03"); }, QDate(2011, 8, 3),
     QDate(), 0},
    {"birth date stepped up", false, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Up); },
     QDate(2011, 8, 9), QDate(), 0},
    {"birth year typed", false,
     [](QWidget* w) {
         QTest::keyClick(w, Qt::Key_End);
         QTest::keyClicks(w, "\b\b\b\b1980");
     },
     QDate(1980, 8, 8), QDate(), 0},
    {"target day stepped down", true, [](QWidget* w) { QTest::keyClick(w, Qt::Key_Down); },
     QDate(2011, 8, 8), QDate(), -1},
    {"target before birth", true, [](QWidget* w) { QTest::keyClicks(w, "01012000"); },
     QDate(2011, 8, 8), QDate(2000, 1, 1), 0},
};

class UserEdit : public MainWindowTest, public testing::WithParamInterface<UserEditCase> {};

TEST_P(UserEdit, RedrawsTheChartAtOnce) {
    const UserEditCase& c = GetParam();
    const QDate target =
        c.Target.isValid() ? c.Target : QDate::currentDate().addDays(c.TargetDaysFromToday);
    ShowActive();
    DatePicker* picker = birthEdit_;
    if (c.TabToTarget) {
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        picker = targetEdit_;
    }
    ASSERT_EQ(QApplication::focusWidget(), picker);
    const std::size_t before = compositions_.size();

    c.Keys(picker);

    EXPECT_EQ(birthEdit_->date(), c.Birth);
    EXPECT_EQ(targetEdit_->date(), target);
    ASSERT_GT(compositions_.size(), before);
    EXPECT_EQ(compositions_.back().Birth, dateTimeFromDate(c.Birth));
    EXPECT_EQ(compositions_.back().Target, dateTimeFromDate(target));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(c.Birth, target));
}

INSTANTIATE_TEST_SUITE_P(Edits, UserEdit, testing::ValuesIn(UserEditCases));

TEST_F(MainWindowTest, DayZeroIsAnOrdinaryBirthDate) {
    ShowActive();
    // A full field moves on to the next one by itself.
    QTest::keyClicks(birthEdit_, "30121899");
    EXPECT_EQ(birthEdit_->date(), QDate(1899, 12, 30));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(1899, 12, 30), QDate::currentDate()));
    EXPECT_TRUE(SettledBoxes().empty());
    EXPECT_EQ(compositions_.back().Birth, 0);
}

// A drawing that fails, whatever the failure, keeps the last good chart on the screen and is
// reported once, after the paint, in a box of its own; the next date change draws again.
struct FailureCase {
    const char* Name;
    void (*Throw)();
    const char* Message;
};

void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.Name;
}

const FailureCase FailureCases[] = {
    {"an error of the arithmetic", [] { throw planets::DateEncodingError(); },
     "Ungültiges Argument zum Codieren des Datums."},
    // The library's own text for this is English and names a type.
    {"memory running out", [] { throw std::bad_alloc(); }, "Zu wenig Arbeitsspeicher."},
};

class FailedDrawing : public WindowFixture, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedDrawing, KeepsTheScreenAndReportsOnceAfterThePaint) {
    const planets::SerialDate failingBirth = dateTimeFromDate(QDate(2011, 8, 3));
    fail_ = [failingBirth](const chart::ChartInputs& in) {
        if (in.Birth == failingBirth) {
            GetParam().Throw();
        }
    };
    ShowActive();
    const QImage before = ChartOnScreen();
    ASSERT_TRUE(before == ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));

    QTest::keyClicks(birthEdit_, "03");
    ASSERT_EQ(birthEdit_->date(), QDate(2011, 8, 3));
    EXPECT_TRUE(boxes_.empty()) << "the box opened inside the paint";
    EXPECT_TRUE(ChartOnScreen() == before);

    // Repaints with the same failing dates, as an uncovered window would get them.
    chartView_->repaint();
    chartView_->update();
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Umlaufuhr"));
    EXPECT_EQ(boxes[0].Text, QString::fromUtf8(GetParam().Message));
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].ButtonCount, 1);
    EXPECT_TRUE(boxes[0].HasOk);
    EXPECT_TRUE(ChartOnScreen() == before);

    // The program goes on: a good date draws again, and the failing one is reported anew.
    QTest::keyClick(birthEdit_, Qt::Key_Home);
    QTest::keyClick(birthEdit_, Qt::Key_Up);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 4));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 4), QDate::currentDate()));
    EXPECT_TRUE(SettledBoxes().empty());
    QTest::keyClick(birthEdit_, Qt::Key_Down);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 3));
    EXPECT_EQ(SettledBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Failures, FailedDrawing, testing::ValuesIn(FailureCases));

TEST_F(MainWindowTest, LocaleChangeTakesEffectFromTheNextDrawing) {
    ShowActive();
    settings_ = planets::DateSettingsFor(nullptr, "%Y-%m-%d");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form_.get(), &change);

    EXPECT_EQ(birthEdit_->text(), QStringLiteral("2011-08-08"));
    EXPECT_EQ(targetEdit_->text(), QDate::currentDate().toString(Qt::ISODate));
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));

    chartView_->repaint();
    EXPECT_EQ(compositions_.back().Pattern, planets::FormatOf(settings_.Pieces));
    EXPECT_EQ(PickerFormat(compositions_.back()), QStringLiteral("yyyy-MM-dd"));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));
}

// The user's locale for the length of a test: the C library's, from which the window reads its
// date settings, and Qt's, which the pickers write and read with.
class UserLocale {
public:
    explicit UserLocale(const char* name)
        : savedC_(std::setlocale(LC_ALL, nullptr)), savedQt_(QLocale()) {
        installed_ = std::setlocale(LC_ALL, name) != nullptr;
        QLocale::setDefault(QLocale(QString::fromLatin1(name).section(QLatin1Char('.'), 0, 0)));
    }
    ~UserLocale() {
        std::setlocale(LC_ALL, savedC_.c_str());
        QLocale::setDefault(savedQt_);
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    bool Installed() const { return installed_; }

private:
    std::string savedC_;
    QLocale savedQt_;
    bool installed_ = false;
};

// What a user of the picker's format types for a date given as day, month and year texts: the
// fields in the order of the picker's format, joined by separator. The order comes from the
// picker's format, so the keys follow whatever format the locale gives it.
QString KeysFor(const QString& format, const QString& day, const QString& month,
                const QString& year, const QString& separator) {
    QStringList fields;
    bool quoted = false;
    QChar last;
    for (const QChar c : format) {
        quoted = c == QLatin1Char('\'') ? !quoted : quoted;
        if (quoted || c == last) {
            continue;
        }
        last = c;
        if (c == QLatin1Char('d')) {
            fields << day;
        } else if (c == QLatin1Char('M')) {
            fields << month;
        } else if (c == QLatin1Char('y')) {
            fields << year;
        }
    }
    return fields.join(separator);
}

// The first character the picker's format writes between two fields that is not a letter,
// which is what a user of the locale types; "/" where the format has only letters there.
QString OwnSeparator(const QString& format) {
    bool quoted = false;
    for (QChar c : format) {
        if (c == QLatin1Char('\'')) {
            quoted = !quoted;
            continue;
        }
        if (!c.isLetter() && !c.isSpace()) {
            return c;
        }
    }
    return QStringLiteral("/");
}

// Keys as a user of the locale types them: the fields in the picker's order, or the year first
// as ISO 8601 writes dates, with a separator.
struct TypingCase {
    const char* Name;
    QString Day, Month, Year;
    QString Separator; // null: the picker's own
    bool YearFirst;    // in ISO 8601's order, whatever the picker's
    Qt::Key Leave;     // Qt::Key_unknown: the picker is not left
    QDate StartBirth;  // invalid: the layout's
    bool HeldAsTyped;  // Birth is held before the picker is left
    QDate Birth;
    // Where the picker counts the Buddhist era's years (th_TH, lo_LA), if that is not Birth: a
    // two-digit year is one of the era's, 2480 for 80.
    QDate EraBirth{};
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.Name;
}

// clang-format off
const TypingCase TypingCases[] = {
    {"one-digit fields, own separator", "3", "5", "1980", QString(), false, Qt::Key_unknown, {},
     true, QDate(1980, 5, 3)},
    {"two-digit fields, full stop", "03", "05", "1980", QStringLiteral("."), false,
     Qt::Key_unknown, {}, true, QDate(1980, 5, 3)},
    {"slash", "3", "12", "1980", QStringLiteral("/"), false, Qt::Key_unknown, {}, true,
     QDate(1980, 12, 3)},
    {"hyphen", "25", "5", "1980", QStringLiteral("-"), false, Qt::Key_unknown, {}, true,
     QDate(1980, 5, 25)},
    {"space", "3", "5", "1980", QStringLiteral(" "), false, Qt::Key_unknown, {}, true,
     QDate(1980, 5, 3)},
    {"full stop and space", "3", "5", "1980", QStringLiteral(". "), false, Qt::Key_unknown, {},
     true, QDate(1980, 5, 3)},
    {"no separators", "03", "05", "1980", QStringLiteral(""), false, Qt::Key_unknown, {}, true,
     QDate(1980, 5, 3)},
    {"29 February", "29", "02", "1980", QStringLiteral(""), false, Qt::Key_unknown, {}, true,
     QDate(1980, 2, 29)},
    {"31 May over 15 April", "31", "05", "2020", QStringLiteral(""), false, Qt::Key_unknown,
     QDate(2020, 4, 15), true, QDate(2020, 5, 31)},
    // A two-digit year is finished by what follows it, so whether it is held before the picker
    // is left depends on where the locale puts the year.
    {"two-digit year, then Tab", "3", "5", "80", QString(), false, Qt::Key_Tab, {}, false,
     QDate(1980, 5, 3), QDate(1937, 5, 3)},
    {"two-digit year, then Enter", "1", "1", "04", QString(), false, Qt::Key_Return, {}, false,
     QDate(2004, 1, 1), QDate(1961, 1, 1)},
    // A date written as ISO 8601 writes it, the year first, is that date in every locale.
    {"ISO 8601, the year first, then Tab", "23", "05", "1980", QStringLiteral("-"), true,
     Qt::Key_Tab, {}, true, QDate(1980, 5, 23)},
};
// clang-format on

const char* const TypingLocales[] = {"de_DE.UTF-8", "en_US.UTF-8", "en_GB.UTF-8", "hu_HU.UTF-8",
                                     "cs_CZ.UTF-8", "sv_SE.UTF-8", "ko_KR.UTF-8", "ja_JP.UTF-8",
                                     "ar_SA.UTF-8", "fa_IR",       "th_TH.UTF-8", "lo_LA.UTF-8"};

// Where the pickers count the years of the Buddhist era.
bool BuddhistEra(std::string_view locale) {
    return locale.starts_with("th_TH") || locale.starts_with("lo_LA");
}

// A fresh window in the user's locale for every case.
class WindowInLocale : public MainWindowTest {
protected:
    // From the test's SetUp: the user's locale is locale, and the window is made in it.
    void SetUpIn(const char* locale) {
        user_.emplace(locale);
        ASSERT_TRUE(user_->Installed()) << locale << " is not installed";
        settings_ = planets::ReadLocaleDateSettings();
        MainWindowTest::SetUp();
    }

    void TearDown() override {
        MainWindowTest::TearDown();
        user_.reset();
    }

    std::optional<UserLocale> user_;
};

class TypedInLocale : public WindowInLocale,
                      public testing::WithParamInterface<std::tuple<const char*, TypingCase>> {
protected:
    void SetUp() override { SetUpIn(std::get<0>(GetParam())); }
};

TEST_P(TypedInLocale, DatesTypedAsWritten) {
    const auto& [locale, c] = GetParam();
    const QDate today = QDate::currentDate();
    ShowActive();
    ASSERT_FALSE(compositions_.empty());
    const QString format = PickerFormat(compositions_.back());
    const QString separator = c.Separator.isNull() ? OwnSeparator(format) : c.Separator;
    const QString keys = c.YearFirst ? QStringList{c.Year, c.Month, c.Day}.join(separator)
                                     : KeysFor(format, c.Day, c.Month, c.Year, separator);
    SCOPED_TRACE(std::string(locale) + ", " + c.Name + ": \"" + keys.toStdString() + "\" into " +
                 format.toStdString());
    const QDate birth = BuddhistEra(locale) && c.EraBirth.isValid() ? c.EraBirth : c.Birth;
    if (c.StartBirth.isValid()) {
        birthEdit_->setDate(c.StartBirth);
    }
    ASSERT_EQ(QApplication::focusWidget(), birthEdit_);
    ASSERT_EQ(birthEdit_->chosenField(), 0);
    const std::size_t before = compositions_.size();

    QTest::keyClicks(birthEdit_, keys);
    if (c.HeldAsTyped) {
        EXPECT_EQ(birthEdit_->date(), birth) << "as the keys were typed";
    }
    if (c.Leave != Qt::Key_unknown) {
        QTest::keyClick(birthEdit_, c.Leave);
    }

    EXPECT_EQ(birthEdit_->date(), birth);
    EXPECT_EQ(targetEdit_->date(), today);
    EXPECT_EQ(QApplication::focusWidget(), c.Leave == Qt::Key_Tab ? targetEdit_ : birthEdit_);
    ASSERT_GT(compositions_.size(), before);
    EXPECT_EQ(compositions_.back().Birth, dateTimeFromDate(birth));
    // Written as the window writes dates in this locale, whatever that is.
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(birth, today, compositions_.back().Settings));
    if (c.Leave != Qt::Key_unknown) {
        // An era's year is written as the chart writes it; Qt has no calendar for it.
        EXPECT_EQ(birthEdit_->text(),
                  BuddhistEra(locale) ? QString::fromStdString(planets::DateText(
                                            dateTimeFromDate(birth), compositions_.back().Settings))
                                      : birthEdit_->locale().toString(birth, format));
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TypedInLocale,
                         testing::Combine(testing::ValuesIn(TypingLocales),
                                          testing::ValuesIn(TypingCases)));

// A year of one or two digits is a birth's year not after this one, and the target's year within
// 50 years of this one; the picker then shows it with four digits.
TEST_F(MainWindowTest, ShortYearsAreReadForEachPicker) {
    ShowActive();
    QTest::keyClicks(birthEdit_, "3.5.68");
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1968, 5, 3));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1968"));
    ASSERT_EQ(QApplication::focusWidget(), targetEdit_);
    QTest::keyClicks(targetEdit_, "3.5.68");
    QTest::keyClick(targetEdit_, Qt::Key_Return);
    EXPECT_EQ(targetEdit_->date(), QDate(2068, 5, 3));
    EXPECT_EQ(targetEdit_->text(), QStringLiteral("03.05.2068"));
}

// Tabs and line breaks in a paste, as from a spreadsheet's cells or a text's lines, separate
// numbers as spaces do, and are shown as spaces.
TEST_F(MainWindowTest, TabsAndLineBreaksInAPasteSeparate) {
    ShowActive();
    auto* picker = qobject_cast<DatePicker*>(birthEdit_);
    ASSERT_NE(picker, nullptr);
    const struct {
        const char* Name;
        const char* Clipboard;
        const char* Shown;
        QDate Birth; // invalid: refused
    } cases[] = {
        {"three cells", "3\t5\t1980", "3 5 1980", QDate(1980, 5, 3)},
        {"three lines", "3\n5\n1980\n", "3 5 1980 ", QDate(1980, 5, 3)},
        {"Windows lines", "3\r\n5\r\n1980", "3  5  1980", QDate(1980, 5, 3)},
        {"a line break in the day", "1\n2.3.1980", "1 2.3.1980", QDate()},
    };
    const QDate held(2011, 8, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        birthEdit_->setDate(held);
        birthEdit_->setFocus();
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.Clipboard));
        QTest::keyClick(birthEdit_, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(birthEdit_->text(), QString::fromUtf8(c.Shown));
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        EXPECT_EQ(birthEdit_->date(), c.Birth.isValid() ? c.Birth : held);
        EXPECT_EQ(picker->refusalNote() != nullptr, !c.Birth.isValid());
    }
}

// Types text key by key, also the characters QTest has no key for, as a keyboard layout of the
// locale sends them: a key event carrying the character.
void TypeKeys(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Dates typed with the locale's own words between the numbers, exactly as the picker shows them.
TEST_F(MainWindowTest, TypedWithTheLocalesWords) {
    const struct {
        const char* Locale;
        const char* Keys;
    } cases[] = {
        {"ko_KR.UTF-8", "1980년 5월 3일"},
        {"ko_KR.UTF-8", "1980. 5. 3."},
        {"ja_JP.UTF-8", "1980年5月3日"},
        {"zh_CN.UTF-8", "1980年05月03日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + ": " + c.Keys);
        UserLocale user(c.Locale);
        ASSERT_TRUE(user.Installed());
        settings_ = planets::ReadLocaleDateSettings();
        QEvent change(QEvent::LocaleChange);
        QApplication::sendEvent(form_.get(), &change);
        ShowActive();
        birthEdit_->setDate(QDate(2011, 8, 8));
        QTest::keyClick(birthEdit_, Qt::Key_End);
        TypeKeys(birthEdit_, QString::fromUtf8(c.Keys));
        EXPECT_EQ(birthEdit_->text(), QString::fromUtf8(c.Keys));
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
        ASSERT_FALSE(compositions_.empty());
        EXPECT_EQ(birthEdit_->text(), birthEdit_->locale().toString(
                                          QDate(1980, 5, 3), PickerFormat(compositions_.back())));
        QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

// What is no whole date when the user leaves the picker gives way to the date held before, whole,
// which the picker shows again, with a note that says so and that screen readers get as an alert.
struct RefusedCase {
    const char* Name;
    const char* Keys;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.Name;
}

// Without a window manager, or with one whose focus follows the pointer, keys reach a window that
// is not the active one; moving the focus there sends no focus-out, and Tab must still end typing.
TEST_F(MainWindowTest, TabEndsTypingInAWindowThatIsNotActive) {
    ShowActive();
    QWidget other;
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(form_->isActiveWindow());
    QTest::keyClicks(birthEdit_, "3.5.80");
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1980"));
    EXPECT_EQ(targetEdit_->date(), QDate::currentDate());
}

const RefusedCase RefusedCases[] = {
    {"29 February 1900", "29.02.1900"},
    {"a year before 1601", "31.12.1600"},
    {"three-digit year", "1.1.198"},
    {"31 February", "31.02.2011"},
    {"31 February of another year", "31.02.1980"},
    {"day and month only", "3.5"},
    {"a month name", "3. Mai 1980"},
};

class RefusedDate : public MainWindowTest, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedDate, LeavesTheDateBeforeWholeAndSaysSo) {
    const RefusedCase& c = GetParam();
    ShowActive();
    auto* picker = qobject_cast<DatePicker*>(birthEdit_);
    ASSERT_NE(picker, nullptr);
    TypeKeys(birthEdit_, QString::fromUtf8(c.Keys));
    EXPECT_EQ(birthEdit_->text(), QString::fromUtf8(c.Keys)) << "not what was typed";
    EXPECT_EQ(picker->refusalNote(), nullptr);
    QTest::keyClick(birthEdit_, Qt::Key_Tab);

    EXPECT_EQ(QApplication::focusWidget(), targetEdit_);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("08.08.2011"));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));
    QLabel* note = picker->refusalNote();
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_TRUE(note->text().contains(QString::fromUtf8(c.Keys)));
    EXPECT_TRUE(note->text().contains(QStringLiteral("08.08.2011")));
    // Inside the window, over neither picker.
    const QRect noteRect(note->mapTo(form_.get(), QPoint(0, 0)), note->size());
    EXPECT_TRUE(form_->rect().contains(noteRect));
    for (const QWidget* edit : {birthEdit_, targetEdit_}) {
        EXPECT_FALSE(
            noteRect.intersects(QRect(edit->mapTo(form_.get(), QPoint(0, 0)), edit->size())));
    }
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(note);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), note->text());
    EXPECT_TRUE(SettledBoxes().empty()) << "a modal box instead of a note";

    // The next typing in the picker takes the note away.
    QTest::keyClick(targetEdit_, Qt::Key_Tab);
    QTest::keyClicks(birthEdit_, "3.5.1980");
    EXPECT_EQ(picker->refusalNote(), nullptr);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
}

INSTANTIATE_TEST_SUITE_P(Dates, RefusedDate, testing::ValuesIn(RefusedCases));

// However the cursor got where it is, a whole date typed is that date.
struct CursorCase {
    const char* Name;
    void (*Place)(DatePicker* birth, DatePicker* target);
};

void PrintTo(const CursorCase& c, std::ostream* os) {
    *os << c.Name;
}

// Clicks on the character at index in the picker's text.
void ClickAt(DatePicker* picker, int index) {
    QLineEdit* edit = picker;
    const QFontMetrics metrics(edit->font());
    const QPoint at(edit->contentsRect().left() + 2 +
                        metrics.horizontalAdvance(edit->text().left(index)) + 2,
                    edit->height() / 2);
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
}

const CursorCase CursorCases[] = {
    {"as the window starts", [](DatePicker*, DatePicker*) {}},
    {"a click after the text",
     [](DatePicker* birth, DatePicker*) {
         QLineEdit* edit = birth;
         QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 3, edit->height() / 2));
     }},
    {"a click on the month", [](DatePicker* birth, DatePicker*) { ClickAt(birth, 3); }},
    {"a click on the year", [](DatePicker* birth, DatePicker*) { ClickAt(birth, 7); }},
    {"End", [](DatePicker* birth, DatePicker*) { QTest::keyClick(birth, Qt::Key_End); }},
    {"Right to the month",
     [](DatePicker* birth, DatePicker*) {
         QTest::keyClick(birth, Qt::Key_Right);
         QTest::keyClick(birth, Qt::Key_Right);
         QTest::keyClick(birth, Qt::Key_Right);
     }},
    {"Tab, then Shift+Tab back",
     [](DatePicker* birth, DatePicker* target) {
         QTest::keyClick(birth, Qt::Key_Tab);
         QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
     }},
    {"the whole text selected with Shift+End",
     [](DatePicker* birth, DatePicker*) {
         QTest::keyClick(birth, Qt::Key_Home);
         QTest::keyClick(birth, Qt::Key_End, Qt::ShiftModifier);
     }},
    {"a step up in the year first",
     [](DatePicker* birth, DatePicker*) {
         QTest::keyClick(birth, Qt::Key_End);
         QTest::keyClick(birth, Qt::Key_Up);
     }},
};

class TypedWherever : public MainWindowTest, public testing::WithParamInterface<CursorCase> {};

TEST_P(TypedWherever, AWholeDateIsThatDate) {
    ShowActive();
    GetParam().Place(birthEdit_, targetEdit_);
    ASSERT_EQ(QApplication::focusWidget(), birthEdit_);
    for (const char* keys : {"3.5.1980", "03051980", "3. 5. 80"}) {
        SCOPED_TRACE(keys);
        birthEdit_->setDate(QDate(2011, 8, 8));
        GetParam().Place(birthEdit_, targetEdit_);
        QTest::keyClicks(birthEdit_, QLatin1String(keys));
        QTest::keyClick(birthEdit_, Qt::Key_Return);
        EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
        EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1980"));
        EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(1980, 5, 3), QDate::currentDate()));
    }
}

INSTANTIATE_TEST_SUITE_P(Cursor, TypedWherever, testing::ValuesIn(CursorCases));

// One number into one field, for those who edit a date field by field.
TEST_F(MainWindowTest, ANumberReplacesTheChosenField) {
    const struct {
        const char* Name;
        void (*Place)(DatePicker* birth, DatePicker* target);
        const char* Keys;
        QDate Birth;
    } cases[] = {
        {"the day, selected after Tab",
         [](DatePicker* birth, DatePicker* target) {
             // Round the tab order: the target date, the chart, the birth date.
             QTest::keyClick(birth, Qt::Key_Tab);
             QTest::keyClick(target, Qt::Key_Tab);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
         },
         "25", QDate(2011, 8, 25)},
        {"a click on the month", [](DatePicker* birth, DatePicker*) { ClickAt(birth, 3); }, "12",
         QDate(2011, 12, 8)},
        {"a click on the year", [](DatePicker* birth, DatePicker*) { ClickAt(birth, 8); }, "1980",
         QDate(1980, 8, 8)},
        {"a two-digit year after Shift+Tab back",
         [](DatePicker* birth, DatePicker* target) {
             QTest::keyClick(birth, Qt::Key_Tab);
             QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier);
         },
         "80", QDate(1980, 8, 8)},
        {"Home, then Right to the month",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClick(birth, Qt::Key_Home);
             for (int i = 0; i < 3; ++i) {
                 QTest::keyClick(birth, Qt::Key_Right);
             }
         },
         "3", QDate(2011, 3, 8)},
    };
    ShowActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        birthEdit_->setDate(QDate(2011, 8, 8));
        c.Place(birthEdit_, targetEdit_);
        QTest::keyClicks(birthEdit_, QLatin1String(c.Keys));
        QTest::keyClick(birthEdit_, Qt::Key_Return);
        EXPECT_EQ(birthEdit_->date(), c.Birth);
        EXPECT_TRUE(ChartOnScreen() == ExpectedChart(c.Birth, QDate::currentDate()));
    }
}

// Backspace and Delete edit the text as it is shown, never a field out of sight.
TEST_F(MainWindowTest, BackspaceAndDeleteEditTheTypedText) {
    ShowActive();
    auto* picker = qobject_cast<DatePicker*>(birthEdit_);
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(birthEdit_, "3.6.");
    QTest::keyClicks(birthEdit_, "\b\b");
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("3."));
    QTest::keyClicks(birthEdit_, "5.1980");
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));

    // Delete in the middle: what is shown is the text, and the chart the date before it.
    QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClicks(birthEdit_, "03.05.2019");
    EXPECT_EQ(birthEdit_->date(), QDate(2019, 5, 3));
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(birthEdit_, Qt::Key_Left);
    }
    QTest::keyClick(birthEdit_, Qt::Key_Delete);
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.019"));
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(1980, 5, 3), QDate::currentDate()));
    QTest::keyClicks(birthEdit_, "1");
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1019"));
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1980"));
    EXPECT_NE(picker->refusalNote(), nullptr);
}

TEST_F(MainWindowTest, EscapeTakesTheTypingBack) {
    ShowActive();
    auto* picker = qobject_cast<DatePicker*>(birthEdit_);
    ASSERT_NE(picker, nullptr);
    QTest::keyClicks(birthEdit_, "3.5.1980");
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    QTest::keyClick(birthEdit_, Qt::Key_Escape);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("08.08.2011"));
    EXPECT_EQ(picker->refusalNote(), nullptr);
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 8), QDate::currentDate()));
}

// The picker's signals as a contract, one user action to a row, each in a fresh window whose
// birth date, 8 August 2011, has its day chosen: every date held on the way (dateChanged), each
// date the user settles on (dateCommitted) and each refusal with the note's message
// (dateRefused). Before is what the user did first, which is not counted.
struct SignalCase {
    const char* Name;
    void (*Before)(DatePicker* birth);
    void (*Action)(DatePicker* birth);
    std::vector<QDate> Changed;
    int Committed;
    std::vector<const char*> Refused;
};

void PrintTo(const SignalCase& c, std::ostream* os) {
    *os << c.Name;
}

// What the user does, before the action or as it.
void Nothing(DatePicker*) {}
void TypeADate(DatePicker* birth) {
    QTest::keyClicks(birth, "3.5.1980");
}
void TypeAShortYear(DatePicker* birth) {
    QTest::keyClicks(birth, "3.5.80");
}
void TypeNoDate(DatePicker* birth) {
    QTest::keyClicks(birth, "31.02.2011");
}
void PressTab(DatePicker* birth) {
    QTest::keyClick(birth, Qt::Key_Tab);
}
void PressEnter(DatePicker* birth) {
    QTest::keyClick(birth, Qt::Key_Return);
}
void PressEscape(DatePicker* birth) {
    QTest::keyClick(birth, Qt::Key_Escape);
}
void PressUp(DatePicker* birth) {
    QTest::keyClick(birth, Qt::Key_Up);
}
void OpenTheCalendar(DatePicker* birth) {
    QTest::keyClick(birth, Qt::Key_F4);
}
// In the open calendar, which has the keys.
void PickTheNextDay(DatePicker*) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}
void GoToTheNextDay(DatePicker* birth) {
    OpenTheCalendar(birth);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
}
void CloseTheCalendar(DatePicker*) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
}

// clang-format off
const SignalCase SignalCases[] = {
    // The day alone, no date once the full stop makes the text one of its own, the whole date.
    {"typing a date", Nothing, TypeADate,
     {QDate(2011, 8, 3), QDate(2011, 8, 8), QDate(1980, 5, 3)}, 0, {}},
    {"Tab after typing a date", TypeADate, PressTab, {}, 1, {}},
    {"Enter after a two-digit year", TypeAShortYear, PressEnter, {QDate(1980, 5, 3)}, 1, {}},
    {"Escape after typing a date", TypeADate, PressEscape, {QDate(2011, 8, 8)}, 0, {}},
    {"a step with Up", Nothing, PressUp, {QDate(2011, 8, 9)}, 1, {}},
    {"Tab without typing", Nothing, PressTab, {}, 0, {}},
    {"a day picked in the calendar", OpenTheCalendar, PickTheNextDay, {QDate(2011, 8, 9)}, 1, {}},
    {"the calendar closed with Escape after a day", GoToTheNextDay, CloseTheCalendar,
     {QDate(2011, 8, 8)}, 1, {}},
    {"a refused text, then Tab", TypeNoDate, PressTab, {}, 0,
     {"„31.02.2011“: diesen Tag gibt es nicht. Es bleibt beim 08.08.2011."}},
};
// clang-format on

class PickerSignals : public MainWindowTest, public testing::WithParamInterface<SignalCase> {};

TEST_P(PickerSignals, OfEachUserAction) {
    const SignalCase& c = GetParam();
    ShowActive();
    ASSERT_EQ(QApplication::focusWidget(), birthEdit_);
    ASSERT_EQ(birthEdit_->chosenField(), 0);
    c.Before(birthEdit_);
    QSignalSpy changed(birthEdit_, &DatePicker::dateChanged);
    QSignalSpy committed(birthEdit_, &DatePicker::dateCommitted);
    QSignalSpy refused(birthEdit_, &DatePicker::dateRefused);

    c.Action(birthEdit_);

    std::vector<QDate> dates;
    for (const QList<QVariant>& arguments : changed) {
        dates.push_back(arguments.at(0).toDate());
    }
    EXPECT_EQ(dates, c.Changed);
    EXPECT_EQ(committed.count(), c.Committed);
    std::vector<QString> messages;
    for (const QList<QVariant>& arguments : refused) {
        messages.push_back(arguments.at(0).toString());
    }
    std::vector<QString> expected;
    for (const char* message : c.Refused) {
        expected.push_back(QString::fromUtf8(message));
    }
    EXPECT_EQ(messages, expected);
}

INSTANTIATE_TEST_SUITE_P(Actions, PickerSignals, testing::ValuesIn(SignalCases));

// An input method or the compose key hands over a whole string at once.
TEST_F(MainWindowTest, InputMethodTextFollowsTheSameRules) {
    ShowActive();
    QInputMethodEvent composing(QStringLiteral("3"), {});
    QApplication::sendEvent(birthEdit_, &composing);
    // Composed where a key would go: into the day, which is selected as the window starts; Qt
    // draws what is being composed at the cursor, in the place of the day.
    EXPECT_EQ(birthEdit_->text(), QStringLiteral(".08.2011"));
    EXPECT_EQ(birthEdit_->cursorPosition(), 0);
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8)) << "held before it was committed";
    QInputMethodEvent committed;
    committed.setCommitString(QStringLiteral("3.5."));
    QApplication::sendEvent(birthEdit_, &committed);
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("3.5."));
    QTest::keyClicks(birthEdit_, "1980");
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(1980, 5, 3), QDate::currentDate()));
}

// A paste is typed text too, and a long one that is no date is named by its beginning.
TEST_F(MainWindowTest, APasteIsTypedText) {
    ShowActive();
    auto* picker = qobject_cast<DatePicker*>(birthEdit_);
    ASSERT_NE(picker, nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("3. 5. 1980"));
    QTest::keyClick(birthEdit_, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("3. 5. 1980"));
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));

    QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    QGuiApplication::clipboard()->setText(QStringLiteral("Geboren am dritten Mai 1980 in Bonn"));
    QTest::keyClick(birthEdit_, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    ASSERT_NE(picker->refusalNote(), nullptr);
    EXPECT_EQ(picker->refusalNote()->text(),
              QStringLiteral("„Geboren am dritten Mai 1…“ ist kein Datum; bitte als TT.MM.JJJJ "
                             "eingeben. Es bleibt beim 03.05.1980."));
}

// The context menu's Paste is typed text, as Ctrl+V is: Qt's own would paste straight into the
// line edit and refuse most dates.
TEST_F(MainWindowTest, TheContextMenusPasteIsTypedText) {
    ShowActive();
    QGuiApplication::clipboard()->setText(QStringLiteral("3. 5. 1980"));
    const QStringList entries =
        UseContextMenu([this] { OpenWithMouse(*birthEdit_); }, QStringLiteral("Paste"));
    ASSERT_TRUE(entries.join(QLatin1Char('\n')).contains(QStringLiteral("Paste")));
    QTest::keyClick(birthEdit_, Qt::Key_Tab);
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
}

// Chooses the entry of the picker's context menu that Qt writes as entry (without the mnemonic's
// '&'); whether it was there and could be chosen.
bool ChooseFromMenu(DatePicker* picker, const char* entry) {
    const QString wanted = QString::fromLatin1(entry);
    const QStringList entries = UseContextMenu([picker] { OpenWithMouse(*picker); }, wanted);
    return std::any_of(entries.begin(), entries.end(), [&wanted](const QString& shown) {
        return shown.section(QLatin1Char('\t'), 0, 0) == wanted;
    });
}

// Qt's own ways of editing a line edit go through the same rules as keys.
TEST_F(MainWindowTest, QtsOwnEditsFollowTheRules) {
    const struct {
        const char* Name;
        std::function<void(DatePicker* birth, DatePicker* target)> Edit;
        QDate Birth;
        bool Refused;
    } cases[] = {
        {"select all and type",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClick(birth, Qt::Key_A, Qt::ControlModifier);
             QTest::keyClicks(birth, "3.5.1980");
         },
         QDate(1980, 5, 3), false},
        {"double-click the month and type",
         [](DatePicker* birth, DatePicker*) {
             const QFontMetrics metrics(birth->font());
             const QRect cursor = birth->inputMethodQuery(Qt::ImCursorRectangle).toRect();
             birth->setCursorPosition(0);
             const QPoint at(birth->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x() +
                                 metrics.horizontalAdvance(QStringLiteral("08.0")),
                             cursor.center().y());
             QTest::mouseDClick(birth, Qt::LeftButton, {}, at);
             QTest::keyClicks(birth, "12");
         },
         QDate(2011, 12, 8), false},
        {"Ctrl+Z after a typed date",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClicks(birth, "3.5.1980");
             QTest::keyClick(birth, Qt::Key_Return);
             EXPECT_EQ(birth->date(), QDate(1980, 5, 3));
             for (int i = 0; i < 6; ++i) {
                 QTest::keyClick(birth, Qt::Key_Z, Qt::ControlModifier);
             }
         },
         QDate(2011, 8, 8), false},
        {"the menu's Cut on the day, then a number",
         [](DatePicker* birth, DatePicker*) {
             ASSERT_TRUE(ChooseFromMenu(birth, "Cut"));
             EXPECT_EQ(birth->text(), QStringLiteral(".08.2011"));
             QTest::keyClicks(birth, "15");
         },
         QDate(2011, 8, 15), false},
        {"the menu's Cut, then its Paste",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClick(birth, Qt::Key_A, Qt::ControlModifier);
             ASSERT_TRUE(ChooseFromMenu(birth, "Cut"));
             EXPECT_TRUE(birth->text().isEmpty());
             QGuiApplication::clipboard()->setText(QStringLiteral("3.5.1980"));
             ASSERT_TRUE(ChooseFromMenu(birth, "Paste"));
         },
         QDate(1980, 5, 3), false},
        // Undo takes back what was typed after the day, as far as the text "31..08.2011",
        // which the rules read as a date.
        {"the menu's Undo after typing",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClicks(birth, "31.02.");
             ASSERT_TRUE(ChooseFromMenu(birth, "Undo"));
             EXPECT_EQ(birth->text(), QStringLiteral("31..08.2011"));
         },
         QDate(2011, 8, 31), false},
        {"the menu's Cut leaving nothing",
         [](DatePicker* birth, DatePicker*) {
             QTest::keyClick(birth, Qt::Key_A, Qt::ControlModifier);
             ASSERT_TRUE(ChooseFromMenu(birth, "Cut"));
         },
         QDate(2011, 8, 8), true},
    };
    ShowActive();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        birthEdit_->setDate(QDate(2011, 8, 8));
        birthEdit_->setFocus();
        QTest::keyClick(birthEdit_, Qt::Key_Home);
        QTest::keyClick(birthEdit_, Qt::Key_Right);
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(birthEdit_, Qt::Key_Home);
        // The day, selected as after Tab.
        birthEdit_->setSelection(0, 2);
        c.Edit(birthEdit_, targetEdit_);
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        EXPECT_EQ(birthEdit_->date(), c.Birth);
        EXPECT_EQ(birthEdit_->refusalNote() != nullptr, c.Refused);
        EXPECT_TRUE(ChartOnScreen() == ExpectedChart(c.Birth, QDate::currentDate()));
        QTest::keyClick(targetEdit_, Qt::Key_Backtab, Qt::ShiftModifier);
    }
}

// A date dragged from one picker to the other is copied there: the other keeps its own.
TEST_F(MainWindowTest, ADateDraggedToTheOtherPickerIsCopied) {
    ShowActive();
    birthEdit_->setDate(QDate(1980, 5, 3));
    auto* dragged = new QMimeData;
    dragged->setText(birthEdit_->text());
    const QPoint at(5, targetEdit_->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(targetEdit_, &enter);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, dragged, Qt::LeftButton, {});
    QApplication::sendEvent(targetEdit_, &drop);
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    QTest::keyClick(targetEdit_, Qt::Key_Tab);
    EXPECT_EQ(targetEdit_->date(), QDate(1980, 5, 3));
    EXPECT_EQ(birthEdit_->date(), QDate(1980, 5, 3));
    EXPECT_EQ(birthEdit_->text(), QStringLiteral("03.05.1980"));
    delete dragged;
}

// Up and Down step the field the cursor is in, in the typed text too.
TEST_F(MainWindowTest, StepsTheFieldUnderTheCursor) {
    ShowActive();
    QTest::keyClicks(birthEdit_, "3.5.1980");
    QTest::keyClick(birthEdit_, Qt::Key_Up);
    EXPECT_EQ(birthEdit_->date(), QDate(1981, 5, 3));
    QTest::keyClicks(birthEdit_, "4.6.1990");
    QTest::keyClick(birthEdit_, Qt::Key_Home);
    QTest::keyClick(birthEdit_, Qt::Key_Right);
    QTest::keyClick(birthEdit_, Qt::Key_Right);
    QTest::keyClick(birthEdit_, Qt::Key_Right);
    QTest::keyClick(birthEdit_, Qt::Key_Down);
    EXPECT_EQ(birthEdit_->date(), QDate(1990, 5, 4));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(1990, 5, 4), QDate::currentDate()));
}

struct CalendarKeysCase {
    const char* Name;
    Qt::Key Open;
    Qt::KeyboardModifiers Modifiers;
    Qt::Key Move;
    Qt::Key Close;
    QDate Birth;
    QDate Kept; // after the calendar has closed
};

void PrintTo(const CalendarKeysCase& c, std::ostream* os) {
    *os << c.Name;
}

const CalendarKeysCase CalendarKeysCases[] = {
    {"F4, Right, Escape", Qt::Key_F4, Qt::NoModifier, Qt::Key_Right, Qt::Key_Escape,
     QDate(2011, 8, 9), QDate(2011, 8, 8)},
    {"Alt+Down, Down, Return", Qt::Key_Down, Qt::AltModifier, Qt::Key_Down, Qt::Key_Return,
     QDate(2011, 8, 15), QDate(2011, 8, 15)},
};

class CalendarKeys : public MainWindowTest, public testing::WithParamInterface<CalendarKeysCase> {};

TEST_P(CalendarKeys, OpenTheCalendarAndPickInIt) {
    const CalendarKeysCase& c = GetParam();
    ShowActive();
    QTest::keyClick(birthEdit_, c.Open, c.Modifiers);
    auto* calendar = birthEdit_->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    QWidget* popup = calendar->window();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8)) << "the key stepped the date";
    QWidget* keys = QApplication::focusWidget();
    ASSERT_NE(keys, nullptr);
    ASSERT_TRUE(popup->isAncestorOf(keys));

    QTest::keyClick(keys, c.Move);
    EXPECT_EQ(birthEdit_->date(), c.Birth);
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(c.Birth, QDate::currentDate()));
    QTest::keyClick(QApplication::focusWidget(), c.Close);
    EXPECT_FALSE(popup->isVisible());
    // The keys come back to the picker, for those who have nothing but the keyboard.
    EXPECT_EQ(QApplication::focusWidget(), birthEdit_);
    EXPECT_EQ(birthEdit_->date(), c.Kept);
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(c.Kept, QDate::currentDate()));
}

INSTANTIATE_TEST_SUITE_P(Keys, CalendarKeys, testing::ValuesIn(CalendarKeysCases));

// Thai and Lao write years in the Buddhist era (2554 for 2011), and so do the pickers: they show
// them, read a typed four-digit year from the era's year of 1601 (2144) on as one of the era's
// and one before as Gregorian, read two-digit years around the era's year of today, and step
// and pick in the calendar as ever. Screen readers and Copy get the year as the picker shows
// it; the chart is the locale's as ever. German is the control, whose 2523 is 2523.
enum class EraAction { TypeAndTab, StepTheYearUp, PickTheNextDayInTheCalendar };

struct EraCase {
    const char* Locale;
    const char* Name;
    EraAction Action;
    const char* Keys; // typed with TypeAndTab
    QDate Birth;
    const char* Shown;
};

void PrintTo(const EraCase& c, std::ostream* os) {
    *os << c.Locale << ", " << c.Name;
}

// clang-format off
const EraCase EraCases[] = {
    {"th_TH.UTF-8", "as Thais write it", EraAction::TypeAndTab, "3/5/2523", QDate(1980, 5, 3), "03/05/2523"},
    {"th_TH.UTF-8", "full fields", EraAction::TypeAndTab, "03/05/2523", QDate(1980, 5, 3), "03/05/2523"},
    {"th_TH.UTF-8", "a Gregorian year", EraAction::TypeAndTab, "3/5/1980", QDate(1980, 5, 3), "03/05/2523"},
    {"th_TH.UTF-8", "a two-digit year", EraAction::TypeAndTab, "3/5/23", QDate(1980, 5, 3), "03/05/2523"},
    {"th_TH.UTF-8", "Up on the year", EraAction::StepTheYearUp, "", QDate(2012, 8, 8), "08/08/2555"},
    {"th_TH.UTF-8", "a day picked in the calendar", EraAction::PickTheNextDayInTheCalendar, "", QDate(2011, 8, 9), "09/08/2554"},
    {"lo_LA.UTF-8", "as written there", EraAction::TypeAndTab, "3/5/2523", QDate(1980, 5, 3), "03/05/2523"},
    {"lo_LA.UTF-8", "full fields", EraAction::TypeAndTab, "03/05/2523", QDate(1980, 5, 3), "03/05/2523"},
    {"lo_LA.UTF-8", "a Gregorian year", EraAction::TypeAndTab, "3/5/1980", QDate(1980, 5, 3), "03/05/2523"},
    {"lo_LA.UTF-8", "a two-digit year", EraAction::TypeAndTab, "3/5/23", QDate(1980, 5, 3), "03/05/2523"},
    {"lo_LA.UTF-8", "Up on the year", EraAction::StepTheYearUp, "", QDate(2012, 8, 8), "08/08/2555"},
    {"lo_LA.UTF-8", "a day picked in the calendar", EraAction::PickTheNextDayInTheCalendar, "", QDate(2011, 8, 9), "09/08/2554"},
    {"de_DE.UTF-8", "2523 is 2523", EraAction::TypeAndTab, "3.5.2523", QDate(2523, 5, 3), "03.05.2523"},
    {"de_DE.UTF-8", "1980", EraAction::TypeAndTab, "3.5.1980", QDate(1980, 5, 3), "03.05.1980"},
    {"de_DE.UTF-8", "a two-digit year", EraAction::TypeAndTab, "3.5.23", QDate(2023, 5, 3), "03.05.2023"},
    {"de_DE.UTF-8", "Up on the year", EraAction::StepTheYearUp, "", QDate(2012, 8, 8), "08.08.2012"},
    {"de_DE.UTF-8", "a day picked in the calendar", EraAction::PickTheNextDayInTheCalendar, "", QDate(2011, 8, 9), "09.08.2011"},
};
// clang-format on

class EraYears : public WindowInLocale, public testing::WithParamInterface<EraCase> {
protected:
    void SetUp() override { SetUpIn(GetParam().Locale); }
};

TEST_P(EraYears, ShownTypedSteppedAndPickedAsTheChartWritesThem) {
    const EraCase& c = GetParam();
    ShowActive();
    ASSERT_EQ(QApplication::focusWidget(), birthEdit_);
    EXPECT_EQ(birthEdit_->text(), QString::fromStdString(planets::DateText(
                                      dateTimeFromDate(QDate(2011, 8, 8)), settings_)))
        << "the layout's birth date, 8 August 2011, as the chart writes it";
    switch (c.Action) {
    case EraAction::TypeAndTab:
        TypeKeys(birthEdit_, QString::fromUtf8(c.Keys));
        QTest::keyClick(birthEdit_, Qt::Key_Tab);
        break;
    case EraAction::StepTheYearUp:
        QTest::keyClick(birthEdit_, Qt::Key_End);
        QTest::keyClick(birthEdit_, Qt::Key_Up);
        break;
    case EraAction::PickTheNextDayInTheCalendar:
        OpenTheCalendar(birthEdit_);
        PickTheNextDay(birthEdit_);
        break;
    }

    EXPECT_EQ(birthEdit_->date(), c.Birth);
    EXPECT_EQ(birthEdit_->text(), QString::fromUtf8(c.Shown));
    QAccessibleInterface* picker = QAccessible::queryAccessibleInterface(birthEdit_);
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->text(QAccessible::Value), QString::fromUtf8(c.Shown));
    ASSERT_FALSE(compositions_.empty());
    EXPECT_EQ(compositions_.back().Birth, dateTimeFromDate(c.Birth));
    EXPECT_TRUE(ChartOnScreen() ==
                ExpectedChart(c.Birth, QDate::currentDate(), compositions_.back().Settings));
    chartView_->setFocus();
    QTest::keyClick(chartView_, Qt::Key_C, Qt::ControlModifier);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->text().startsWith(QString::fromUtf8(c.Shown) + u'\t'))
        << "Copy's first line: " << copied->text().section(u'\n', 0, 0).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Locales, EraYears, testing::ValuesIn(EraCases));

// The calendar has the style's pop-up edge, and keeps clear of the date bar: below it where the
// screen has room, otherwise above it, ending at the bar's top edge and not over it.
struct CalendarPlaceCase {
    const char* Name;
    // How far the window's bottom edge stays above the screen's.
    int Margin;
    bool Below;
};

void PrintTo(const CalendarPlaceCase& c, std::ostream* os) {
    *os << c.Name;
}

class CalendarPlace : public MainWindowTest,
                      public testing::WithParamInterface<CalendarPlaceCase> {};

TEST_P(CalendarPlace, FramedAndClearOfTheBar) {
    const CalendarPlaceCase& c = GetParam();
    ShowActive();
    const QRect screen = form_->screen()->availableGeometry();
    form_->move(form_->x(), screen.bottom() + 1 - c.Margin - form_->frameGeometry().height());
    ASSERT_TRUE(SettleEvents());
    QTest::keyClick(birthEdit_, Qt::Key_F4);
    auto* calendar = birthEdit_->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    auto* popup = qobject_cast<QFrame*>(calendar->window());
    ASSERT_NE(popup, nullptr) << "the calendar has no frame around it";
    ASSERT_TRUE(popup->isVisible());
    EXPECT_NE(popup->frameShape(), QFrame::NoFrame);
    EXPECT_GT(popup->frameWidth(), 0);
    EXPECT_TRUE(popup->contentsRect().contains(calendar->geometry()));

    const QWidget* bar = birthEdit_->parentWidget();
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    // Where the calendar put its window: the offscreen platform gives every window a frame of its
    // own around it, which a pop-up does not have on a desktop.
    const QRect placed(popup->pos(), popup->size());
    EXPECT_FALSE(placed.intersects(barOnScreen));
    EXPECT_TRUE(screen.contains(placed));
    if (c.Below) {
        EXPECT_EQ(placed.top(), barOnScreen.bottom() + 1);
    } else {
        EXPECT_EQ(placed.bottom(), barOnScreen.top() - 1);
    }
    EXPECT_EQ(placed.left(), birthEdit_->mapToGlobal(QPoint(0, 0)).x());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), birthEdit_);
}

INSTANTIATE_TEST_SUITE_P(Screen, CalendarPlace,
                         testing::Values(CalendarPlaceCase{"room below", 400, true},
                                         CalendarPlaceCase{"window at the bottom", 0, false}),
                         [](const auto& info) { return info.param.Below ? "below" : "above"; });

TEST_F(MainWindowTest, AClickInTheCalendarPicksTheDate) {
    ShowActive();
    QTest::keyClick(birthEdit_, Qt::Key_F4);
    auto* calendar = birthEdit_->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    QWidget* popup = calendar->window();
    ASSERT_TRUE(popup->isVisible());
    auto* view = popup->findChild<QTableView*>();
    ASSERT_NE(view, nullptr);
    // The 20th is in the middle rows of every month, never a day of a neighbouring month.
    QModelIndex twentieth;
    for (int row = 0; row < view->model()->rowCount(); ++row) {
        for (int column = 0; column < view->model()->columnCount(); ++column) {
            const QModelIndex index = view->model()->index(row, column);
            if (row > 1 && index.data().toString() == QStringLiteral("20")) {
                twentieth = index;
            }
        }
    }
    ASSERT_TRUE(twentieth.isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(twentieth).center());
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 20));
    EXPECT_TRUE(ChartOnScreen() == ExpectedChart(QDate(2011, 8, 20), QDate::currentDate()));
}

// The captions' mnemonics: Alt with the underlined letter moves the focus to the caption's
// picker, and the letter is not typed into either picker.
TEST_F(MainWindowTest, AltAndACaptionsLetterMovesToItsPicker) {
    ShowActive();
    const struct {
        Qt::Key Letter;
        DatePicker* Picker;
    } mnemonics[] = {{Qt::Key_Z, targetEdit_}, {Qt::Key_G, birthEdit_}};
    for (const auto& mnemonic : mnemonics) {
        SCOPED_TRACE(mnemonic.Picker->objectName().toStdString());
        const QString birthText = birthEdit_->text();
        const QString targetText = targetEdit_->text();
        QTest::keyClick(QApplication::focusWidget(), mnemonic.Letter, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), mnemonic.Picker);
        EXPECT_EQ(birthEdit_->text(), birthText);
        EXPECT_EQ(targetEdit_->text(), targetText);
    }
    EXPECT_TRUE(SettledBoxes().empty());
}

// No Alt+letter or Alt+digit types into a picker, whether or not a caption takes it, while the
// picker holds its date or is in the middle of typing one.
TEST_F(MainWindowTest, NoAltKeyTypesIntoAPicker) {
    ShowActive();
    // The captions' letters move the focus, which ends the typing: they have a test of their own.
    QList<QKeyCombination> mnemonics;
    for (const char* caption : {"birthDateLabel", "targetDateLabel"}) {
        const auto* label = form_->findChild<QLabel*>(QLatin1String(caption));
        ASSERT_NE(label, nullptr);
        mnemonics << QKeySequence::mnemonic(label->text())[0];
    }
    QList<Qt::Key> keys;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key) {
        if (!mnemonics.contains(Qt::ALT | static_cast<Qt::Key>(key))) {
            keys << static_cast<Qt::Key>(key);
        }
    }
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) {
        keys << static_cast<Qt::Key>(key);
    }
    for (const bool typing : {false, true}) {
        for (const Qt::Key key : keys) {
            SCOPED_TRACE(QKeySequence(key).toString().toStdString() + (typing ? " typing" : ""));
            birthEdit_->setFocus();
            if (typing) {
                birthEdit_->selectAll();
                QTest::keyClicks(birthEdit_, QStringLiteral("3.4."));
            }
            const QString birthText = birthEdit_->text();
            const QString targetText = targetEdit_->text();
            for (const Qt::KeyboardModifiers modifiers :
                 {Qt::KeyboardModifiers(Qt::AltModifier), Qt::AltModifier | Qt::ShiftModifier}) {
                QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            }
            EXPECT_EQ(birthEdit_->text(), birthText);
            EXPECT_EQ(targetEdit_->text(), targetText);
            QTest::keyClick(birthEdit_, Qt::Key_Escape);
        }
    }
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
    EXPECT_TRUE(SettledBoxes().empty());
}

// Ctrl+W closes the window and Ctrl+Q ends the program, from either picker and from the chart.
struct CloseKeyCase {
    const char* Name;
    QKeyCombination Key;
};

void PrintTo(const CloseKeyCase& c, std::ostream* out) {
    *out << c.Name;
}

class CloseKeys : public MainWindowTest,
                  public testing::WithParamInterface<std::tuple<CloseKeyCase, const char*>> {};

TEST_P(CloseKeys, CloseTheWindowFromAnyControl) {
    const auto [key, control] = GetParam();
    ShowActive();
    auto* widget = form_->findChild<QWidget*>(QLatin1String(control));
    ASSERT_NE(widget, nullptr);
    widget->setFocus();
    ASSERT_TRUE(widget->hasFocus());
    QTest::keyClick(widget, key.Key.key(), key.Key.keyboardModifiers());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form_->isVisible(); }));
    EXPECT_TRUE(SettledBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, CloseKeys,
    testing::Combine(testing::Values(CloseKeyCase{"Ctrl+W", Qt::CTRL | Qt::Key_W},
                                     CloseKeyCase{"Ctrl+Q", Qt::CTRL | Qt::Key_Q}),
                     testing::Values("birthDateEdit", "targetDateEdit", "chartView")));

// F1 opens the help in the user's language, with a date written as the pickers write it now.
struct HelpCase {
    const char* Format;
    const char* Example;
};

void PrintTo(const HelpCase& c, std::ostream* out) {
    *out << c.Format;
}

class HelpKey : public MainWindowTest, public testing::WithParamInterface<HelpCase> {
protected:
    void SetUp() override {
        settings_ = planets::DateSettingsFor(nullptr, GetParam().Format);
        MainWindowTest::SetUp();
    }
};

TEST_P(HelpKey, OpensTheHelpWithADateInThePickersForm) {
    for (QWidget* control : {static_cast<QWidget*>(birthEdit_), chartView_}) {
        SCOPED_TRACE(control->objectName().toStdString());
        // The window is active again once the box before has closed.
        ShowActive();
        control->setFocus();
        QTest::keyClick(control, Qt::Key_F1);
        const std::vector<SeenBox> boxes = SettledBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].Icon, QMessageBox::Information);
        EXPECT_TRUE(boxes[0].HasOk);
        EXPECT_TRUE(boxes[0].Text.contains(QLatin1String(GetParam().Example)))
            << boxes[0].Text.toStdString();
        for (const char* key : {"Tab", "F4", "Strg+C", "Strg+S", "Strg+P"}) {
            EXPECT_TRUE(boxes[0].Text.contains(QLatin1String(key))) << key;
        }
    }
    EXPECT_EQ(birthEdit_->date(), QDate(2011, 8, 8));
}

INSTANTIATE_TEST_SUITE_P(Forms, HelpKey,
                         testing::Values(HelpCase{"%d.%m.%Y", "24.12.1990"},
                                         HelpCase{"%Y-%m-%d", "1990-12-24"},
                                         HelpCase{"%m/%d/%Y", "12/24/1990"}));

// The chart's menu opens the help and the about box, which names the version built.
TEST_F(MainWindowTest, TheChartsMenuOpensHelpAndAbout) {
    ShowActive();
    chartView_->setFocus();
    const struct {
        const char* Entry;
        const char* Says;
    } entries[] = {{"Hilfe", "Strg+C"},
                   {"Über Umlaufuhr …", "Umlaufuhr</b> " UMLAUFUHR_VERSION "</p>"},
                   {"Über Umlaufuhr …", "GNU General Public License, Version 3 oder später"}};
    for (const auto& entry : entries) {
        SCOPED_TRACE(entry.Entry);
        UseContextMenu([this] { OpenWithMouse(*chartView_); }, QString::fromUtf8(entry.Entry));
        const std::vector<SeenBox> boxes = SettledBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].Text.contains(QString::fromUtf8(entry.Says)))
            << boxes[0].Text.toStdString();
    }
}

} // namespace

} // namespace app
