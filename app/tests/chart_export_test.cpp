/*
 * Drives the whole window through the chart's copy, save, print and calendar actions and compares
 * the results with a chart composed independently for the same dates. Most tests choose language
 * and date format, call ShowChart, act through keys or the context menu, then read the clipboard,
 * the files written or the boxes shown. Modal dialogs block the call that opens them, so a timer
 * started beforehand answers them from inside their own event loop. The PDF tests hand the printed
 * page to poppler's command line tools. Tests of writeCalendar and writePicture call those
 * functions directly and need no window.
 */
#include "app/tests/window_fixture.h"

#include "app/common/date_conversion.h"
#include "app/sharing/anniversary_calendar.h"
#include "app/sharing/chart_export.h"
#include "app/sharing/chart_print.h"
#include "app/sharing/chart_sharing.h"
#include "app/sharing/share_confirmation.h"
#include "app/shell/ui_language.h"
#include "app/tests/context_menu.h"
#include "planets/calendar.h"
#include "planets/locale_settings.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace app {
namespace {

// The expected figures throughout rest on this pair: 3 May 1980 to 1 June 2024 is 44 years of
// 16071 days plus 29 days, hence the 16100 Earth days and 44.08 Earth years. Changing either date
// means recomputing the texts, calendar dates and file names below.
const QDate Birth(1980, 5, 3);
const QDate Target(2024, 6, 1);

// The window with the chart for 3 May 1980 to 1 June 2024; the window is made in each test, after
// the language and the dates have been chosen.
class ChartExportTest : public WindowFixture {
protected:
    // Left empty on purpose for the order of calls: a test first sets translations_ and settings_
    // and then calls ShowChart. form_, chartView_ and the date editors may be used only after
    // that.
    void SetUp() override {}

    // Enters the dates as a user would, through the two editors, and waits until the resulting
    // events are settled. The clipboard is cleared last, so whatever a test finds there was put
    // there by its own copy and not by an earlier test.
    void ShowChart() {
        MakeWindow();
        ShowActive();
        birthEdit_->setDate(Birth);
        targetEdit_->setDate(Target);
        chartView_->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(SettleEvents());
        QGuiApplication::clipboard()->clear();
    }

    ChartView* Chart() const { return form_->chart(); }

    // What the clipboard holds now: its text, or a null string without one, and its picture in
    // the format the chart is compared in, or a null image without one.
    static QString ClipboardText() {
        // The clipboard may have no data object at all, so the pointer is checked before it is
        // asked for text. Callers tell "no text offered" from an empty text by isNull.
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data != nullptr && data->hasText() ? data->text() : QString();
    }
    static QImage ClipboardPicture() {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data == nullptr || !data->hasImage()) {
            return {};
        }
        // QImage's comparison finds two images of different formats unequal even when they show
        // the same colours. Bringing the picture to RGB32 leaves only size and pixels to decide.
        return qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    }

    // Stays with Birth and Target whatever the editors show now. A test that moves a date has to
    // call ExpectedChart with its own dates, as the second save below does for 2 June.
    QImage Expected() const { return ExpectedChart(Birth, Target); }

    // Owns the translators for the length of the test. A QTranslator takes itself out of the
    // application when it is destroyed, so letting go of them early would turn the window's texts
    // back.
    std::vector<std::unique_ptr<QTranslator>> translations_;
};

// Keeps empty parts, so a text that ends in a line break gives one more, empty, entry: "a\nb\n"
// becomes "a", "b" and "". A null text gives a single empty entry, which makes value(0) usable
// without a check.
QStringList Lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

// ---------------------------------------------------------------------------------------------
// Ctrl+C: the picture as drawn and the figures as lines of tab-separated fields, in the user's
// language and date format.

struct CopyCase {
    const char* Name;
    // Picks the translations, and also serves as the suffix of the test's name; it therefore has
    // to be unique among the cases and made of letters and digits.
    const char* Language;
    // The glibc locale the date format is read from. It is separate from Language, since the words
    // and the date pattern are set through two different calls.
    const char* Locale;
    // The expected text line by line in UTF-8, without the empty entry that the final line break
    // produces; the test adds that one itself.
    std::vector<const char*> Lines;
};

// GoogleTest finds this overload through the parameter's namespace and uses it to print a case.
// Without it a failure would show the struct's raw bytes.
void PrintTo(const CopyCase& c, std::ostream* os) {
    *os << c.Name;
}

// The fixture already is a GoogleTest test class, so only the parameter interface is mixed in.
// TestWithParam would bring in a second Test base and make the class ambiguous.
class CopyWithKeys : public ChartExportTest, public ::testing::WithParamInterface<CopyCase> {};

