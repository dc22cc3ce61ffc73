#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <optional>

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;

namespace app {

class ChartView;
class ShareConfirmation;

// The chart goes along as the view shows it: Copy (Ctrl+C with the focus on the chart) puts its
// picture and its figures as text on the clipboard, Copy as text and Copy as picture one of them,
// Save picture (Ctrl+S) writes the picture to a file the user chooses, in the format its name's
// ending names (PNG by default), and dragging the chart with the left button carries the same as
// Copy, and from a planet's block that planet's next anniversary as a calendar event too.
// Anniversaries into the calendar saves every planet's next anniversary the chart shows as an
// all-day event of an iCalendar file. Print (Ctrl+P) prints the chart with its two dates on a page
// through the print dialog. The menu with these entries opens with the right button, the Menu key
// and Shift+F10; from the keyboard, at the planet the keys are on.
//
// Each copy and each save is confirmed on the chart for a few seconds and sent out as done.
//
// Everything is taken from the view's result, so it is the pair chosen last, whether or not the
// window has been painted since.
class ChartSharing : public QObject {
    Q_OBJECT

public:
    // Adds the actions to view, whose menu they make.
    explicit ChartSharing(ChartView& view);

signals:
    // The picture could not be made (memory ran out); message says so in the user's language.
    void failed(const QString& message);
    // A copy or a save is done; message, shown on the chart for a few seconds, says which.
    void done(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildActions();
    void toClipboard(bool picture, bool text);
    void savePicture();
    void saveAnniversaries();
    void print();
    void openMenu(const QContextMenuEvent& event);
    bool startDrag(const QMouseEvent& event);
    // Inside a scaled window the chart lies in a graphics scene, where Qt's shortcut map takes
    // the view for the focus widget and never matches a shortcut of the chart's own: the key then
    // comes to the chart as a key press, and its entry is triggered here.
    bool triggerByKey(const QKeyEvent& key);
    // The view's picture; a null image, told as failed, where it cannot be made.
    QImage picture();

    void confirm(const QString& message);

    ChartView& view_;
    ShareConfirmation* confirmation_;
    // The folder the last picture was saved in, for as long as the program runs; a save that
    // failed leaves it as it was.
    QString saveFolder_;
    // Where the left button went down on the chart, while it is down.
    std::optional<QPoint> pressedAt_;
};

} // namespace app
