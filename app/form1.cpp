#include "app/form1.h"

#include "app/date_conversion.h"
#include "app/date_picker.h"
#include "app/embedded_image.h"
#include "app/error_text.h"
#include "app/paint_box.h"
#include "app/picker_accessibility.h"
#include "app/picker_format.h"
#include "app/picture_box.h"
#include "app/result_notice.h"
#include "app/window_manager_hints.h"
#include "app/window_placement.h"
#include "assets/resource_paths.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <new>

namespace app {

namespace {

const QString Title = QStringLiteral("Umlaufuhr");

// The layout is in pixels and deliberately not scaled for the screen's density.
constexpr int ClientWidth = TForm1::ClientSize.width();
constexpr int BarHeight = 54;
constexpr QSize PickerSize(169, 22);

// The pickers' values as laid out. The target date's is replaced by today before the window is
// first shown, so no chart is ever drawn for it.
constexpr planets::TDateTime BirthLayoutValue = 40763;  // 8 August 2011
constexpr planets::TDateTime TargetLayoutValue = 28781; // 18 October 1978

// The years the chart's arithmetic is made for; QDateEdit's own default would start in 1752.
const QDate FirstPickerDate(1601, 1, 1);
const QDate LastPickerDate(9999, 12, 31);

// The bar keeps its own colours whatever the desktop's theme: its grey, the navy captions and
// the black description, so that a dark theme cannot put light text on the light grey.
const QColor BarColour(240, 240, 240);
const QColor CaptionColour(0, 0, 128);
const QColor DescriptionColour(Qt::black);

// The chart's families: DejaVu Sans stands in where Verdana is missing.
QFont LayoutFont(bool bold) {
    QFont font(chart::FontFamilies());
    font.setPixelSize(12);
    font.setBold(bold);
    return font;
}

QWidget* FlatPanel(QWidget* parent, const QColor& colour) {
    auto* panel = new QWidget(parent);
    QPalette palette = panel->palette();
    palette.setColor(QPalette::Window, colour);
    panel->setPalette(palette);
    panel->setAutoFillBackground(true);
    return panel;
}

// Makes child take all of parent, the way the layout's panels fill their parents.
void Fill(QWidget* parent, QWidget* child) {
    auto* layout = new QVBoxLayout(parent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(child);
}

} // namespace

TForm1::TForm1(ComposeFunction compose, LocaleReader readLocale)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      compose_(std::move(compose)), readLocale_(std::move(readLocale)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(Title);
    // Widgets that Qt makes before they have a parent, such as the pickers' line edits, take the
    // application's font; with the window's font there too, start-up loads one family, not two.
    QApplication::setFont(LayoutFont(false));
    setFont(LayoutFont(false));
    setFixedSize(ClientSize);
    // Read once: the chart's text size follows the density the program started with.
    pixelsPerInch_ = QGuiApplication::primaryScreen()->logicalDotsPerInchY();

    BuildPanels();
    BuildBar();
    BuildPickers();
    ReadLocale();
    ConnectEvents();
}

void TForm1::BuildPanels() {
    Panel2 = FlatPanel(this, Qt::white);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Fill(this, Panel2);

    innerPanel_ = FlatPanel(Panel2, Qt::white);
    Fill(Panel2, innerPanel_);

    // The bar keeps to the bottom edge; the chart area takes the rest above it.
    Paintbox1 = new PaintBox(innerPanel_);
    Paintbox1->setObjectName(QStringLiteral("Paintbox1"));
    Paintbox1->setAccessibleName(QStringLiteral("Alter auf den Planeten"));
    Panel1 = FlatPanel(innerPanel_, BarColour);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(BarHeight);

    auto* column = new QVBoxLayout(innerPanel_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(Paintbox1, 1);
    column->addWidget(Panel1);
    // Outside the layout: it takes no room.
    notice_ = new ResultNotice(innerPanel_);
}

void TForm1::BuildBar() {
    auto caption = [this](const char* name, const QString& text, QPoint topLeft) {
        auto* label = new QLabel(text, Panel1);
        label->setObjectName(QLatin1String(name));
        label->setFont(LayoutFont(true));
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, CaptionColour);
        label->setPalette(palette);
        label->move(topLeft);
        label->adjustSize();
        return label;
    };

    Label1 = caption("Label1", QStringLiteral("Geburtsdatum"), QPoint(20, 20));

    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);
    QPalette palette = Label3->palette();
    palette.setColor(QPalette::WindowText, DescriptionColour);
    Label3->setPalette(palette);
    Label3->setText(QStringLiteral("Berechnung des \"Alters\" in Planetenjahren \n"
                                   "und -tagen auf einem der 8 Planeten."));
    Label3->move(592, 12);
    Label3->adjustSize();
    // What the chart shows, for those who cannot see it; the line break is only for the eye.
    Paintbox1->setAccessibleDescription(Label3->text().remove(QLatin1Char('\n')));