TEST_P(CopyWithKeys, PictureAndTextOnTheClipboard) {
    const CopyCase& c = GetParam();
    // Language and date settings come before ShowChart, because the window is made there and has
    // to find both in place.
    translations_ = installTranslations(QLocale(QString::fromUtf8(c.Language)));
    settings_ = planets::ReadLocaleDateSettingsFrom(planets::GlibcLocaleQueries(c.Locale));
    ShowChart();

    QTest::keyClick(chartView_, Qt::Key_C, Qt::ControlModifier);

    QStringList expected;
    for (const char* line : c.Lines) {
        expected << QString::fromUtf8(line);
    }
    // The copied text ends with a line break, so the split yields an empty last entry: one line of
    // dates, eight planets and this one make ten.
    expected << QString();
    EXPECT_EQ(Lines(ClipboardText()), expected);
    // Compared inside EXPECT_TRUE, not with EXPECT_EQ, so a mismatch prints the short message and
    // not a dump of two image objects.
    EXPECT_TRUE(ClipboardPicture() == Expected()) << "the picture is not the chart as drawn";
    // The key leaves the keyboard where it was.
    EXPECT_EQ(QApplication::focusWidget(), chartView_);
    // Planets count from 0 in the order of the copied lines, Mercury first and Neptune at 7.
    // Copying must not move the keyboard's planet away from the first.
    EXPECT_EQ(Chart()->currentPlanet(), 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Languages, CopyWithKeys, ::testing::Values(
    CopyCase{"German", "de", "de_DE.UTF-8", {
        "03.05.1980\t01.06.2024",
        "Merkur\t183,02 Merkurjahre\t274,53 Merkurtage\tJahrestag am\t25.08.2024",
        "Venus\t71,65 Venusjahre\t66,25 Venustage\tJahrestag am\t18.08.2024",
        "Erde\t44,08 Erdjahre\t16100 Erdtage\tJahrestag am\t03.05.2025",
        "Mars\t23,44 Marsjahre\t15692,67 Marstage\tJahrestag am\t23.06.2025",
        "Jupiter\t3,72 Jupiterjahre\t38932,15 Jupitertage\tJahrestag am\t14.10.2027",
        "Saturn\t1,5 Saturnjahre\t36260,44 Saturntage\tJahrestag am\t25.03.2039",
        "Uranus\t0,52 Uranusjahre\t22413,1 Uranustage\tJahrestag am\t08.05.2064",
        "Neptun\t0,27 Neptunjahre\t23985,1 Neptuntage\tJahrestag am\t15.02.2145"}},
    CopyCase{"US English", "en", "en_US.UTF-8", {
        "05/03/1980\t06/01/2024",
        "Mercury\t183.02 Mercury years\t274.53 Mercury days\tNext birthday\t08/25/2024",
        "Venus\t71.65 Venus years\t66.25 Venus days\tNext birthday\t08/18/2024",
        "Earth\t44.08 Earth years\t16100 Earth days\tNext birthday\t05/03/2025",
        "Mars\t23.44 Mars years\t15692.67 Mars days\tNext birthday\t06/23/2025",
        "Jupiter\t3.72 Jupiter years\t38932.15 Jupiter days\tNext birthday\t10/14/2027",
        "Saturn\t1.5 Saturn years\t36260.44 Saturn days\tNext birthday\t03/25/2039",
        "Uranus\t0.52 Uranus years\t22413.1 Uranus days\tNext birthday\t05/08/2064",
        "Neptune\t0.27 Neptune years\t23985.1 Neptune days\tNext birthday\t02/15/2145"}},
    CopyCase{"Japanese", "ja", "ja_JP.UTF-8", {
        "1980年05月03日\t2024年06月01日",
        "水星\t183.02水星年\t274.53水星日\t次の誕生日\t2024年08月25日",
        "金星\t71.65金星年\t66.25金星日\t次の誕生日\t2024年08月18日",
        "地球\t44.08地球年\t16100地球日\t次の誕生日\t2025年05月03日",
        "火星\t23.44火星年\t15692.67火星日\t次の誕生日\t2025年06月23日",
        "木星\t3.72木星年\t38932.15木星日\t次の誕生日\t2027年10月14日",
        "土星\t1.5土星年\t36260.44土星日\t次の誕生日\t2039年03月25日",
        "天王星\t0.52天王星年\t22413.1天王星日\t次の誕生日\t2064年05月08日",
        "海王星\t0.27海王星年\t23985.1海王星日\t次の誕生日\t2145年02月15日"}}),
    [](const auto& info) { return std::string(info.param.Language); });
// clang-format on

// ---------------------------------------------------------------------------------------------
// The context menu: how it opens, what it offers, and what each entry puts on the clipboard.

struct MenuCase {
    const char* Name;
    // Receives the chart's widget and performs the one gesture that opens the menu. It runs inside
    // UseContextMenu, which then picks the entry.
    std::function<void(QWidget*)> Open;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.Name;
}

const MenuCase MenuCases[] = {
    {"right button",
     [](QWidget* chart) {
         // Qt turns the right button's press into a context menu event of the mouse.
         QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                                 chart->mapToGlobal(QPoint(300, 200)));
         // sendEvent delivers before it returns, so the event can live on the stack; a posted
         // event would have to be allocated and handed over to Qt. The position is given twice, in
         // the chart's and in the screen's coordinates, and both name the same point.
         QApplication::sendEvent(chart, &event);
     }},
    {"Menu key", [](QWidget* chart) { QTest::keyClick(chart, Qt::Key_Menu); }},
    {"Shift+F10", [](QWidget* chart) { QTest::keyClick(chart, Qt::Key_F10, Qt::ShiftModifier); }},
};

class ContextMenu : public ChartExportTest, public ::testing::WithParamInterface<MenuCase> {};

// One pass checks two things: the complete list of entries in order, with "-" for a separator and
// the shortcut after a tab, and the effect of choosing "Kopieren". That entry has to leave both
// the text and the picture on the clipboard, as Ctrl+C does.
TEST_P(ContextMenu, OffersCopyCopyAsTextCopyAsPictureSaveHelpAndAbout) {
    ShowChart();
    const QStringList entries =
        UseContextMenu([this] { GetParam().Open(chartView_); }, QStringLiteral("Kopieren"));
    EXPECT_EQ(entries,
              QStringList({QStringLiteral("Kopieren\tCtrl+C"), QStringLiteral("Als Text kopieren"),
                           QStringLiteral("Als Bild kopieren"), QStringLiteral("-"),
                           QStringLiteral("Bild speichern …\tCtrl+S"),
                           QStringLiteral("Jahrestage in den Kalender …"),
                           QStringLiteral("Drucken …\tCtrl+P"), QStringLiteral("-"),
                           QStringLiteral("Hilfe\tF1"), QStringLiteral("Über Umlaufuhr …")}));
    EXPECT_EQ(Lines(ClipboardText()).value(0), QStringLiteral("03.05.1980\t01.06.2024"));
    EXPECT_TRUE(ClipboardPicture() == Expected());
}

INSTANTIATE_TEST_SUITE_P(Opened, ContextMenu, ::testing::ValuesIn(MenuCases), [](const auto& info) {
    QString name = QString::fromUtf8(info.param.Name);
    // Test names may hold only letters, digits and underscores, so "Shift+F10" becomes "ShiftF10"
    // and "right button" becomes "rightbutton". Two cases must not shrink to the same name.
    name.remove(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")));
    return name.toStdString();
});

// Alt+letter in the menu reaches one entry each.
TEST_F(ChartExportTest, MenuLettersAreUnique) {
    ShowChart();
    QStringList letters;
    for (const QAction* action : chartView_->actions()) {
        const QString text = action->text();
        // The letter is the character after the ampersand, so "&Kopieren" would give "k".
        // Separators are passed over before the assertion, since they carry no letter.
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        if (action->isSeparator()) {
            continue;
        }
        ASSERT_GE(at, 0) << text.toStdString() << " has no letter";
        // Lower case, because the menu does not tell "K" from "k": the two would compete for the
        // same key.
        letters << text.mid(at + 1, 1).toLower();
    }
    QStringList unique = letters;
    // removeDuplicates keeps the first of each letter and the order of the rest, so the lists are
    // equal exactly when nothing was removed. On failure both lists are printed and show which
    // letter is shared.
    unique.removeDuplicates();
    EXPECT_EQ(unique, letters);
}

TEST_F(ChartExportTest, KeyboardMenuOpensAtThePlanetTheKeysAreOn) {
    ShowChart();
    QTest::keyClick(chartView_, Qt::Key_End);
    QPoint at;
    // Set before the key press, because the open menu runs its own event loop inside that press
    // and this timer fires there. Closing the menu lets the press return. If no menu opened, the
    // point stays at 0,0 and the comparison below fails.
    QTimer::singleShot(0, [&at] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            at = menu->pos();
            menu->close();
        }
    });
    QTest::keyClick(chartView_, Qt::Key_Menu);
    // The End key moves to the last of the eight planets, index 7. A menu opened by key has no
    // mouse position to use, so the middle of that planet's area is expected.
    const QRect neptune = Chart()->text()[7].Area;
    EXPECT_EQ(at, chartView_->mapToGlobal(neptune.center()));
}

