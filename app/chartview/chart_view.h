#pragma once

#include "app/chartview/chart_result.h"
#include "chart/chart.h"

#include <QImage>
#include <QString>
#include <QWidget>

namespace app {

// The chart area: it paints the result of the chosen dates (ChartResult) straight onto its own
// painter, which paints into Qt's back buffer; Qt puts that on the screen in one flush, so nobody
// ever sees half a chart. It works nothing out itself: a new result is drawn at once, before the
// change that made it returns, and told to assistive technology whether or not the window is on
// the screen; a pair that fails leaves the last result, so the screen keeps the last chart.
//
// The keyboard reaches the chart with Tab: the arrow keys then go from planet to planet in table
// order (Right and Down to the next, Left and Up to the one before), Home and End to Mercury and
// Neptune. The planet the keys are on is framed while the view has the focus, and a screen reader
// is told that it has the focus now. The Menu key and Shift+F10 open the context menu at that
// planet; what the menu offers is added from outside (the chart's actions).
class ChartView : public QWidget {
    Q_OBJECT

public:
    explicit ChartView(ChartResult& result, QWidget* parent = nullptr);

    [[nodiscard]] const ChartResult& result() const { return result_; }
    // The texts of the result, as drawn.
    [[nodiscard]] const chart::ChartText& text() const { return result_.text(); }

    // A planet's four lines as one text, a line break between them, each without the blanks it
    // is drawn with at its ends.
    static QString linesText(const chart::PlanetText& planet);

    // The planet the keyboard is on, in table order.
    [[nodiscard]] int currentPlanet() const { return current_; }

    // The chart of the result without the focus frame, at the screen's resolution, as the
    // screen shows it. A null image before the first result or where memory runs out.
    [[nodiscard]] QImage picture();
    // The same chart composed for another resolution: devicePixelRatio device pixels to each of
    // the view's pixels, as for a printer's page. A null image where memory runs out.
    [[nodiscard]] QImage picture(double devicePixelRatio);

signals:
    // A paint event has ended; what it drew goes to the screen as Qt's back buffer is flushed.
    void painted();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintResult(QPainter& painter, double devicePixelRatio);
    void tellChanges(const chart::ChartText& before);
    void moveTo(int planet);
    void tellCurrentPlanet();
    [[nodiscard]] QRect focusFrame() const;

    ChartResult& result_;
    // The planet sheet, and the one of twice the resolution (1.7 MB), read by the first drawing
    // that can use it.
    QImage planetSheet_;
    QImage planetSheet2x_;
    int current_ = 0;
};

} // namespace app
