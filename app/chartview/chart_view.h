#pragma once

#include "chart/chart.h"
#include "planets/locale_settings.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QPainter;

namespace app {

// The chart area: every paint event composes the whole chart for the two dates straight onto
// the widget's own painter, which paints into Qt's back buffer; Qt puts that on the screen in one
// flush, so nobody ever sees half a chart. Nothing is kept from one drawing to the next but the
// texts drawn, which the view hands to assistive technology and announces there when they change.
//
// A drawing that fails paints nothing, so the screen keeps the last good chart, and the failure
// is reported once per pair of dates (drawingFailed) after the paint event has ended.
//
// The keyboard reaches the chart with Tab: the arrow keys then go from planet to planet in table
// order (Right and Down to the next, Left and Up to the one before), Home and End to Mercury and
// Neptune. The planet the keys are on is framed while the view has the focus, and a screen reader
// is told that it has the focus now.
//
// The chart goes along as it is drawn: Copy (Ctrl+C with the focus on the chart) puts its picture
// and its figures as text on the clipboard, Copy as text and Copy as picture one of them, Save
// picture (Ctrl+S) writes the picture to a PNG file the user chooses, and dragging the chart with
// the left button carries the same as Copy. The menu with these entries opens with the right
// button, the Menu key and Shift+F10.
class ChartView : public QWidget {
    Q_OBJECT

public:
    // How a drawing paints the chart; throws what the arithmetic throws.
    using ComposeFunction = std::function<void(QPainter&, const chart::ChartInputs&)>;

    explicit ChartView(ComposeFunction compose, QWidget* parent = nullptr);

    // The dates of the chart; repaints at once, before returning, when the view is visible.
    void setDates(planets::SerialDate birth, planets::SerialDate target);
    // How dates are written from the next drawing on, which follows soon: Copy and Save compose
    // with these settings too, so the screen must not keep the chart of the old ones.
    void setDateSettings(const planets::LocaleDateSettings& settings);
    // The screen's vertical resolution the texts are laid out at.
    void setPixelsPerInch(double pixelsPerInch) { pixelsPerInch_ = pixelsPerInch; }

    const chart::ChartText& text() const { return text_; }
    // The resolution the texts were laid out at, so that assistive technology can be told where
    // each letter stands.
    double textPixelsPerInch() const { return pixelsPerInch_; }

    // A planet's four lines as one text, a line break between them, each without the blanks it
    // is drawn with at its ends.
    static QString linesText(const chart::PlanetText& planet);

    // The planet the keyboard is on, in table order.
    int currentPlanet() const { return current_; }

    // The chart on the screen now, without the focus frame, at the screen's resolution: composed
    // anew for the dates, size and date settings of the last drawing that succeeded. A null image
    // before the first drawing, or when composing fails (the failure is reported as a drawing's).
    [[nodiscard]] QImage picture();
    // The figures on the screen now as chartTable writes them, the dates as the pickers show
    // them; empty before the first drawing.
    [[nodiscard]] QString tableText() const;

signals:
    // The lines of a drawing differ from those of the drawing before; not sent for the first.
    void resultChanged(const chart::ChartText& text);
    // A drawing failed with message; sent once the paint event has ended.
    void drawingFailed(const QString& message);
    // A paint event has ended; what it drew goes to the screen as Qt's back buffer is flushed.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void reportFailure(const QString& message);
    // Composes the chart; on failure returns the message for the user.
    std::optional<QString> compose(QPainter& painter, const chart::ChartInputs& in);
    static QString outOfMemoryText();
    void buildActions();
    void toClipboard(bool picture, bool text);
    void savePicture();
    void showText(const chart::ChartText& text);
    void moveTo(int planet);
    void tellCurrentPlanet();
    QRect focusFrame() const;

    ComposeFunction compose_;
    planets::SerialDate birth_ = 0;
    planets::SerialDate target_ = 0;
    planets::LocaleDateSettings dateSettings_;
    double pixelsPerInch_ = 96;
    // The planet sheet, and the one of twice the resolution (1.7 MB), read by the first drawing
    // that can use it.
    QImage planetSheet_;
    QImage planetSheet2x_;
    // The dates of the last drawing that failed and has been reported, so that the repaints that
    // follow (the error box itself uncovers the chart) do not report it again and again.
    std::optional<std::pair<planets::SerialDate, planets::SerialDate>> reportedFailure_;

    chart::ChartText text_;
    int current_ = 0;

    // The dates of the last drawing that succeeded, which Copy, Save and a drag take along; none
    // before the first. Its date settings are dateSettings_: they change only with a redraw.
    std::optional<std::pair<planets::SerialDate, planets::SerialDate>> drawn_;
    // The folder the last picture was saved in, for as long as the program runs.
    QString saveFolder_;
    // Where the left button went down on the chart, while it is down.
    std::optional<QPoint> pressedAt_;
};

} // namespace app