TEST_F(ChartExportTest, CopyAsTextLeavesThePictureOut) {
    ShowChart();
    UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                   QStringLiteral("Als Text kopieren"));
    // Entry 0 holds the two dates, Mercury is 1, Venus 2 and Earth 3. value gives an empty string
    // for a missing line, so a short text fails the comparison without ending the program.
    EXPECT_EQ(Lines(ClipboardText()).value(3),
              QStringLiteral("Erde\t44,08 Erdjahre\t16100 Erdtage\tJahrestag am\t03.05.2025"));
    EXPECT_TRUE(ClipboardPicture().isNull());
}

TEST_F(ChartExportTest, CopyAsPictureLeavesTheTextOut) {
    ShowChart();
    UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                   QStringLiteral("Als Bild kopieren"));
    EXPECT_TRUE(ClipboardText().isNull());
    EXPECT_TRUE(ClipboardPicture() == Expected());
}

// The picture is the chart as drawn, not as framed: the focus frame is no part of the result.
TEST_F(ChartExportTest, PictureLeavesTheFocusFrameOut) {
    ShowChart();
    QTest::keyClick(chartView_, Qt::Key_Right);
    ASSERT_TRUE(SettleEvents());
    // The screen must differ from the plain chart at this point. If the frame were not showing,
    // the comparison after the copy would pass without proving that the frame is left out.
    ASSERT_FALSE(ChartOnScreen() == Expected()) << "no focus frame on the screen";
    QTest::keyClick(chartView_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(ClipboardPicture() == Expected());
}

// Copy takes the chart on the screen: after a drawing that failed, the last one that succeeded,
// and after the locale changed, the chart the view redraws with the new date format.
TEST_F(ChartExportTest, CopyAfterAFailedDrawingTakesTheLastGoodChart) {
    ShowChart();
    // The hook throws for this one birth date only and is set after the first chart has been
    // drawn. The chart for 1980 therefore exists when the drawing for 1981 fails, and that is the
    // one the copy has to deliver.
    const planets::SerialDate failing = dateTimeFromDate(QDate(1981, 5, 3));
    fail_ = [failing](const chart::ChartInputs& in) {
        if (in.Birth == failing) {
            throw planets::DateEncodingError();
        }
    };
    birthEdit_->setDate(QDate(1981, 5, 3));
    // Exactly one message for one failed drawing. Fetching the boxes here also brings the failure
    // to its end before the copy is tried.
    ASSERT_EQ(SettledBoxes().size(), 1u);
    // What Ctrl+C does, now that the error box has taken the window's activation with it.
    const QList<QAction*> actions = chartView_->actions();
    const auto copy = std::find_if(actions.begin(), actions.end(), [](const QAction* action) {
        return action->shortcut() == QKeySequence(QKeySequence::Copy);
    });
    // Stops the test before the iterator is dereferenced, which would be undefined at the end of
    // the list.
    ASSERT_NE(copy, actions.end()) << "the chart has no Copy";
    (*copy)->trigger();
    // Text and picture both still belong to 1980 although the editor now says 1981: the two must
    // come from the same chart.
    EXPECT_EQ(Lines(ClipboardText()).value(0), QStringLiteral("03.05.1980\t01.06.2024"));
    EXPECT_TRUE(ClipboardPicture() == Expected());
}

TEST_F(ChartExportTest, CopyAfterALocaleChangeTakesTheRedrawnChart) {
    ShowChart();
    // The new settings are in place before the event is sent, so the redraw it causes reads the
    // new pattern. The event goes to the window, not to the chart, as a change of locale does.
    settings_ = planets::DateSettingsFor(nullptr, "%Y-%m-%d");
    // The number of charts composed so far. Without a larger number afterwards, the pattern
    // checked below would be that of an old composition.
    const std::size_t before = compositions_.size();
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form_.get(), &change);
    ASSERT_TRUE(SettleEvents());
    ASSERT_GT(compositions_.size(), before) << "the chart kept the old date format";
    EXPECT_EQ(compositions_.back().Pattern, planets::FormatOf(settings_.Pieces));
    QTest::keyClick(chartView_, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(Lines(ClipboardText()).value(0), QStringLiteral("1980-05-03\t2024-06-01"));
    EXPECT_TRUE(ClipboardPicture() == Expected());
}

// Each copy is confirmed on the chart in a few words, over none of the chart's texts, and told to
// screen readers; the confirmation takes itself away after a few seconds.
TEST_F(ChartExportTest, EachCopyIsConfirmedOnTheChart) {
    ShowChart();
    auto* confirmation = chartView_->findChild<QLabel*>(QStringLiteral("shareConfirmation"));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_FALSE(confirmation->isVisible());
    auto* sharing = chartView_->findChild<ChartSharing*>();
    ASSERT_NE(sharing, nullptr);
    // Records each announcement; its one argument is the sentence for screen readers and has to
    // equal the text on the label.
    QSignalSpy done(sharing, &ChartSharing::done);
    const struct {
        std::function<void()> Copy;
        const char* Said;
    } cases[] = {
        {[this] { QTest::keyClick(chartView_, Qt::Key_C, Qt::ControlModifier); },
         "In die Zwischenablage kopiert"},
        {[this] {
             UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                            QStringLiteral("Als Text kopieren"));
         },
         "Als Text in die Zwischenablage kopiert"},
        {[this] {
             UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                            QStringLiteral("Als Bild kopieren"));
         },
         "Als Bild in die Zwischenablage kopiert"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Said);
        // Emptied for each case, so the size of 1 below means one announcement per copy. Left over
        // entries from the case before would be counted too.
        done.clear();
        c.Copy();
        // Checked right after the copy, without waiting: the confirmation has to be there at once.
        // From the second case on it may still be showing from the copy before, so the text is
        // what tells the cases apart.
        EXPECT_TRUE(confirmation->isVisible());
        EXPECT_EQ(confirmation->text(), QString::fromUtf8(c.Said));
        ASSERT_EQ(done.size(), 1);
        EXPECT_EQ(done.at(0).at(0).toString(), QString::fromUtf8(c.Said));
        EXPECT_TRUE(chartView_->rect().contains(confirmation->geometry()));
        // Goes through the name and each further cell of all planets, since the label may lie over
        // empty ground but not over a figure someone wants to read.
        for (const chart::PlanetText& planet : Chart()->text()) {
            EXPECT_FALSE(confirmation->geometry().intersects(planet.NameCell));
            for (const QRect& cell : planet.LineCells) {
                EXPECT_FALSE(confirmation->geometry().intersects(cell))
                    << planet.Name.toStdString();
            }
        }
    }
    // Waiting this way keeps the event loop running, which the label's timer needs. Twice the
    // display time leaves room for a slow machine, and the wait ends as soon as the label is
    // hidden.
    EXPECT_TRUE(QTest::qWaitFor([confirmation] { return !confirmation->isVisible(); },
                                2 * ShareConfirmation::ShownMilliseconds));
}

