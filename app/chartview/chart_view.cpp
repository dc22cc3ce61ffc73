#include "app/chartview/chart_view.h"

#include "app/chartview/chart_accessibility.h"
#include "app/sharing/chart_export.h"
#include "app/common/date_conversion.h"
#include "app/common/embedded_image.h"
#include "app/common/legible_colour.h"
#include "assets/resource_paths.h"
#include "planets/calendar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QStandardPaths>
#include <QTimer>

#include <cmath>
#include <exception>
#include <new>

#include <utility>

namespace app {

namespace {

constexpr int LastPlanet = static_cast<int>(std::tuple_size_v<chart::ChartText>) - 1;

// The focus frame lies this far outside a planet's tile and texts, so that it never touches a
// letter; neighbouring planets' widest lines stay 5 pixels apart, so it never touches theirs.
constexpr int FrameGap = 2;
constexpr int FrameWidth = 2;
// WCAG's minimum for a focus indicator against what it is drawn on: the chart's ground, which is
// white under every desktop theme.
constexpr double FrameContrast = 3.0;

// The longer side of the picture that follows the pointer while the chart is dragged.
constexpr int DragPictureSize = 240;

} // namespace

ChartView::ChartView(ComposeFunction compose, QWidget* parent)
    : QWidget(parent), compose_(std::move(compose)),
      planetSheet_(readEmbeddedImage(assets::PlanetSheetPath, "bmp")) {
    // The chart covers every pixel of the view, so Qt need not clear it first; a failed drawing
    // leaves what was there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached with Tab only: a click on the chart keeps the keys where they were.
    setFocusPolicy(Qt::TabFocus);
    installChartAccessibility();
    buildActions();
}

void ChartView::setDates(planets::SerialDate birth, planets::SerialDate target) {
    birth_ = birth;
    target_ = target;
    // Drawn before this returns, not whenever the next paint request comes: holding down a key
    // that steps the date shows every step.
    repaint();
}

void ChartView::setDateSettings(const planets::LocaleDateSettings& settings) {
    dateSettings_ = settings;
    update();
}

void ChartView::paintEvent(QPaintEvent*) {
    chart::ChartInputs in(birth_, target_, size(), planetSheet_, dateSettings_);
    in.PixelsPerInch = pixelsPerInch_;
    // The chart is composed for the screen the window is on now, so it stays sharp there.
    in.DevicePixelRatio = devicePixelRatio();
    if (in.DevicePixelRatio != 1.0 && planetSheet2x_.isNull()) {
        planetSheet2x_ = readEmbeddedImage(assets::PlanetSheet2xPath, "bmp");
    }
    in.Sheet2x = &planetSheet2x_;
    chart::ChartText text;
    in.Text = &text;

    QPainter painter(this);
    if (const std::optional<QString> failure = compose(painter, in)) {
        reportFailure(*failure);
    } else {
        reportedFailure_.reset();
        drawn_.emplace(birth_, target_);
        showText(text);
    }

    if (hasFocus() && !text_[static_cast<std::size_t>(current_)].Area.isEmpty()) {
        // The desktop's highlight marks the focus, made darker where it is too light for the
        // white chart (a high-contrast theme's yellow is all but invisible on it).
        QPen pen(legibleColour(palette().color(QPalette::Highlight), {Qt::white}, FrameContrast),
                 FrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focusFrame());
    }
    emit painted();
}

QString ChartView::outOfMemoryText() {
    // The library's own text for this is English and names a type; the box speaks the user's
    // language.
    //: The error box's text when the chart cannot be drawn for want of memory.
    return tr("Zu wenig Arbeitsspeicher");
}

std::optional<QString> ChartView::compose(QPainter& painter, const chart::ChartInputs& in) {
    try {
        compose_(painter, in);
        return std::nullopt;
    } catch (const std::bad_alloc&) {
        return outOfMemoryText();
    } catch (const planets::DateEncodingError&) {
        // The arithmetic's own text is German; the box says it in the user's language.
        //: The error box's text when a date of the chart falls outside the calendar (before the
        //: year 1 or after 9999).
        return tr("Ungültiges Argument zum Codieren des Datums");
    } catch (const std::exception& error) {
        // Exceptions must not cross Qt's event loop; the screen keeps the last good chart.
        return QString::fromUtf8(error.what());
    }
}

void ChartView::reportFailure(const QString& message) {
    const std::pair dates(birth_, target_);
    if (reportedFailure_ == dates) {
        return;
    }
    reportedFailure_ = dates;
    // A modal box's own event loop must not run inside a paint event, so the failure is told as
    // soon as this paint has ended.
    QTimer::singleShot(0, this, [this, message] { emit drawingFailed(message); });
}

QRect ChartView::focusFrame() const {
    // A pen of width 2 on a rectangle covers one pixel either side of its edges.
    const int out = FrameGap + FrameWidth / 2;
    return text_[static_cast<std::size_t>(current_)].Area.adjusted(-out, -out, out - 1, out - 1);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    // The Menu key opens the context menu, and Shift+F10 does on keyboards without one; the
    // key is taken here, so nothing else makes a second menu of it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveTo(std::min(current_ + 1, LastPlanet));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveTo(std::max(current_ - 1, 0));
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(LastPlanet);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt tells the platform that the chart has the focus only after this event; the planet's
    // focus must come after that, or the screen reader stays on the chart.
    QMetaObject::invokeMethod(this, &ChartView::tellCurrentPlanet, Qt::QueuedConnection);
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartView::moveTo(int planet) {
    if (planet == current_) {
        return;
    }
    current_ = planet;
    update();
    tellCurrentPlanet();
}

void ChartView::tellCurrentPlanet() {
    if (!hasFocus()) {
        return;
    }
    // Qt has told the platform that the chart has the focus; within it, the focus is on one
    // planet, which a screen reader reads with its lines.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent focus(chart->child(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QString ChartView::linesText(const chart::PlanetText& planet) {
    // The blank the date line's words end in, before the date drawn below them, would reach a
    // screen reader as a stray space before the line break.
    QStringList lines;
    for (const QString& line : planet.Lines) {
        lines.append(line.trimmed());
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartView::showText(const chart::ChartText& text) {
    const chart::ChartText previous = std::exchange(text_, text);
    // Only what changed is announced: a repaint of an uncovered chart repeats the same lines and
    // must not make a screen reader read them all again. Not asking QAccessible::isActive() first
    // is deliberate: it stays false where Qt has no bridge to the platform, such as under test,
    // and Qt drops the events itself when nobody listens; the cost is nine small interfaces made
    // once.
    QAccessibleInterface* chart = nullptr;
    bool changed = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QString before = linesText(previous[i]);
        const QString after = linesText(text[i]);
        if (before == after && previous[i].Name == text[i].Name) {
            continue;
        }
        changed = true;
        if (chart == nullptr) {
            chart = QAccessible::queryAccessibleInterface(this);
        }
        QAccessibleInterface* planet = chart->child(static_cast<int>(i));
        if (previous[i].Name != text[i].Name) {
            QAccessibleEvent named(planet, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        QAccessibleTextUpdateEvent update(planet, 0, before, after);
        QAccessible::updateAccessibility(&update);
    }
    if (changed) {
        QAccessibleEvent shown(this, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&shown);
        // The first drawing is no change the user made: the screen reader reads the window then.
        if (!previous[0].Name.isEmpty()) {
            emit resultChanged(text);
        }
    }
}

void ChartView::buildActions() {
    // The chart's menu lists these, in this order; their keys work while the chart has the focus.
    auto action = [this](const QString& text, QKeySequence::StandardKey key,
                         const std::function<void()>& slot) {
        auto* entry = new QAction(text, this);
        entry->setShortcut(key);
        entry->setShortcutContext(Qt::WidgetShortcut);
        connect(entry, &QAction::triggered, this, slot);
        addAction(entry);
    };
    //: Entry of the chart's context menu: copies the chart as a picture and its figures as text.
    action(tr("&Kopieren"), QKeySequence::Copy, [this] { toClipboard(true, true); });
    //: Entry of the chart's context menu: copies only the figures, as lines of text with tabs.
    action(tr("Als &Text kopieren"), QKeySequence::UnknownKey,
           [this] { toClipboard(false, true); });
    //: Entry of the chart's context menu: copies only the chart's picture.
    action(tr("Als &Bild kopieren"), QKeySequence::UnknownKey,
           [this] { toClipboard(true, false); });
    auto* separator = new QAction(this);
    separator->setSeparator(true);
    addAction(separator);
    //: Entry of the chart's context menu: opens the file dialog to save the chart as a PNG
    //: picture. The ellipsis says that a dialog follows.
    action(tr("Bild &speichern …"), QKeySequence::Save, [this] { savePicture(); });
}

QImage ChartView::picture() {
    if (!drawn_) {
        return {};
    }
    chart::ChartInputs in(drawn_->first, drawn_->second, size(), planetSheet_, dateSettings_);
    in.PixelsPerInch = pixelsPerInch_;
    in.DevicePixelRatio = devicePixelRatio();
    in.Sheet2x = &planetSheet2x_;
    // The same device pixels the back buffer holds for the view.
    auto device = [&in](int logical) {
        return static_cast<int>(std::ceil(logical * in.DevicePixelRatio - 1e-6));
    };
    QImage picture(device(in.Width), device(in.Height), QImage::Format_RGB32);
    std::optional<QString> failure;
    if (picture.isNull()) {
        failure = outOfMemoryText();
    } else {
        picture.setDevicePixelRatio(in.DevicePixelRatio);
        QPainter painter(&picture);
        failure = compose(painter, in);
    }
    if (failure) {
        emit drawingFailed(*failure);
        return {};
    }
    return picture;
}

QString ChartView::tableText() const {
    if (!drawn_) {
        return {};
    }
    return chartTable(pickerDateText(dateFromDateTime(drawn_->first), dateSettings_),
                      pickerDateText(dateFromDateTime(drawn_->second), dateSettings_), text_);
}

void ChartView::toClipboard(bool withPicture, bool text) {
    const QImage image = withPicture ? picture() : QImage();
    if (withPicture && image.isNull()) {
        return;
    }
    QApplication::clipboard()->setMimeData(chartMimeData(image, text ? tableText() : QString()));
}

void ChartView::savePicture() {
    if (!drawn_) {
        return;
    }
    // Taken before the dialog: the dates cannot change while it is open, but the picture is the
    // one the user saw when choosing Save.
    const QImage image = picture();
    if (image.isNull()) {
        return;
    }
    if (saveFolder_.isEmpty()) {
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        saveFolder_ = QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    const QString name =
        pictureFileName(dateFromDateTime(drawn_->first), dateFromDateTime(drawn_->second));
    //: Title of the file dialog that saves the chart's picture.
    QFileDialog dialog(this, tr("Bild speichern"), QDir(saveFolder_).filePath(name));
    dialog.setObjectName(QStringLiteral("savePictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: File type offered in the dialog that saves the chart's picture; keep "(*.png)".
    dialog.setNameFilter(tr("PNG-Bilder (*.png)"));
    dialog.setDefaultSuffix(QStringLiteral("png"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    const QString path = dialog.selectedFiles().constFirst();
    saveFolder_ = QFileInfo(path).absolutePath();
    if (const std::optional<QString> failure = writePicture(image, path)) {
        QMessageBox box(QMessageBox::Warning, window()->windowTitle(), *failure, QMessageBox::Ok,
                        this);
        box.exec();
    }
}

void ChartView::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard, the menu opens at the planet the keys are on, where the eye is.
    QPoint at = event->globalPos();
    if (event->reason() != QContextMenuEvent::Mouse) {
        const QRect planet = text_[static_cast<std::size_t>(current_)].Area;
        at = mapToGlobal(planet.isEmpty() ? rect().center() : planet.center());
    }
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("chartMenu"));
    menu.addActions(actions());
    menu.exec(at);
    event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressedAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    if (!pressedAt_ || !(event->buttons() & Qt::LeftButton) || !drawn_ ||
        (event->position().toPoint() - *pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const QPoint pressed = *std::exchange(pressedAt_, std::nullopt);
    const QImage image = picture();
    if (image.isNull()) {
        return;
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(chartMimeData(image, tableText()));
    // A small copy of the chart follows the pointer, held where the chart was taken.
    QImage small = image.scaled(DragPictureSize, DragPictureSize, Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    small.setDevicePixelRatio(1);
    drag->setPixmap(QPixmap::fromImage(small));
    drag->setHotSpot(QPoint(pressed.x() * small.width() / std::max(width(), 1),
                            pressed.y() * small.height() / std::max(height(), 1)));
    drag->exec(Qt::CopyAction);
}

} // namespace app