    Label2 = caption("Label2", QStringLiteral("Zieldatum"), QPoint(320, 20));

    Image1 = new PictureBox(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(888, 16);
    Image1->SetPicture(ReadEmbeddedImage(assets::PlanetSheetPath, "bmp"));
    // The sheet of twice the resolution (1.7 MB) is read by the first drawing that can use it.
}

void TForm1::BuildPickers() {
    InstallPickerAccessibility();
    auto picker = [this](const char* name, QPoint topLeft, planets::TDateTime layoutValue) {
        auto* picker = new DatePicker(Panel1);
        picker->setObjectName(QLatin1String(name));
        picker->setGeometry(QRect(topLeft, PickerSize));
        picker->setDateRange(FirstPickerDate, LastPickerDate);
        picker->setDate(DateFromDateTime(layoutValue));
        return picker;
    };

    Mc1 = picker("Mc1", QPoint(128, 16), BirthLayoutValue);
    Mc2 = picker("Mc2", QPoint(400, 16), TargetLayoutValue);
    // A screen reader names each picker by its caption.
    Mc1->setAccessibleName(Label1->text());
    Mc2->setAccessibleName(Label2->text());
    Label1->setBuddy(Mc1);
    Label2->setBuddy(Mc2);
    setTabOrder(Mc1, Mc2);
    setTabOrder(Mc2, Paintbox1);
    DescribePicker(Mc1);
    DescribePicker(Mc2);
    // The window names no control to start in, so the first picker in tab order gets the keys.
    Mc1->setFocus();
}

void TForm1::ConnectEvents() {
    // Every drawing runs inside the event that asks for it, to its end, before the next event:
    // said here rather than left to AutoConnection's choice for objects of one thread.
    connect(Paintbox1, &PaintBox::PaintRequested, this, &TForm1::PB3P, Qt::DirectConnection);
    connect(Mc1, &QDateEdit::dateChanged, this, &TForm1::DateChanged, Qt::DirectConnection);
    connect(Mc2, &QDateEdit::dateChanged, this, &TForm1::DateChanged, Qt::DirectConnection);
    connect(Paintbox1, &PaintBox::ResultChanged, notice_, &ResultNotice::ResultChanged);
}

void TForm1::showEvent(QShowEvent* event) {
    // Only the first showing counts: a window restored from the taskbar keeps its dates and its
    // place.
    if (!shown_) {
        shown_ = true;
        FormShow();
        PlaceOnScreen();
    }
    QWidget::showEvent(event);
}

void TForm1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LocaleChange && Mc1 != nullptr) {
        ReadLocale();
    }
    QWidget::changeEvent(event);
}

void TForm1::FormShow() {
    // The program's own write is not a user's change and must not draw: nothing is on screen yet.
    const QSignalBlocker quiet(Mc2);
    Mc2->setDate(QDate::currentDate());
}

void TForm1::SetFrameExtents(const std::optional<QMargins>& frame) {
    frame_ = frame;
}