// ---------------------------------------------------------------------------------------------
// Save picture: the file dialog with the suggested name, the file, the folder remembered.

// The format the file at path holds, told by its first bytes, not by its name; empty for one
// not known here.
QByteArray FileFormat(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Twelve bytes cover the longest test, WebP: "RIFF", four bytes of length, then "WEBP" at
    // offset 8. A shorter file gives a shorter head, which then matches none of the longer
    // signatures.
    const QByteArray head = file.read(12);
    if (head.startsWith("\x89PNG\r\n\x1a\n")) {
        return "png";
    }
    if (head.startsWith("\xff\xd8\xff")) {
        return "jpeg";
    }
    // RIFF alone is not enough, because other kinds of file, WAV sound among them, begin with it
    // too.
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") {
        return "webp";
    }
    if (head.startsWith("BM")) {
        return "bmp";
    }
    return {};
}

// Answers the next file dialog: records the file it suggests and the folder it shows, then
// accepts it for path (or cancels it without one).
struct DialogAnswer {
    // The full path of the first selected file as the dialog opened. It stays empty when no dialog
    // appeared, which lets a caller tell a cancelled dialog from one that never opened.
    QString Suggested;
    QString Folder;
    QString Title;
    // All the filters on offer, in order; Filter below is the one preselected. Both are read
    // before anything is typed.
    QStringList Filters;
    QString Filter;
};

// open does not return until the dialog is closed, so the work is done by a timer that fires in
// the dialog's event loop. The captured locals outlive every tick, because the timer dies with
// this function. If no dialog comes up, open returns at once and the answer stays empty.
DialogAnswer AnswerFileDialog(const std::function<void()>& open, const QString& path) {
    DialogAnswer answer;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&answer, &path, &poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Polls on until the active modal window is a file dialog that is already visible. A
        // context menu on the way there is a popup, not a modal window, and so is passed over.
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        // Stopped before anything else: the wait further down runs the event loop, and another
        // tick would enter this code a second time for the same dialog.
        poll.stop();
        answer.Suggested = dialog->selectedFiles().value(0);
        answer.Folder = dialog->directory().absolutePath();
        answer.Title = dialog->windowTitle();
        answer.Filters = dialog->nameFilters();
        answer.Filter = dialog->selectedNameFilter();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        // As a user types into it: the dialog active, the keys in its name field. The dialog
        // puts the file it selects as it reads its folder into that field only while the field
        // does not have the keys.
        QApplication::setActiveWindow(dialog);
        QLineEdit* name = nullptr;
        const bool nameHasKeys = QTest::qWaitFor([dialog, &name] {
            name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return name != nullptr && dialog->isAncestorOf(name);
        });
        // The dialog has to be closed on this path as well, or open would never return and the
        // test would hang. The failure is recorded without ending the test.
        if (!nameHasKeys) {
            ADD_FAILURE() << "the file dialog's name field does not have the keys";
            dialog->reject();
            return;
        }
        name->setText(path);
        // Through QDialog, where accept is public: the file dialog's own checks the name.
        static_cast<QDialog*>(dialog)->accept();
    });
    // Started before open, since nothing after that call runs while the dialog is up.
    poll.start(10);
    open();
    return answer;
}

// Saves twice: once through the menu under a full name, once through Ctrl+S under a name without
// an ending. The target date moves by a day in between, so the second suggestion and the second
// picture show that both follow the chart of that moment.
TEST_F(ChartExportTest, SavesThePictureUnderTheDatesAndRemembersTheFolder) {
    ShowChart();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString first = folder.filePath(QStringLiteral("erster.png"));
    const DialogAnswer answer = AnswerFileDialog(
        [this] {
            UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                           QStringLiteral("Bild speichern …"));
        },
        first);
    EXPECT_EQ(answer.Title, QStringLiteral("Bild speichern"));
    EXPECT_EQ(answer.Filters.value(0), QStringLiteral("PNG-Bilder (*.png)"));
    EXPECT_EQ(answer.Filter, QStringLiteral("PNG-Bilder (*.png)"));
    EXPECT_TRUE(answer.Filters.contains(QStringLiteral("JPEG-Bilder (*.jpg *.jpeg)")))
        << answer.Filters.join(QLatin1Char('|')).toStdString();
    // The dates in the name are year first, 1980-05-03, although this window shows them as
    // 03.05.1980.
    EXPECT_EQ(QFileInfo(answer.Suggested).fileName(),
              QStringLiteral("umlaufuhr-1980-05-03-2024-06-01.png"));
    EXPECT_TRUE(QImage(first).convertToFormat(QImage::Format_RGB32) == Expected())
        << QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(SettledBoxes().empty());

    // Ctrl+S opens the same dialog, now in the folder saved into; a name without a suffix gets
    // ".png".
    targetEdit_->setDate(QDate(2024, 6, 2));
    // The offscreen platform gives the window no activation back when the dialog closes, as a
    // window manager does.
    QApplication::setActiveWindow(form_.get());
    // Ctrl+S goes to the widget with the keys, so the chart gets them back before the second
    // dialog is asked for.
    chartView_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(SettleEvents());
    const DialogAnswer again =
        AnswerFileDialog([this] { QTest::keyClick(chartView_, Qt::Key_S, Qt::ControlModifier); },
                         folder.filePath(QStringLiteral("zweiter")));
    EXPECT_EQ(again.Folder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(QFileInfo(again.Suggested).fileName(),
              QStringLiteral("umlaufuhr-1980-05-03-2024-06-02.png"));
    EXPECT_TRUE(QImage(folder.filePath(QStringLiteral("zweiter.png")))
                    .convertToFormat(QImage::Format_RGB32) ==
                ExpectedChart(Birth, QDate(2024, 6, 2)));
    // Checks the content and not just the added ending: the file has to hold a PNG as its name
    // says.
    EXPECT_EQ(FileFormat(folder.filePath(QStringLiteral("zweiter.png"))), "png");
    const auto* confirmation = chartView_->findChild<QLabel*>(QStringLiteral("shareConfirmation"));
    ASSERT_NE(confirmation, nullptr);
    EXPECT_TRUE(confirmation->isVisible());
    // The message gives the name the file really received, with the ending that was added to what
    // the user typed.
    EXPECT_EQ(confirmation->text(), QStringLiteral("Gespeichert: zweiter.png"));
}

