#pragma once

#include "app/chartview/chart_result.h"
#include "planets/locale_settings.h"

#include <QSize>
#include <QWidget>

#include <functional>

class QLabel;

namespace app {

class ChartSharing;
class ChartView;
class DatePicker;
class ResultNotice;

// The program's one window: the chart above a bar with the birth date and the target date.
// Every paint of the chart and every change the user makes to either date draws the whole chart
// anew from the two dates; nothing is kept from one drawing to the next.
class MainWindow : public QWidget {
    Q_OBJECT

public:
    using LayOutFunction = ChartResult::LayOutFunction;
    // Where the user's date settings come from, at start-up and on every locale change.
    using LocaleReader = std::function<planets::LocaleDateSettings()>;

    // The client area, in the window's own pixels at any scale.
    static constexpr QSize ClientSize{956, 649};

    explicit MainWindow(LayOutFunction layOut = chart::LayOutChart,
                        LocaleReader readLocale = planets::ReadLocaleDateSettings);

    [[nodiscard]] ChartView* chart() const { return chartView_; }
    [[nodiscard]] const ChartResult& result() const { return *result_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildDateBar();
    void buildPickers();
    void buildActions();
    void connectEvents();

    void setTargetToToday();
    void showDates();
    void followLocale();
    void showErrorBox(const QString& message);
    void closeWindow();
    void showHelp();
    void showAbout();
    // A date as the pickers write it now.
    [[nodiscard]] QString exampleDate() const;

    LocaleReader readLocale_;
    double pixelsPerInch_ = 96;
    // How the chart and the pickers write dates now.
    planets::LocaleDateSettings dateSettings_;
    bool shown_ = false;

    ChartResult* result_ = nullptr;
    ChartView* chartView_ = nullptr;
    ResultNotice* notice_ = nullptr;
    ChartSharing* sharing_ = nullptr;
    QWidget* dateBar_ = nullptr;
    QLabel* birthDateLabel_ = nullptr;
    QLabel* targetDateLabel_ = nullptr;
    QLabel* descriptionLabel_ = nullptr;
    DatePicker* birthDateEdit_ = nullptr;
    DatePicker* targetDateEdit_ = nullptr;
};

} // namespace app
