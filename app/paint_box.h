#pragma once

#include <QWidget>

// A bare surface that someone else paints: every paint event is handed on through PaintRequested,
// and the receiver draws on the box while the event lasts. The box paints no background of its
// own, so a receiver that draws nothing leaves what was on screen before.
class PaintBox : public QWidget {
    Q_OBJECT

public:
    explicit PaintBox(QWidget* parent = nullptr);

signals:
    void PaintRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
};