// A name whose ending names no picture type is refused with a message and nothing is written;
// the next dialog opens in the folder that last took a picture, not in the one that refused.
TEST_F(ChartExportTest, RefusedEndingWritesNothingAndKeepsTheLastGoodFolder) {
    ShowChart();
    QTemporaryDir good;
    QTemporaryDir refused;
    ASSERT_TRUE(good.isValid() && refused.isValid());
    const auto save = [this] { QTest::keyClick(chartView_, Qt::Key_S, Qt::ControlModifier); };
    // This save succeeds, which makes its folder the one to be remembered. The refused save into
    // another folder follows, so the last dialog can show which of the two was kept.
    AnswerFileDialog(save, good.filePath(QStringLiteral("bild.jpg")));
    ASSERT_TRUE(SettledBoxes().empty());
    EXPECT_EQ(FileFormat(good.filePath(QStringLiteral("bild.jpg"))), "jpeg");

    QApplication::setActiveWindow(form_.get());
    chartView_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(SettleEvents());
    AnswerFileDialog(save, refused.filePath(QStringLiteral("bild.xyz")));
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Warning);
    // Only the beginning is compared, because the list of endings that follows depends on the
    // image formats this Qt installation can write.
    EXPECT_TRUE(boxes[0].Text.startsWith(
        QStringLiteral("Ein Bild mit der Endung „.xyz“ kann nicht geschrieben werden. Das Bild "
                       "wurde nicht gespeichert; bitte eine dieser Endungen wählen: ")))
        << boxes[0].Text.toStdString();
    EXPECT_TRUE(QDir(refused.path()).isEmpty());

    QApplication::setActiveWindow(form_.get());
    chartView_->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(SettleEvents());
    // The empty path cancels the dialog; it is opened only to read the folder it starts in.
    const DialogAnswer next = AnswerFileDialog(save, QString());
    EXPECT_EQ(next.Folder, QDir(good.path()).absolutePath());
}

TEST_F(ChartExportTest, CancelledDialogWritesNothing) {
    ShowChart();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const DialogAnswer answer = AnswerFileDialog(
        [this] { QTest::keyClick(chartView_, Qt::Key_S, Qt::ControlModifier); }, QString());
    // Without this check the test would pass even if Ctrl+S did nothing, since then no file and no
    // message would appear either.
    EXPECT_FALSE(answer.Suggested.isEmpty()) << "no dialog opened";
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(SettledBoxes().empty());
}

// ---------------------------------------------------------------------------------------------
// Anniversaries into the calendar: the file dialog with the suggested name, the calendar file, and
// the anniversaries no calendar can hold said, not dropped.

// The lines of a calendar, unfolded as RFC 5545 folds them.
QStringList CalendarLines(const QByteArray& calendar) {
    QString text = QString::fromUtf8(calendar);
    // Unfolding comes before splitting, or a folded line would fall into two: "SUMMARY:45. Geb\r\n
    // urtstag" has to become "SUMMARY:45. Geburtstag". The text is decoded before that, so a fold
    // inside a multi-byte character would show up as broken text.
    text.replace(QStringLiteral("\r\n "), QString());
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// The lines of the calendar file at path; none where it cannot be read.
QStringList CalendarLines(const QString& path) {
    QFile file(path);
    // An unreadable file gives no lines, so the counts and searches of the callers fail instead of
    // the program.
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return CalendarLines(file.readAll());
}

const QString AnniversariesEntry = QStringLiteral("Jahrestage in den Kalender …");

TEST_F(ChartExportTest, SavesTheAnniversariesUnderTheBirthDate) {
    ShowChart();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Given without an ending, so reading the file back under ".ics" also proves that the ending
    // was added.
    const QString path = folder.filePath(QStringLiteral("jahrestage"));
    const DialogAnswer answer = AnswerFileDialog(
        [this] {
            UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                           AnniversariesEntry);
        },
        path);
    EXPECT_EQ(answer.Title, QStringLiteral("Jahrestage in den Kalender"));
    EXPECT_EQ(answer.Filters, QStringList({QStringLiteral("Kalenderdateien (*.ics)")}));
    EXPECT_EQ(QFileInfo(answer.Suggested).fileName(),
              QStringLiteral("umlaufuhr-jahrestage-1980-05-03.ics"));
    EXPECT_TRUE(SettledBoxes().empty());
    const QStringList lines = CalendarLines(path + QStringLiteral(".ics"));
    // One event per planet; with these dates each of the eight anniversaries falls before the year
    // 10000.
    EXPECT_EQ(lines.count(QStringLiteral("BEGIN:VEVENT")), 8);
    // Earth and Neptune, as the chart shows them for these dates (25.08.2024 … 15.02.2145).
    for (const char* line :
         {"SUMMARY:45. Geburtstag", "DTSTART;VALUE=DATE:20250503", "DTEND;VALUE=DATE:20250504",
          "SUMMARY:1. Neptunjahr", "DTSTART;VALUE=DATE:21450215", "SUMMARY:184. Merkurjahr",
          "DTSTART;VALUE=DATE:20240825"}) {
        // The numbers are the next whole year after the target date: 44.08 Earth years lead to the
        // 45th, 183.02 Mercury years to the 184th, 0.27 Neptune years to the 1st. An all-day
        // event's end is exclusive, so the birthday on 3 May ends on 4 May.
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    }
    EXPECT_TRUE(lines.contains(
        QStringLiteral("DESCRIPTION:Erde · Geburtsdatum 03.05.1980 · an diesem Tag 45 Erdjahre")))
        << lines.join(QLatin1Char('\n')).toStdString();
}

// A drag taken at a planet's block, at its name or its date, carries that planet's event; taken
// between the blocks, none.
TEST_F(ChartExportTest, DraggingAPlanetsBlockCarriesItsAnniversary) {
    ShowChart();
    const chart::ChartText& text = Chart()->text();
    // LineCells follows the fields of the copied line after the name: years, days, the label and,
    // at index 3, the date. The points are taken from the chart's own layout, so they move with
    // it.
    const struct {
        const char* Name;
        QPoint At;
        const char* Summary;
        const char* Start;
    } rows[] = {
        {"Mars's date", text[3].LineCells[3].center(), "SUMMARY:24. Marsjahr",
         "DTSTART;VALUE=DATE:20250623"},
        {"Earth's name", text[2].NameCell.center(), "SUMMARY:45. Geburtstag",
         "DTSTART;VALUE=DATE:20250503"},
        {"Neptune's picture", text[7].Area.topLeft() + QPoint(60, 20), "SUMMARY:1. Neptunjahr",
         "DTSTART;VALUE=DATE:21450215"},
    };
    // One moment for all the calls, so the calendars made here do not depend on when each row is
    // reached.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (const auto& row : rows) {
        const QStringList lines = CalendarLines(planetCalendar(Chart()->result(), row.At, now));
        EXPECT_EQ(lines.count(QStringLiteral("BEGIN:VEVENT")), 1) << row.Name;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row.Summary))) << row.Name;
        EXPECT_TRUE(lines.contains(QString::fromUtf8(row.Start))) << row.Name;
    }
    // A point in the chart's upper left corner lies in no planet's block and has to give an empty
    // calendar, not that of the nearest planet.
    EXPECT_TRUE(planetCalendar(Chart()->result(), QPoint(2, 2), now).isEmpty());

    // Earth's 8020th birthday lies in the year 10000: no event to carry.
    targetEdit_->setDate(QDate(9999, 6, 1));
    ASSERT_TRUE(SettleEvents());
    EXPECT_TRUE(planetCalendar(Chart()->result(), text[2].NameCell.center(), now).isEmpty());
    // The same chart still has an event for Mercury: its year is about 88 days, so from 1 June
    // 9999 its next anniversary comes before the year ends. The limit applies to each planet by
    // itself.
    EXPECT_FALSE(planetCalendar(Chart()->result(), text[0].NameCell.center(), now).isEmpty());
}

