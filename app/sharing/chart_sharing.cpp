#include "app/sharing/chart_sharing.h"

#include "app/chartview/chart_view.h"
#include "app/common/date_conversion.h"
#include "app/sharing/anniversary_calendar.h"
#include "app/sharing/chart_export.h"
#include "app/sharing/chart_print.h"
#include "app/sharing/share_confirmation.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDrag>
#include <QFileDialog>
#include <QHash>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <utility>

namespace app {

namespace {

// The longer side of the picture that follows the pointer while the chart is dragged.
constexpr int DragPictureSize = 240;

// The picture types the save dialog offers, PNG first as the one chosen unless the user picks
// another: each by its name and its file endings, the first of them the one a name without an
// ending gets. Those Qt cannot write here are left out.
struct PictureType {
    const char* Name;
    QStringList Suffixes;
};

const PictureType PictureTypes[] = {
    {"PNG", {QStringLiteral("png")}},
    {"JPEG", {QStringLiteral("jpg"), QStringLiteral("jpeg")}},
    {"WebP", {QStringLiteral("webp")}},
    {"BMP", {QStringLiteral("bmp")}},
    {"TIFF", {QStringLiteral("tif"), QStringLiteral("tiff")}},
};

} // namespace

ChartSharing::ChartSharing(ChartView& view)
    : QObject(&view), view_(view), confirmation_(new ShareConfirmation(&view)) {
    buildActions();
    view_.installEventFilter(this);
}

void ChartSharing::buildActions() {
    // The chart's menu lists these, in this order; their keys work while the chart has the focus.
    auto action = [this](const QString& text, QKeySequence::StandardKey key,
                         const std::function<void()>& slot) {
        auto* entry = new QAction(text, &view_);
        entry->setShortcut(key);
        entry->setShortcutContext(Qt::WidgetShortcut);
        connect(entry, &QAction::triggered, this, slot);
        view_.addAction(entry);
    };
    //: Entry of the chart's context menu: copies the chart as a picture and its figures as text.
    action(tr("&Kopieren"), QKeySequence::Copy, [this] { toClipboard(true, true); });
    //: Entry of the chart's context menu: copies only the figures, as lines of text with tabs.
    action(tr("Als &Text kopieren"), QKeySequence::UnknownKey,
           [this] { toClipboard(false, true); });
    //: Entry of the chart's context menu: copies only the chart's picture.
    action(tr("Als &Bild kopieren"), QKeySequence::UnknownKey,
           [this] { toClipboard(true, false); });
    auto* separator = new QAction(&view_);
    separator->setSeparator(true);
    view_.addAction(separator);
    //: Entry of the chart's context menu: opens the file dialog to save the chart as a picture
    //: (PNG, JPEG …). The ellipsis says that a dialog follows.
    action(tr("Bild &speichern …"), QKeySequence::Save, [this] { savePicture(); });
    //: Entry of the chart's context menu: opens the file dialog to save every planet's next
    //: anniversary as an event of a calendar file (iCalendar) that calendar programs import.
    action(tr("&Jahrestage in den Kalender …"), QKeySequence::UnknownKey,
           [this] { saveAnniversaries(); });
    //: Entry of the chart's context menu: opens the print dialog to print the chart with its two
    //: dates on a page. The ellipsis says that a dialog follows.
    action(tr("&Drucken …"), QKeySequence::Print, [this] { print(); });
}

QImage ChartSharing::picture() {
    QImage image = view_.picture();
    if (image.isNull() && !view_.result().isEmpty()) {
        //: The error box's text when the chart's picture cannot be made for want of memory.
        emit failed(tr("Zu wenig Arbeitsspeicher"));
    }
    return image;
}

void ChartSharing::toClipboard(bool withPicture, bool text) {
    if (view_.result().isEmpty()) {
        return;
    }
    const QImage image = withPicture ? picture() : QImage();
    if (withPicture && image.isNull()) {
        return;
    }
    QApplication::clipboard()->setMimeData(
        chartMimeData(image, text ? view_.result().table() : QString()));
    if (withPicture && text) {
        //: Shown for a few seconds on the chart after Copy, and told to screen readers.
        confirm(tr("In die Zwischenablage kopiert"));
    } else if (text) {
        //: Shown for a few seconds on the chart after Copy as text, and told to screen readers.
        confirm(tr("Als Text in die Zwischenablage kopiert"));
    } else {
        //: Shown for a few seconds on the chart after Copy as picture, and told to screen
        //: readers.
        confirm(tr("Als Bild in die Zwischenablage kopiert"));
    }
}

void ChartSharing::confirm(const QString& message) {
    confirmation_->confirm(message);
    emit done(message);
}

void ChartSharing::savePicture() {
    if (view_.result().isEmpty()) {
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
    const ChartResult::Dates& dates = view_.result().inputs().Chosen;
    const QString name =
        pictureFileName(dateFromDateTime(dates.Birth), dateFromDateTime(dates.Target));
    //: Title of the file dialog that saves the chart's picture.
    QFileDialog dialog(&view_, tr("Bild speichern"), QDir(saveFolder_).filePath(name));
    dialog.setObjectName(QStringLiteral("savePictureDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QStringList writable = writableSuffixes();
    QStringList filters;
    QHash<QString, QString> suffixOfFilter;
    for (const PictureType& type : PictureTypes) {
        if (!writable.contains(type.Suffixes.constFirst())) {
            continue;
        }
        QStringList patterns;
        for (const QString& suffix : type.Suffixes) {
            patterns << QStringLiteral("*.") + suffix;
        }
        //: File type offered in the dialog that saves the chart's picture; %1 is the type's
        //: name (PNG, JPEG …), %2 its file endings (*.jpg *.jpeg). Keep "(%2)" at the end.
        filters << tr("%1-Bilder (%2)")
                       .arg(QString::fromLatin1(type.Name), patterns.join(QLatin1Char(' ')));
        suffixOfFilter.insert(filters.constLast(), type.Suffixes.constFirst());
    }
    dialog.setNameFilters(filters);
    dialog.setDefaultSuffix(QStringLiteral("png"));
    // A name typed without an ending gets the one of the type chosen in the dialog.
    connect(&dialog, &QFileDialog::filterSelected, &dialog,
            [&dialog, &suffixOfFilter](const QString& filter) {
                dialog.setDefaultSuffix(suffixOfFilter.value(filter, QStringLiteral("png")));
            });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    // A dialog of the desktop's may hand the name over as typed; writePicture writes PNG then.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".png");
    }
    if (const std::optional<QString> failure = writePicture(image, path)) {
        QMessageBox box(QMessageBox::Warning, view_.window()->windowTitle(), *failure,
                        QMessageBox::Ok, &view_);
        box.exec();
        return;
    }
    // Only a folder that took the picture is offered again: one that refused it would refuse
    // the next as well.
    saveFolder_ = QFileInfo(path).absolutePath();
    //: Shown for a few seconds on the chart after the picture was saved; %1 is the file's name.
    confirm(tr("Gespeichert: %1").arg(QFileInfo(path).fileName()));
}

void ChartSharing::saveAnniversaries() {
    if (view_.result().isEmpty()) {
        return;
    }
    const ChartResult::Inputs& inputs = view_.result().inputs();
    std::vector<Anniversary> anniversaries;
    try {
        anniversaries = chartAnniversaries(inputs.Chosen, inputs.DateSettings);
    } catch (const planets::DateEncodingError&) {
        // The chart on the screen was worked out from the same dates, so this cannot fail where
        // the chart did not; should it all the same, nothing half is saved.
        return;
    }
    if (saveFolder_.isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        saveFolder_ = QDir(documents).exists() ? documents : QDir::homePath();
    }
    const QString name = anniversaryFileName(dateFromDateTime(inputs.Chosen.Birth));
    //: Title of the file dialog that saves the next anniversaries as a calendar file.
    QFileDialog dialog(&view_, tr("Jahrestage in den Kalender"), QDir(saveFolder_).filePath(name));
    dialog.setObjectName(QStringLiteral("saveAnniversariesDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    //: File type offered in the dialog that saves the anniversaries. Keep "(*.ics)" at the end.
    dialog.setNameFilters({tr("Kalenderdateien (*.ics)")});
    dialog.setDefaultSuffix(QStringLiteral("ics"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    QString path = dialog.selectedFiles().constFirst();
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QStringLiteral(".ics");
    }
    const AnniversaryCalendar calendar =
        anniversaryCalendar(anniversaries, QDateTime::currentDateTimeUtc());
    if (const std::optional<QString> failure = writeCalendar(calendar.Text, path)) {
        QMessageBox box(QMessageBox::Warning, view_.window()->windowTitle(), *failure,
                        QMessageBox::Ok, &view_);
        box.exec();
        return;
    }
    saveFolder_ = QFileInfo(path).absolutePath();
    if (!calendar.LeftOut.isEmpty()) {
        //: Message box after the anniversaries were saved without those after the year 9999;
        //: %1 lists them, one a line, each saying why.
        QMessageBox box(QMessageBox::Information, view_.window()->windowTitle(),
                        tr("Der Kalender wurde gespeichert, aber ohne diese Jahrestage:\n%1")
                            .arg(calendar.LeftOut.join(QLatin1Char('\n'))),
                        QMessageBox::Ok, &view_);
        box.setObjectName(QStringLiteral("leftOutBox"));
        box.exec();
    }
    confirm(tr("Gespeichert: %1").arg(QFileInfo(path).fileName()));
}

void ChartSharing::print() {
    if (view_.result().isEmpty()) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // The job's name in the printer's queue, and the name the dialog offers for a PDF file.
    const ChartResult::Dates& dates = view_.result().inputs().Chosen;
    printer.setDocName(
        QFileInfo(pictureFileName(dateFromDateTime(dates.Birth), dateFromDateTime(dates.Target)))
            .completeBaseName());
    QPrintDialog dialog(&printer, &view_);
    dialog.setObjectName(QStringLiteral("printDialog"));
    // One page: the dialog offers no range of pages to choose from.
    dialog.setOptions(dialog.options() & ~QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    if (printChart(printer, view_).Chart.isEmpty()) {
        //: Message box when the chart could not be printed: the printer or the file printed to
        //: refused it, or memory ran out.
        QMessageBox box(QMessageBox::Warning, view_.window()->windowTitle(),
                        tr("Das Diagramm konnte nicht gedruckt werden."), QMessageBox::Ok, &view_);
        box.exec();
    }
}

bool ChartSharing::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &view_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::ContextMenu:
        openMenu(*static_cast<QContextMenuEvent*>(event));
        return true;
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (press->button() == Qt::LeftButton) {
            pressedAt_ = press->position().toPoint();
        }
        return false;
    }
    case QEvent::MouseMove:
        return startDrag(*static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
        return triggerByKey(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool ChartSharing::triggerByKey(const QKeyEvent& key) {
    const QKeySequence pressed(key.keyCombination());
    const QList<QAction*> actions = view_.actions();
    const auto entry = std::find_if(actions.begin(), actions.end(), [&pressed](QAction* action) {
        return action->isEnabled() && action->shortcuts().contains(pressed);
    });
    if (entry == actions.end()) {
        return false;
    }
    (*entry)->trigger();
    return true;
}

void ChartSharing::openMenu(const QContextMenuEvent& event) {
    // From the keyboard, the menu opens at the planet the keys are on, where the eye is.
    QPoint at = event.globalPos();
    if (event.reason() != QContextMenuEvent::Mouse) {
        const QRect planet = view_.text()[static_cast<std::size_t>(view_.currentPlanet())].Area;
        at = view_.mapToGlobal(planet.isEmpty() ? view_.rect().center() : planet.center());
    }
    QMenu menu(&view_);
    menu.setObjectName(QStringLiteral("chartMenu"));
    menu.addActions(view_.actions());
    menu.exec(at);
}

bool ChartSharing::startDrag(const QMouseEvent& event) {
    if (!pressedAt_ || !(event.buttons() & Qt::LeftButton) || view_.result().isEmpty() ||
        (event.position().toPoint() - *pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        return false;
    }
    const QPoint pressed = *std::exchange(pressedAt_, std::nullopt);
    const QImage image = picture();
    if (image.isNull()) {
        return true;
    }
    auto* drag = new QDrag(&view_);
    QMimeData* data = chartMimeData(image, view_.result().table());
    // Taken at a planet's block, the drag also carries that planet's next anniversary, which a
    // calendar program takes as an event.
    try {
        const QByteArray event =
            planetCalendar(view_.result(), pressed, QDateTime::currentDateTimeUtc());
        if (!event.isEmpty()) {
            data->setData(QStringLiteral("text/calendar"), event);
        }
    } catch (const planets::DateEncodingError&) {
        // The chart on the screen was worked out from the same dates; the drag goes on without
        // the event should it fail all the same.
    }
    drag->setMimeData(data);
    // A small copy of the chart follows the pointer, held where the chart was taken.
    QImage small = image.scaled(DragPictureSize, DragPictureSize, Qt::KeepAspectRatio,
                                Qt::SmoothTransformation);
    small.setDevicePixelRatio(1);
    drag->setPixmap(QPixmap::fromImage(small));
    drag->setHotSpot(QPoint(pressed.x() * small.width() / std::max(view_.width(), 1),
                            pressed.y() * small.height() / std::max(view_.height(), 1)));
    drag->exec(Qt::CopyAction);
    return true;
}

} // namespace app