void TForm1::PlaceOnScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    PrepareForWindowManager(this);
    // With the frame known before the first mapping, the window is centred by its outer size at
    // once and does not jump when the frame appears. The window is placed by its client area,
    // which Qt hands on to the window manager with static gravity.
    if (frame_) {
        // The window manager counts device pixels; the widget lays out in logical ones.
        const qreal ratio = devicePixelRatioF();
        auto logical = [ratio](int pixels) {
            return static_cast<int>(std::lround(pixels / ratio));
        };
        const QMargins frame(logical(frame_->left()), logical(frame_->top()),
                             logical(frame_->right()), logical(frame_->bottom()));
        const QPoint frameTopLeft =
            PlacedTopLeft(size().grownBy(frame), screen->geometry(), screen->availableGeometry());
        setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size()));
        return;
    }
    // Without a window manager the window is its own frame; elsewhere Qt knows the frame.
    move(PlacedTopLeft(frameGeometry().size(), screen->geometry(), screen->availableGeometry()));
}

void TForm1::PB3P() {
    // The target date is read before the birth date.
    const planets::TDateTime target = DateTimeFromDate(Mc2->date());
    const planets::TDateTime birth = DateTimeFromDate(Mc1->date());
    chart::ChartInputs in(birth, target, Paintbox1->size(), Image1->Picture(), dateSettings_);
    in.PixelsPerInch = pixelsPerInch_;
    // The chart is composed for the screen the window is on now, so it stays sharp there.
    in.DevicePixelRatio = Paintbox1->devicePixelRatio();
    if (in.DevicePixelRatio != 1.0 && Image1->Picture2x().isNull()) {
        Image1->SetPicture2x(ReadEmbeddedImage(assets::PlanetSheet2xPath, "bmp"));
    }
    in.Sheet2x = &Image1->Picture2x();
    chart::ChartText text;
    in.Text = &text;

    QImage picture;
    try {
        picture = compose_(in);
    } catch (const std::bad_alloc&) {
        // The library's own text for this is English and names a type; the box speaks German.
        ReportDrawingFailure(in.Birth, in.Target, QStringLiteral("Zu wenig Arbeitsspeicher"));
        return;
    } catch (const std::exception& error) {
        // Exceptions must not cross Qt's event loop; the screen keeps the last good chart.
        ReportDrawingFailure(in.Birth, in.Target, QString::fromUtf8(error.what()));
        return;
    }
    reportedFailure_.reset();

    QPainter painter(Paintbox1);
    painter.drawImage(0, 0, picture);
    Paintbox1->ShowText(text, in.PixelsPerInch);
}

void TForm1::DateChanged() {
    // Drawn before this handler returns, not whenever the next paint request comes: holding down
    // a key that steps the date shows every step.
    Paintbox1->repaint();
}

void TForm1::ReadLocale() {
    // The chart is as wide as the window.
    dateSettings_ = chart::FitDateSettings(readLocale_(), chart::DateLineWidthLimit(ClientWidth),
                                           pixelsPerInch_);
    const std::vector<FormatPiece> pieces = PickerPieces(dateSettings_);
    const QLocale digits = PickerLocale(dateSettings_, QLocale());
    for (DatePicker* picker : {Mc1, Mc2}) {
        const QSignalBlocker quiet(picker);
        picker->setLocale(digits);
        picker->SetDateFormat(pieces);
    }
}

void TForm1::ReportDrawingFailure(planets::TDateTime birth, planets::TDateTime target,
                                  const QString& message) {
    const std::pair dates(birth, target);
    if (reportedFailure_ == dates) {
        return;
    }
    reportedFailure_ = dates;
    // A modal box's own event loop must not run inside a paint event, so the box opens as soon
    // as this paint has ended.
    QTimer::singleShot(0, this, [this, message] { ShowErrorBox(message); });
}

void TForm1::ShowErrorBox(const QString& message) {
    QMessageBox box(QMessageBox::Critical, Title, ErrorBoxText(message), QMessageBox::Ok, this);
    box.exec();
}

} // namespace app