TEST_F(ChartExportTest, AnniversariesAfterTheYear9999AreSaidNotDropped) {
    ShowChart();
    targetEdit_->setDate(QDate(9999, 6, 1));
    ASSERT_TRUE(SettleEvents());
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("fern.ics"));
    AnswerFileDialog(
        [this] {
            UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                           AnniversariesEntry);
        },
        path);
    // On 1 June 9999 the birthday of that year, the 8019th, has passed; the next is the 8020th, on
    // 3 May 10000. The same sentence has to appear in the box and in the file.
    const QString earthNote = QStringLiteral("Erde: 8020. Geburtstag am 03.05.10000 fehlt im "
                                             "Kalender, denn iCalendar kann keine Jahre nach 9999 "
                                             "speichern.");
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    // An information and not a warning, because the file was written; the refused saves in the
    // other tests show a warning.
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Information);
    EXPECT_TRUE(boxes[0].Text.startsWith(
        QStringLiteral("Der Kalender wurde gespeichert, aber ohne diese Jahrestage:\n")))
        << boxes[0].Text.toStdString();
    EXPECT_TRUE(boxes[0].Text.contains(earthNote)) << boxes[0].Text.toStdString();
    const QStringList lines = CalendarLines(path);
    EXPECT_TRUE(lines.contains(QStringLiteral("X-UMLAUFUHR-LEFT-OUT:") + earthNote))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(lines.contains(QStringLiteral("SUMMARY:45. Geburtstag")));
    // Each of the eight planets has to turn up once, either as an event or as a note. The sum
    // holds without saying how many fall on each side of the limit.
    EXPECT_TRUE(lines.filter(QStringLiteral("SUMMARY:")).size() +
                    lines.filter(QStringLiteral("X-UMLAUFUHR-LEFT-OUT:")).size() ==
                8);
}

// ---------------------------------------------------------------------------------------------
// Printing: the chart composed at the printer's resolution under its two dates, centred on the
// page, read back from the PDF as poppler renders it.

struct PageCase {
    const char* Name;
    QPageSize::PageSizeId Size;
    QPageLayout::Orientation Orientation;
};

void PrintTo(const PageCase& c, std::ostream* os) {
    *os << c.Name;
}

class PrintOnPage : public ChartExportTest, public ::testing::WithParamInterface<PageCase> {};

// The share of pixels of a and b (of one size) that differ by more than a PDF's lossy compression
// of a picture makes them differ, in any channel.
double DifferingShare(const QImage& a, const QImage& b) {
    // Both images must have the same size and at least one pixel: the loops take their bounds from
    // the first and read the second at the same places. RGB32 makes every line an array of QRgb,
    // which the casts below rely on.
    const QImage x = a.convertToFormat(QImage::Format_RGB32);
    const QImage y = b.convertToFormat(QImage::Format_RGB32);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            // One channel is enough, and the limit itself still counts as equal: red 200 against
            // 160 passes, 200 against 159 makes the pixel differ.
            if (std::abs(qRed(p[column]) - qRed(q[column])) > 40 ||
                std::abs(qGreen(p[column]) - qGreen(q[column])) > 40 ||
                std::abs(qBlue(p[column]) - qBlue(q[column])) > 40) {
                ++differing;
            }
        }
    }
    // The width is turned into a double before the multiplication, so the product for a large page
    // cannot overflow an int.
    return static_cast<double>(differing) / (static_cast<double>(x.width()) * x.height());
}

