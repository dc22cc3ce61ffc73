#pragma once

#include <QLabel>
#include <QTimer>

namespace app {

// The few words that confirm a copy or a save for a few seconds at the top of the chart, where
// the eye is after Ctrl+C or a menu's entry and where the chart draws no text. It takes no focus
// and no click; what it says also goes to screen readers through the window's notice.
class ShareConfirmation : public QLabel {
    Q_OBJECT

public:
    static constexpr int ShownMilliseconds = 3000;

    // Shows on chart, inside it.
    explicit ShareConfirmation(QWidget* chart);

    void confirm(const QString& message);

private:
    QTimer timer_;
};

} // namespace app
