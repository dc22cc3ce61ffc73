#pragma once

#include <QLabel>
#include <QTimer>

namespace app {

// The note under a date picker that says a typed text was refused and which date stays: a window
// of its own, like a tool tip, that takes no focus and covers nothing of the chart, shown for a
// few seconds. To assistive technology it is an alert.
class RefusalNote : public QLabel {
    Q_OBJECT

public:
    // The colour of the note and of the frame the picker draws while it shows.
    static const QColor Colour;

    explicit RefusalNote(QWidget* picker);

    // Shows under the picker that refused, a typed text, is no date and kept stays, tells
    // assistive technology of it, and returns the message.
    QString showRefusal(const QString& refused, const QString& kept);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer timer_;
};

} // namespace app
