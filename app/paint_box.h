#pragma once

#include "chart/chart.h"

#include <QWidget>

namespace app {

// A bare surface that someone else paints: every paint event is handed on through PaintRequested,
// and the receiver draws on the box while the event lasts. The box paints no background of its
// own, so a receiver that draws nothing leaves what was on screen before.
//
// Whoever paints also hands over the texts drawn (ShowText), which the box keeps for assistive
// technology and announces there when they change.
//
// The keyboard reaches the chart with Tab: the arrow keys then go from planet to planet in table
// order (Right and Down to the next, Left and Up to the one before), Home and End to Mercury and
// Neptune. The planet the keys are on is framed while the box has the focus, and a screen reader
// is told that it has the focus now.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    const chart::ChartText& Text() const { return text_; }
    // pixelsPerInch: the resolution the texts were laid out at, so that assistive technology can
    // be told where each letter stands.
    void ShowText(const chart::ChartText& text, double pixelsPerInch);
    double TextPixelsPerInch() const { return pixelsPerInch_; }

    // A planet's four lines as one text, a line break between them.
    static QString LinesText(const chart::PlanetText& planet);

    // The planet the keyboard is on, in table order.
    int CurrentPlanet() const { return current_; }

signals:
    void PaintRequested();
    // The lines of a drawing differ from those of the drawing before; not sent for the first.
    void ResultChanged(const chart::ChartText& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void MoveTo(int planet);
    void TellCurrentPlanet();
    QRect FocusFrame() const;

    chart::ChartText text_;
    double pixelsPerInch_ = 96;
    int current_ = 0;
};

} // namespace app
