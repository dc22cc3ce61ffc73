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
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

    const chart::ChartText& Text() const { return text_; }
    void ShowText(const chart::ChartText& text);

    // A planet's four lines as one text, a line break between them.
    static QString LinesText(const chart::PlanetText& planet);

signals:
    void PaintRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    chart::ChartText text_;
};

} // namespace app
