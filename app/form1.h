#pragma once

#include "chart/chart.h"
#include "planets/locale_settings.h"

#include <QMargins>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class QLabel;

namespace app {

class DatePicker;
class PaintBox;
class PictureBox;
class ResultNotice;

// The program's one window: the chart above a bar with the birth date and the target date.
// Every paint of the chart area and every change the user makes to either date draws the whole
// chart anew from the two dates; nothing is kept from one drawing to the next.
class TForm1 : public QWidget {
    Q_OBJECT

public:
    // How a drawing gets its picture; throws what the arithmetic throws.
    using ComposeFunction = std::function<QImage(const chart::ChartInputs&)>;
    // Where the user's date settings come from, at start-up and on every locale change.
    using LocaleReader = std::function<planets::LocaleDateSettings()>;

    // The client area, in the window's own pixels at any scale.
    static constexpr QSize ClientSize{956, 649};

    explicit TForm1(ComposeFunction compose = chart::ComposeChart,
                    LocaleReader readLocale = planets::ReadLocaleDateSettings);

    // The frame the window manager said it will put around the window, in device pixels; the
    // window is then centred by its outer size from the start.
    void SetFrameExtents(const std::optional<QMargins>& frame);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildPanels();
    void BuildBar();
    void BuildPickers();
    void ConnectEvents();

    void FormShow();
    void PlaceOnScreen();
    void PB3P();
    void DateChanged();
    void ReadLocale();
    void ReportDrawingFailure(planets::SerialDate birth, planets::SerialDate target,
                              const QString& message);
    void ShowErrorBox(const QString& message);

    ComposeFunction compose_;
    LocaleReader readLocale_;
    planets::LocaleDateSettings dateSettings_;
    double pixelsPerInch_ = 96;
    bool shown_ = false;
    std::optional<QMargins> frame_;
    // The dates of the last drawing that failed and has had its error box, so that the repaints
    // that follow (the box itself uncovers the chart) do not open one box after another.
    std::optional<std::pair<planets::SerialDate, planets::SerialDate>> reportedFailure_;

    QWidget* Panel2 = nullptr;
    QWidget* innerPanel_ = nullptr;
    PaintBox* Paintbox1 = nullptr;
    ResultNotice* notice_ = nullptr;
    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    PictureBox* Image1 = nullptr;
    DatePicker* Mc1 = nullptr;
    DatePicker* Mc2 = nullptr;
};

} // namespace app