TEST_P(PrintOnPage, TheChartAtThePrintersResolutionCentredUnderItsDates) {
    const PageCase& c = GetParam();
    ShowChart();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString pdf = folder.filePath(QStringLiteral("seite.pdf"));
    // Used for printing as well as for rendering, so a pixel of the rendered page is a printer
    // pixel and the rectangles in page can be applied to it directly.
    constexpr int Resolution = 150;
    PrintedPage page;
    {
        // The block ends the printer's life before the PDF is read. The resolution set below
        // replaces the one that the high resolution mode starts with.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(c.Size));
        printer.setPageOrientation(c.Orientation);
        printer.setResolution(Resolution);
        page = printChart(printer, *Chart());
    }
    ASSERT_FALSE(page.Chart.isEmpty());
    // Poppler's tools have to be on the path; if one cannot be started, execute returns a negative
    // value and the test fails here. With -singlefile the page number stays out of the name,
    // giving seite.png.
    ASSERT_EQ(QProcess::execute(QStringLiteral("pdftoppm"),
                                {QStringLiteral("-r"), QString::number(Resolution),
                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                                 folder.filePath(QStringLiteral("seite"))}),
              0);
    const QImage rendered(folder.filePath(QStringLiteral("seite.png")));
    QSize paper = QPageSize(c.Size).sizePixels(Resolution);
    // sizePixels gives the upright sheet, so a landscape page swaps the sides: Letter at 150 dpi
    // is 1275 by 1650 upright and 1650 by 1275 lying. The pixel of leeway below is for rounding to
    // whole pixels.
    if (c.Orientation == QPageLayout::Landscape) {
        paper.transpose();
    }
    EXPECT_LE(std::abs(rendered.width() - paper.width()), 1);
    EXPECT_LE(std::abs(rendered.height() - paper.height()), 1);

    // As wide as the paper allows, centred across it, and with the heading centred down it.
    EXPECT_GT(page.Chart.width(), paper.width() * 3 / 4);
    // QRect's right is left plus width minus one, so even perfect centring misses the paper's
    // width by one. A chart 1400 wide on 1650 lies from 125 to 1524, which adds up to 1649; an odd
    // remainder costs one more.
    EXPECT_LE(std::abs(page.Chart.left() + page.Chart.right() - paper.width()), 2);
    // Heading and chart are centred as one block, so the space above the heading is compared with
    // the space below the chart.
    EXPECT_LE(std::abs(page.Heading.top() + page.Chart.bottom() - paper.height()), 2);
    EXPECT_LT(page.Heading.bottom(), page.Chart.top());

    // The chart composed for that resolution, not the screen's picture enlarged.
    const QImage sheet{QLatin1String(assets::PlanetSheetPath)};
    const QImage sheet2x{QLatin1String(assets::PlanetSheet2xPath)};
    chart::ChartInputs in = chart_test::WindowChart(dateTimeFromDate(Birth),
                                                    dateTimeFromDate(Target), sheet, settings_);
    in.Sheet2x = &sheet2x;
    in.PixelsPerInch = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // Taken from what printChart reports, so the comparison chart is composed at the same scale as
    // the printed one. The other inputs are those of the window.
    in.DevicePixelRatio = page.DevicePixelRatio;
    const QImage expected = chart_test::ChartImage(in);
    ASSERT_EQ(page.Chart.size(), expected.size());
    // The PDF holds the picture at the printer's resolution, pixel for pixel as composed for it
    // but for the PDF's lossy compression; an enlarged screenshot differs at every edge.
    QProcess list;
    // The table starts with two lines of headings, which are cut off below. One row has to remain:
    // the chart is a single picture, without a separate mask.
    list.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    ASSERT_TRUE(list.waitForFinished());
    const QStringList images = QString::fromUtf8(list.readAllStandardOutput())
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                   .mid(2);
    ASSERT_EQ(images.size(), 1) << images.join(QLatin1Char('\n')).toStdString();
    // The columns are padded with blanks, so they are collapsed before splitting. Fields 3 and 4
    // are then width and height, 12 and 13 the horizontal and vertical resolution.
    const QStringList fields = images[0].simplified().split(QLatin1Char(' '));
    EXPECT_EQ(fields.mid(3, 2),
              QStringList({QString::number(expected.width()), QString::number(expected.height())}));
    EXPECT_EQ(fields.mid(12, 2),
              QStringList({QString::number(Resolution), QString::number(Resolution)}));
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("pdfimages"),
                          {QStringLiteral("-png"), pdf, folder.filePath(QStringLiteral("bild"))}),
        0);
    const QImage embedded(folder.filePath(QStringLiteral("bild-000.png")));
    ASSERT_EQ(embedded.size(), expected.size());
    // At most two pixels in a thousand may differ. The enlarged screenshot below has to exceed the
    // same limit, which shows that the limit separates the two cases.
    EXPECT_LT(DifferingShare(embedded, expected), 0.002);
    const QImage enlarged =
        Expected().scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(DifferingShare(embedded, enlarged), 0.002)
        << "the test cannot tell the chart composed for the page from an enlarged screenshot";
    // And the page as poppler renders it shows that picture where the layout put it; poppler
    // resamples the picture onto its own grid, so its edges differ by a little.
    EXPECT_LT(DifferingShare(rendered.copy(page.Chart), expected), 0.1);

    // The heading is text in the PDF, the two dates as the pickers show them.
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished());
    // simplified turns line breaks and the form feed at the end of the page into single blanks, so
    // only the words and their order are compared.
    EXPECT_EQ(QString::fromUtf8(text.readAllStandardOutput()).simplified(),
              QStringLiteral("Geburtsdatum: 03.05.1980 Zieldatum: 01.06.2024"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, PrintOnPage,
    ::testing::Values(PageCase{"A4portrait", QPageSize::A4, QPageLayout::Portrait},
                      PageCase{"A4landscape", QPageSize::A4, QPageLayout::Landscape},
                      PageCase{"LetterPortrait", QPageSize::Letter, QPageLayout::Portrait},
                      PageCase{"LetterLandscape", QPageSize::Letter, QPageLayout::Landscape}),
    [](const auto& info) { return std::string(info.param.Name); });

// Ctrl+P on the chart opens Qt's print dialog; cancelled, nothing is printed and nothing said.
TEST_F(ChartExportTest, CtrlPOpensThePrintDialog) {
    ShowChart();
    bool opened = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&opened, &poll] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) {
            return;
        }
        // Stopped before the dialog is closed, so no further tick can meet it. The flag is what
        // proves that the dialog came up, since cancelling leaves no other trace.
        poll.stop();
        opened = true;
        dialog->reject();
    });
    poll.start(10);
    QTest::keyClick(chartView_, Qt::Key_P, Qt::ControlModifier);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }));
    EXPECT_TRUE(SettledBoxes().empty());
}

// Root passes every permission check; the file system's checks are made for another user in this
// thread while one lives.
class AsAnotherUser {
public:
    AsAnotherUser() {
        if (geteuid() == 0) {
            // setfsuid changes the user for file access in this thread only, and leaving 0 also
            // drops root's power to pass permission checks. The effective user stays root, so the
            // destructor takes the same branch and can switch back.
            setfsuid(65534);
        }
    }
    ~AsAnotherUser() {
        if (geteuid() == 0) {
            setfsuid(0);
        }
    }
    // A copy's destructor would switch back to root while the first object is still meant to be in
    // force.
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;
};

// A folder "nur lesen" in parent that others may enter and read but nobody write into; empty
// where it cannot be made so.
QString ReadOnlyFolderIn(const QTemporaryDir& parent) {
    const QString path = parent.filePath(QStringLiteral("nur lesen"));
    // The parent has to be opened to others too, since a temporary folder belongs to its owner
    // alone and the other user could not even reach the one inside. The inner folder lacks write
    // permission for the owner as well, so the refusal also holds when the tests do not run as
    // root.
    const bool made = QDir().mkdir(path) &&
                      QFile::setPermissions(parent.path(), QFile::ReadOwner | QFile::WriteOwner |
                                                               QFile::ExeOwner | QFile::ReadOther |
                                                               QFile::ExeOther) &&
                      QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner |
                                                      QFile::ReadOther | QFile::ExeOther);
    return made ? path : QString();
}

TEST_F(ChartExportTest, ReadOnlyFolderGetsAMessageAndNoFile) {
    ShowChart();
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString path = ReadOnlyFolderIn(parent);
    ASSERT_FALSE(path.isEmpty());
    {
        // Confined to the save itself; reading the boxes and giving the permissions back happen as
        // the original user.
        const AsAnotherUser other;
        AnswerFileDialog([this] { QTest::keyClick(chartView_, Qt::Key_S, Qt::ControlModifier); },
                         QDir(path).filePath(QStringLiteral("bild.png")));
    }
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Title, QStringLiteral("Umlaufuhr"));
    EXPECT_EQ(boxes[0].Text, QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden. Das "
                                            "Bild wurde nicht gespeichert.")
                                 .arg(path));
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Warning);
    EXPECT_TRUE(boxes[0].HasOk);
    // The owner gets write permission back so that the folder, with anything that might be in it,
    // can be removed along with its parent.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(path).isEmpty());
}

TEST_F(ChartExportTest, AnniversariesIntoAReadOnlyFolderGetAMessageAndNoFile) {
    ShowChart();
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString path = ReadOnlyFolderIn(parent);
    ASSERT_FALSE(path.isEmpty());
    {
        const AsAnotherUser other;
        AnswerFileDialog(
            [this] {
                UseContextMenu([this] { QTest::keyClick(chartView_, Qt::Key_Menu); },
                               AnniversariesEntry);
            },
            QDir(path).filePath(QStringLiteral("jahrestage.ics")));
    }
    const std::vector<SeenBox> boxes = SettledBoxes();
    ASSERT_EQ(boxes.size(), 1U);
    EXPECT_EQ(boxes[0].Text, QStringLiteral("In den Ordner „%1“ darf nicht geschrieben werden. Der "
                                            "Kalender wurde nicht gespeichert.")
                                 .arg(path));
    EXPECT_EQ(boxes[0].Icon, QMessageBox::Warning);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_TRUE(QDir(path).isEmpty());
}

