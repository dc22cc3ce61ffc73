#pragma once

#include "chart/chart.h"
#include "planets/locale_settings.h"

#include <QObject>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace app {

// The result of the chosen pair of dates, worked out once whenever the dates, the date settings
// or the surface change, whether or not the window is on the screen: every planet's texts as the
// chart lays them out, and what is made of them for screen readers and for Copy. Painting,
// accessibility, the spoken summary, Copy, Save and a drag all read this one result.
//
// A pair the arithmetic cannot work out (or memory running out) keeps the last result, so the
// screen keeps its last chart; the failure is told once per pair (failed), once the event that
// chose the pair has been handled, so that no modal box runs inside it.
class ChartResult : public QObject {
    Q_OBJECT

public:
    // How the texts are laid out: chart::LayOutChart, or a test's stand-in. Throws what the
    // arithmetic throws.
    using LayOutFunction = std::function<chart::ChartText(const chart::ChartInputs&)>;

    // The two dates and how the pickers show them, which is how they leave the program as text.
    struct Dates {
        planets::SerialDate Birth = 0;
        planets::SerialDate Target = 0;
        QString BirthShown;
        QString TargetShown;

        friend bool operator==(const Dates&, const Dates&) = default;
    };

    // What a result was worked out for.
    struct Inputs {
        Dates Chosen;
        planets::LocaleDateSettings DateSettings;
        QSize Surface;
        double PixelsPerInch = 96;
    };

    explicit ChartResult(LayOutFunction layOut = chart::LayOutChart, QObject* parent = nullptr);

    // Each works the result out at once, before returning; nothing is worked out before the
    // first dates are chosen. The date settings say how the chart writes its dates, and come
    // with the dates because the pickers show the dates by them too.
    void choose(const Dates& dates, const planets::LocaleDateSettings& settings);
    // The chart's size in logical pixels.
    void setSurface(QSize surface);
    // The screen's vertical resolution the texts are laid out at.
    void setPixelsPerInch(double pixelsPerInch);

    [[nodiscard]] bool isEmpty() const { return !done_.has_value(); }
    // Empty texts before the first result.
    [[nodiscard]] const chart::ChartText& text() const { return text_; }
    // What the result was worked out for; only where there is one.
    [[nodiscard]] const Inputs& inputs() const { return *done_; }
    // The chart inputs of the result, for painting it on a surface of the given ratio; the sheets
    // are borrowed.
    [[nodiscard]] chart::ChartInputs chartInputs(const QImage& sheet, const QImage* sheet2x,
                                                 double devicePixelRatio) const;

    // What a screen reader is told of a result: "Erde: 44,08 Erdjahre, 16100 Erdtage,
    // Geburtstag am 03.05.2025".
    [[nodiscard]] static QString summaryOf(const chart::ChartText& text);
    [[nodiscard]] QString summary() const { return summaryOf(text_); }

    // The figures as text that pastes into an editor as lines and into a spreadsheet as a table:
    // a first line with the two dates as the pickers show them, then one line per planet in table
    // order with its name and its four lines, the fields separated by tabs, each line ended by a
    // line break. The texts are the drawn ones without the spaces at their ends ("Jahrestag am "
    // is drawn with one). Empty before the first result.
    [[nodiscard]] QString table() const;
    [[nodiscard]] static QString tableOf(const QString& birth, const QString& target,
                                         const chart::ChartText& text);

signals:
    // A new result has been worked out; before is the one it replaces (empty texts for the
    // first).
    void changed(const chart::ChartText& before);
    // The pair could not be worked out, for the reason message; the last result stays.
    void failed(const QString& message);

private:
    void work();
    // The chart inputs of inputs, with the sheet borrowed and the kept fonts lent.
    [[nodiscard]] chart::ChartInputs chartInputsOf(const Inputs& inputs, const QImage& sheet) const;

    LayOutFunction layOut_;
    // The fonts of the texts at pixelsPerInch_, kept from one result to the next and lent to
    // the painting of each.
    std::unique_ptr<chart::ChartFonts> fonts_;
    std::optional<Dates> chosen_;
    planets::LocaleDateSettings dateSettings_;
    QSize surface_;
    double pixelsPerInch_ = 96;

    std::optional<Inputs> done_;
    chart::ChartText text_;
    // The dates whose failure has been told, so that working them out again (with other date
    // settings, say) does not tell it again.
    std::optional<std::pair<planets::SerialDate, planets::SerialDate>> toldFailure_;
};

} // namespace app
