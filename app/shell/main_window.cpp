#include "app/shell/main_window.h"

#include "app/chartview/chart_accessibility.h"
#include "app/chartview/chart_view.h"
#include "app/chartview/result_notice.h"
#include "app/common/date_conversion.h"
#include "app/dateentry/date_picker.h"
#include "app/dateentry/picker_accessibility.h"
#include "app/dateentry/picker_format.h"
#include "app/sharing/chart_sharing.h"
#include "app/shell/error_text.h"
#include "app/shell/window_placement.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSignalBlocker>
#include <QTextLayout>
#include <QVBoxLayout>

namespace app {

namespace {

const QString Title = QStringLiteral("Umlaufuhr");

// The layout is in pixels and deliberately not scaled for the screen's density.
constexpr int ClientWidth = MainWindow::ClientSize.width();
constexpr int BarHeight = 54;
constexpr QSize PickerSize(169, 22);

// The pickers' values as laid out. The target date's is replaced by today before the window is
// first shown, so no chart is ever drawn for it.
constexpr planets::SerialDate BirthLayoutValue = 40763;  // 8 August 2011
constexpr planets::SerialDate TargetLayoutValue = 28781; // 18 October 1978

// The help's example of a date: day, month and year each unlike the others.
const QDate ExampleDate(1990, 12, 24);

// The years the chart's arithmetic is made for.
const QDate FirstPickerDate(1601, 1, 1);
const QDate LastPickerDate(9999, 12, 31);

// The bar keeps its own colours whatever the desktop's theme: its grey, the navy captions and
// the black description, so that a dark theme cannot put light text on the light grey.
const QColor BarColour(240, 240, 240);
const QColor CaptionColour(0, 0, 128);
const QColor DescriptionColour(Qt::black);

// The captions and where they stand in German; other languages keep their gap to the pickers and
// their baseline.
//: Caption left of the birth date's picker, bold 12 pixels; also the picker's name for screen
//: readers. The picker starts 108 pixels from the caption's left edge: keep it under about
//: 100 pixels (some 13 letters). The letter after '&' is underlined and Alt with it moves to
//: the picker: a letter of the caption, not the target date caption's; where the script has
//: no such letter, a Latin one in brackets at the end, as in "(&B)".
constexpr const char* BirthCaption = QT_TRANSLATE_NOOP("app::MainWindow", "&Geburtsdatum");
//: Caption left of the target date's picker (today when the program starts), bold 12 pixels;
//: also the picker's name for screen readers. The picker starts 80 pixels from the caption's
//: left edge: keep it under about 75 pixels (some 10 letters). The letter after '&' is
//: underlined and Alt with it moves to the picker: a letter of the caption, not the birth date
//: caption's; where the script has no such letter, a Latin one in brackets at the end.
constexpr const char* TargetCaption = QT_TRANSLATE_NOOP("app::MainWindow", "&Zieldatum");
constexpr QPoint BirthCaptionAt(20, 20);
constexpr QPoint TargetCaptionAt(320, 20);
// The least room left of a caption: the window's edge, or the picker before it.
constexpr int CaptionClearance = 8;

// How wide a caption is drawn, and how far its baseline lies below its top, with the fallback
// fonts its script may need (which are taller than the chart's family in Japanese and Chinese).
struct CaptionMetrics {
    int Width;
    qreal Ascent;
};

CaptionMetrics captionMetrics(const QString& text, const QFont& font) {
    QTextLayout layout(QString(text).remove(QLatin1Char('&')), font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return {QFontMetrics(font).boundingRect(QRect(), Qt::TextShowMnemonic, text).width(),
            line.ascent()};
}

// Moves caption, whose German text german stands at germanAt, to the same gap before picker and
// the same baseline, but no nearer than CaptionClearance to what lies left of it, from leftmost.
void placeCaption(QLabel& caption, const char* german, QPoint germanAt, const QWidget& picker,
                  int leftmost) {
    const CaptionMetrics source = captionMetrics(QString::fromUtf8(german), caption.font());
    const CaptionMetrics shown = captionMetrics(caption.text(), caption.font());
    const int gap = picker.x() - germanAt.x() - source.Width;
    const int left = std::max(picker.x() - gap - shown.Width, leftmost + CaptionClearance);
    const int top = germanAt.y() + qRound(source.Ascent - shown.Ascent);
    caption.move(left, top);
}

// The chart's family: DejaVu Sans where Verdana is missing.
QFont layoutFont(bool bold) {
    QFont font(chart::FontFamily());
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

} // namespace

MainWindow::MainWindow(LayOutFunction layOut, LocaleReader readLocale)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      readLocale_(std::move(readLocale)) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(Title);
    // The bar's face for every widget inside the window; windows of their own (dialogs, menus,
    // pop-ups) keep the desktop's font, as in every other program.
    setFont(layoutFont(false));
    setFixedSize(ClientSize);
    // Read once: the chart's text size follows the density the program started with.
    pixelsPerInch_ = QGuiApplication::primaryScreen()->logicalDotsPerInchY();

    result_ = new ChartResult(std::move(layOut), this);
    result_->setPixelsPerInch(pixelsPerInch_);
    // The bar keeps to the bottom edge; the chart takes the rest above it.
    result_->setSurface(QSize(ClientWidth, ClientSize.height() - BarHeight));
    installChartAccessibility();
    chartView_ = new ChartView(*result_, this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    //: The chart's name for screen readers.
    chartView_->setAccessibleName(tr("Alter auf den Planeten"));
    dateBar_ = new QWidget(this);
    dateBar_->setObjectName(QStringLiteral("dateBar"));
    QPalette palette = dateBar_->palette();
    palette.setColor(QPalette::Window, BarColour);
    dateBar_->setPalette(palette);
    dateBar_->setAutoFillBackground(true);
    dateBar_->setFixedHeight(BarHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(chartView_, 1);
    column->addWidget(dateBar_);
    // Outside the layout: it takes no room.
    notice_ = new ResultNotice(*result_, this);
    sharing_ = new ChartSharing(*chartView_);

    buildDateBar();
    buildPickers();
    buildActions();
    followLocale();
    connectEvents();
}

void MainWindow::buildDateBar() {
    auto caption = [this](const char* name, const QString& text, QPoint topLeft) {
        auto* label = new QLabel(text, dateBar_);
        label->setObjectName(QLatin1String(name));
        label->setFont(layoutFont(true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, CaptionColour);
        label->setPalette(palette);
        label->move(topLeft);
        label->adjustSize();
        return label;
    };

    birthDateLabel_ = caption("birthDateLabel", tr(BirthCaption), BirthCaptionAt);

    descriptionLabel_ = new QLabel(dateBar_);
    descriptionLabel_->setObjectName(QStringLiteral("descriptionLabel"));
    descriptionLabel_->setTextFormat(Qt::PlainText);
    QPalette palette = descriptionLabel_->palette();
    palette.setColor(QPalette::WindowText, DescriptionColour);
    descriptionLabel_->setPalette(palette);
    //: The bar's description, right of the pickers, in two lines split by the line break, each at
    //: most about 290 pixels at 12 pixels (some 45 characters). Screen readers read it as the
    //: chart's description without the line break, so end the first line with a space.
    descriptionLabel_->setText(tr("Berechnung des \"Alters\" in Planetenjahren \n"
                                  "und -tagen auf einem der 8 Planeten."));
    descriptionLabel_->move(592, 12);
    descriptionLabel_->adjustSize();
    // What the chart shows, for those who cannot see it; the line break is only for the eye.
    chartView_->setAccessibleDescription(descriptionLabel_->text().remove(QLatin1Char('\n')));

    targetDateLabel_ = caption("targetDateLabel", tr(TargetCaption), TargetCaptionAt);
}

void MainWindow::buildPickers() {
    installPickerAccessibility();
    auto picker = [this](const char* name, QPoint topLeft, planets::SerialDate layoutValue) {
        auto* picker = new DatePicker(dateBar_);
        picker->setObjectName(QLatin1String(name));
        picker->setGeometry(QRect(topLeft, PickerSize));
        picker->setDateRange(FirstPickerDate, LastPickerDate);
        picker->setDate(dateFromDateTime(layoutValue));
        return picker;
    };

    birthDateEdit_ = picker("birthDateEdit", QPoint(128, 16), BirthLayoutValue);
    targetDateEdit_ = picker("targetDateEdit", QPoint(400, 16), TargetLayoutValue);
    // A birth has happened: "68" is 1968, not 2068.
    birthDateEdit_->setShortYears(ShortYear::NotAfterThisYear);
    // Qt names each picker for screen readers by the caption whose buddy it is.
    birthDateLabel_->setBuddy(birthDateEdit_);
    targetDateLabel_->setBuddy(targetDateEdit_);
    // Only a caption with a buddy hides the mnemonic's '&': sized again without it.
    birthDateLabel_->adjustSize();
    targetDateLabel_->adjustSize();
    placeCaption(*birthDateLabel_, BirthCaption, BirthCaptionAt, *birthDateEdit_,
                 -CaptionClearance);
    placeCaption(*targetDateLabel_, TargetCaption, TargetCaptionAt, *targetDateEdit_,
                 birthDateEdit_->geometry().right());
    setTabOrder(birthDateEdit_, targetDateEdit_);
    setTabOrder(targetDateEdit_, chartView_);
    // The window names no control to start in, so the first picker in tab order gets the keys.
    birthDateEdit_->setFocus();
}

void MainWindow::buildActions() {
    // Window-wide keys: they work from the pickers as from the chart.
    auto action = [this](const QString& text, const QList<QKeySequence>& keys,
                         const std::function<void()>& slot) {
        auto* entry = new QAction(text, this);
        entry->setShortcuts(keys);
        entry->setShortcutContext(Qt::WindowShortcut);
        connect(entry, &QAction::triggered, this, slot);
        addAction(entry);
        return entry;
    };
    action({}, QKeySequence::keyBindings(QKeySequence::Close), [this] { closeWindow(); });
    // Some desktops' key schemes bind no key to quitting; Ctrl+Q is the one users expect there.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) {
        quitKeys.append(QKeySequence(Qt::CTRL | Qt::Key_Q));
    }
    action({}, quitKeys, [] { QApplication::closeAllWindows(); });
    //: Entry of the chart's context menu, also the F1 key: opens a short help.
    QAction* help = action(tr("&Hilfe"), QKeySequence::keyBindings(QKeySequence::HelpContents),
                           [this] { showHelp(); });
    //: Entry of the chart's context menu: opens the box with the program's name, version and
    //: licence. The ellipsis says that a box follows.
    QAction* about = action(tr("Über &Umlaufuhr …"), {}, [this] { showAbout(); });
    // The chart's menu lists the view's actions: these two follow the sharing entries.
    auto* separator = new QAction(chartView_);
    separator->setSeparator(true);
    chartView_->addActions({separator, help, about});
}

void MainWindow::connectEvents() {
    // Every drawing runs inside the event that asks for it, to its end, before the next event:
    // said here rather than left to AutoConnection's choice for objects of one thread.
    connect(birthDateEdit_, &DatePicker::dateChanged, this, &MainWindow::showDates,
            Qt::DirectConnection);
    connect(targetDateEdit_, &DatePicker::dateChanged, this, &MainWindow::showDates,
            Qt::DirectConnection);
    // A picker commits a date once it holds it, so the chart has been drawn for it by then.
    for (DatePicker* picker : {birthDateEdit_, targetDateEdit_}) {
        connect(picker, &DatePicker::dateCommitted, notice_, &ResultNotice::dateCommitted);
        connect(picker, &DatePicker::dateRefused, notice_, &ResultNotice::dateRefused);
    }
    connect(result_, &ChartResult::failed, this, &MainWindow::showErrorBox);
    connect(sharing_, &ChartSharing::failed, this, &MainWindow::showErrorBox);
    connect(sharing_, &ChartSharing::done, notice_, &ResultNotice::confirm);
}

void MainWindow::showEvent(QShowEvent* event) {
    // Only the first showing counts: a window restored from the taskbar keeps its dates and its
    // place.
    if (!shown_) {
        shown_ = true;
        setTargetToToday();
        // Shown inside a scaled view, the view is the window the screen sees and places itself.
        if (graphicsProxyWidget() == nullptr) {
            placeOnPrimaryScreen(*this);
        }
    }
    QWidget::showEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange && birthDateEdit_ != nullptr) {
        followLocale();
    }
    QWidget::changeEvent(event);
}

void MainWindow::setTargetToToday() {
    // The program's own write is not a user's change and must not draw: nothing is on screen yet.
    const QSignalBlocker quiet(targetDateEdit_);
    targetDateEdit_->setDate(QDate::currentDate());
    showDates();
}

void MainWindow::showDates() {
    // The target date is read before the birth date.
    const QDate target = targetDateEdit_->date();
    const QDate birth = birthDateEdit_->date();
    result_->choose({dateTimeFromDate(birth), dateTimeFromDate(target), birthDateEdit_->dateText(),
                     targetDateEdit_->dateText()},
                    dateSettings_);
}

void MainWindow::followLocale() {
    // The chart is as wide as the window.
    dateSettings_ = chart::FitDateSettings(readLocale_(), chart::DateLineWidthLimit(ClientWidth),
                                           pixelsPerInch_);
    const std::vector<FormatPiece> pieces = pickerPieces(dateSettings_);
    const QLocale digits = pickerLocale(dateSettings_, QLocale());
    for (DatePicker* picker : {birthDateEdit_, targetDateEdit_}) {
        const QSignalBlocker quiet(picker);
        picker->setLocale(digits);
        picker->setDateFormat(pieces);
    }
    // Before the first showing no dates have been chosen: the target date is not yet today.
    if (shown_) {
        showDates();
    }
}

void MainWindow::closeWindow() {
    // Inside a scaled view, the view is the window the desktop shows.
    QWidget* shown = this;
    if (const QGraphicsProxyWidget* proxy = graphicsProxyWidget();
        proxy != nullptr && proxy->scene() != nullptr && !proxy->scene()->views().isEmpty()) {
        shown = proxy->scene()->views().constFirst()->window();
    }
    shown->close();
}

QString MainWindow::exampleDate() const {
    // Written by a picker like the window's, so the example is the form the pickers show and read.
    DatePicker example;
    example.setLocale(birthDateEdit_->locale());
    example.setDateFormat(pickerPieces(dateSettings_));
    example.setDateRange(FirstPickerDate, LastPickerDate);
    example.setDate(ExampleDate);
    return example.dateText();
}

void MainWindow::showHelp() {
    //: The help box's text (F1), rich text. %1 is a date as the pickers show it in the user's
    //: locale (24 December 1990); keep the names of the keys as the user's keyboard shows them.
    const QString text =
        tr("<p><b>Umlaufuhr</b> zeigt, wie alt man auf jedem der acht Planeten ist.</p>"
           "<p>Jeder Planet hat vier Zeilen: das Alter in Jahren des Planeten, das Alter in "
           "seinen Tagen und in zwei Zeilen den nächsten Jahrestag, den Tag, an dem man dort ein "
           "volles Jahr älter wird (bei der Erde den Geburtstag).</p>"
           "<p>Daten werden so eingegeben, wie die Felder sie zeigen, zum Beispiel <b>%1</b>. "
           "Die Tafel rechnet nach jedem Datum sofort neu.</p>"
           "<p><b>Tasten:</b> Tab wechselt zwischen den Feldern und der Tafel. Im Feld ändern "
           "Pfeil hoch und runter Tag, Monat oder Jahr, F4 öffnet den Kalender. In der Tafel "
           "wählen die Pfeiltasten den Planeten, die Menütaste öffnet ihr Menü, Strg+C kopiert "
           "sie und Strg+S speichert sie als Bild.</p>")
            .arg(exampleDate().toHtmlEscaped()) +
        //: The help box's last paragraph (F1), rich text, after the keys; keep the names of the
        //: keys as the user's keyboard shows them and the menu entry's name as it is translated.
        tr("<p>Strg+P druckt die Tafel. „Jahrestage in den Kalender …“ im Menü der Tafel "
           "speichert die nächsten Jahrestage als Kalenderdatei.</p>");
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("helpBox"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void MainWindow::showAbout() {
    //: The about box's text, rich text. %1 is the version, such as 1.0.
    const QString text =
        tr("<p><b>Umlaufuhr</b> %1</p>"
           "<p>Das Alter auf den acht Planeten zu einem Geburts- und einem Zieldatum.</p>"
           "<p>Freie Software unter der GNU General Public License, Version 3 oder später.</p>")
            .arg(QLatin1String(UMLAUFUHR_VERSION));
    QMessageBox box(QMessageBox::Information, Title, text, QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("aboutBox"));
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void MainWindow::showErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title, errorBoxText(message), QMessageBox::Ok, this);
    box.exec();
}

} // namespace app