TEST(WriteCalendar, NameOfAFolderIsRefusedAndAFileReplacedWhole) {
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString folder = parent.filePath(QStringLiteral("Kalender"));
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(writeCalendar("BEGIN:VCALENDAR\r\n", folder),
              QStringLiteral("„%1“ ist ein Ordner. Der Kalender wurde nicht gespeichert; bitte "
                             "einen Dateinamen wählen.")
                  .arg(folder));
    EXPECT_TRUE(QDir(folder).isEmpty());

    const QString file = parent.filePath(QStringLiteral("jahrestage.ics"));
    // No value means success, otherwise the message comes back. The second write has to leave
    // "neu" alone; appending would leave "altneu".
    ASSERT_EQ(writeCalendar("alt", file), std::nullopt);
    ASSERT_EQ(writeCalendar("neu", file), std::nullopt);
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), "neu");
    // Hidden files are listed as well, so a temporary file left behind by the writing would show
    // up.
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("jahrestage.ics")}));
}

// ---------------------------------------------------------------------------------------------
// Writing the file: whole or not at all, in the format its name's ending names.

struct FormatCase {
    // The file's name as handed to writePicture; without its dot it also names the test,
    // "bild.JPEG" becoming "bildJPEG".
    const char* Name;
    // The format the file must hold; the case is skipped where Qt cannot write it here.
    const char* Format;
};

void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.Name;
}

class WritePictureAs : public ::testing::TestWithParam<FormatCase> {};

TEST_P(WritePictureAs, TheFormatTheEndingNames) {
    const FormatCase& c = GetParam();
    // Which formats can be written depends on the image plugins present when the test runs, so
    // this is asked here and not fixed at build time.
    if (!QImageWriter::supportedImageFormats().contains(QByteArray(c.Format))) {
        GTEST_SKIP() << "Qt cannot write " << c.Format << " here";
    }
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromUtf8(c.Name));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_EQ(writePicture(picture, path), std::nullopt);
    EXPECT_EQ(FileFormat(path), QByteArray(c.Format));
    EXPECT_EQ(QImage(path).size(), picture.size());
    // The name is used exactly as given: "bild" without an ending holds a PNG but is not renamed
    // to "bild.png". No second file may remain beside it.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QString::fromUtf8(c.Name)}));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, WritePictureAs,
    ::testing::Values(FormatCase{"bild.png", "png"}, FormatCase{"bild.jpg", "jpeg"},
                      FormatCase{"bild.JPEG", "jpeg"}, FormatCase{"bild.webp", "webp"},
                      FormatCase{"bild.bmp", "bmp"}, FormatCase{"bild", "png"}),
    [](const auto& info) {
        QString name = QString::fromUtf8(info.param.Name);
        name.remove(QLatin1Char('.'));
        return name.toStdString();
    });

TEST(WritePicture, EndingQtCannotWriteIsRefusedAndNothingWritten) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    const std::optional<QString> failure =
        writePicture(picture, folder.filePath(QStringLiteral("bild.xyz")));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(*failure, QStringLiteral("Ein Bild mit der Endung „.xyz“ kann nicht geschrieben "
                                       "werden. Das Bild wurde nicht gespeichert; bitte eine "
                                       "dieser Endungen wählen: %1.")
                            .arg(writableSuffixes().join(QStringLiteral(", "))));
    // The message above is built from the same list the code uses, so it would match even if the
    // list were empty; this makes sure that a common ending is in it.
    EXPECT_TRUE(writableSuffixes().contains(QStringLiteral("jpg")));
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

TEST(WritePicture, NameOfAFolderIsRefusedAndTheFolderKept) {
    QTemporaryDir parent;
    ASSERT_TRUE(parent.isValid());
    const QString path = parent.filePath(QStringLiteral("Bilder"));
    ASSERT_TRUE(QDir().mkdir(path));
    QImage picture(20, 10, QImage::Format_RGB32);
    picture.fill(Qt::white);
    EXPECT_EQ(writePicture(picture, path),
              QStringLiteral("„%1“ ist ein Ordner. Das Bild wurde nicht gespeichert; bitte einen "
                             "Dateinamen wählen.")
                  .arg(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_TRUE(QDir(path).isEmpty());
}

TEST(WritePicture, ReplacesAnExistingFileWhole) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("bild.png"));
    // The two pictures differ in size and colour, so neither a kept old file nor a mixture of both
    // could pass for the second.
    QImage first(20, 10, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(30, 40, QImage::Format_RGB32);
    second.fill(Qt::blue);
    ASSERT_EQ(writePicture(first, path), std::nullopt);
    ASSERT_EQ(writePicture(second, path), std::nullopt);
    EXPECT_TRUE(QImage(path).convertToFormat(QImage::Format_RGB32) == second);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList({QStringLiteral("bild.png")}));
}

// A disk too small for the picture: a file system of 16 KiB of its own, where one can be mounted
// (as root); skipped elsewhere.
TEST(WritePicture, FullDiskGetsAMessageAndLeavesNoFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The mount is tried only as root, since the condition stops at the first part for others. It
    // lies on the temporary folder itself, so the path stays the same while the space behind it
    // shrinks.
    if (geteuid() != 0 || QProcess::execute(QStringLiteral("mount"),
                                            {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                             QStringLiteral("-o"), QStringLiteral("size=16k"),
                                             QStringLiteral("tmpfs"), folder.path()}) != 0) {
        GTEST_SKIP() << "no small file system can be mounted here";
    }
    QImage picture(400, 400, QImage::Format_RGB32);
    // Noise does not compress: the PNG is far larger than the disk.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The unsigned factors make the arithmetic wrap around without undefined behaviour,
            // and the picture is the same in every run. At 400 by 400 it has 160000 pixels, about
            // 480000 bytes of colour against the 16384 of the disk.
            picture.setPixel(x, y, static_cast<QRgb>((x * 7919U + y * 104729U) * 2654435761U));
        }
    }
    const QString path = folder.filePath(QStringLiteral("bild.png"));
    const std::optional<QString> failure = writePicture(picture, path);
    // Listed while the small file system is still mounted; afterwards the path shows the empty
    // folder beneath, and the check could not fail.
    const QStringList left =
        QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Comes before the checks and with no early return since the mount, so the temporary folder
    // can be removed whatever the outcome.
    QProcess::execute(QStringLiteral("umount"), {folder.path()});
    EXPECT_EQ(failure, QStringLiteral("Auf dem Datenträger mit dem Ordner „%1“ ist nicht genug "
                                      "Platz frei. Das Bild wurde nicht gespeichert.")
                           .arg(folder.path()));
    EXPECT_TRUE(left.isEmpty()) << left.join(QLatin1Char(' ')).toStdString();
}

} // namespace
} // namespace app
