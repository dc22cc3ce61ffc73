#include "app/chartview/chart_result.h"

#include "planets/age_arithmetic.h"
#include "planets/calendar.h"
#include "planets/planet_table.h"

#include <QTimer>

#include <algorithm>
#include <exception>
#include <new>

namespace app {

namespace {

std::size_t earthIndex() {
    const auto* earth = std::find_if(planets::PlanetTable.begin(), planets::PlanetTable.end(),
                                     [](const planets::Planet& p) { return planets::IsEarth(p); });
    return static_cast<std::size_t>(earth - planets::PlanetTable.begin());
}

QString field(const QString& text) {
    return text.trimmed();
}

} // namespace

ChartResult::ChartResult(LayOutFunction layOut, QObject* parent)
    : QObject(parent), layOut_(std::move(layOut)) {}

void ChartResult::choose(const Dates& dates, const planets::LocaleDateSettings& settings) {
    chosen_ = dates;
    dateSettings_ = settings;
    work();
}

void ChartResult::setSurface(QSize surface) {
    if (surface != surface_) {
        surface_ = surface;
        work();
    }
}

void ChartResult::setPixelsPerInch(double pixelsPerInch) {
    if (pixelsPerInch != pixelsPerInch_) {
        pixelsPerInch_ = pixelsPerInch;
        work();
    }
}

void ChartResult::work() {
    if (!chosen_) {
        return;
    }
    Inputs inputs{*chosen_, dateSettings_, surface_, pixelsPerInch_};
    if (!fonts_ || fonts_->PixelsPerInch() != inputs.PixelsPerInch) {
        fonts_ = std::make_unique<chart::ChartFonts>(inputs.PixelsPerInch);
    }
    // Laying out never reads the pictures.
    const QImage noSheet;
    const chart::ChartInputs in = chartInputsOf(inputs, noSheet);
    QString failure;
    try {
        chart::ChartText text = layOut_(in);
        toldFailure_.reset();
        done_ = std::move(inputs);
        const chart::ChartText before = std::exchange(text_, std::move(text));
        emit changed(before);
        return;
    } catch (const std::bad_alloc&) {
        // The library's own text for this is English and names a type; the box speaks the
        // user's language.
        //: The error box's text when the chart cannot be worked out for want of memory.
        failure = tr("Zu wenig Arbeitsspeicher");
    } catch (const planets::DateEncodingError&) {
        // The arithmetic's own text is German; the box says it in the user's language.
        //: The error box's text when a date of the chart falls outside the calendar (before the
        //: year 1 or after 9999).
        failure = tr("Ungültiges Argument zum Codieren des Datums");
    } catch (const std::exception& error) {
        // Exceptions must not cross Qt's event loop; the last result stays.
        failure = QString::fromUtf8(error.what());
    }
    const std::pair dates(chosen_->Birth, chosen_->Target);
    if (toldFailure_ == dates) {
        return;
    }
    toldFailure_ = dates;
    // A modal box's own event loop must not run inside the key or paint event that chose the
    // dates, so the failure is told as soon as that event has been handled.
    QTimer::singleShot(0, this, [this, failure] { emit failed(failure); });
}

chart::ChartInputs ChartResult::chartInputs(const QImage& sheet, const QImage* sheet2x,
                                            double devicePixelRatio) const {
    chart::ChartInputs in = chartInputsOf(*done_, sheet);
    in.DevicePixelRatio = devicePixelRatio;
    in.Sheet2x = sheet2x;
    return in;
}

chart::ChartInputs ChartResult::chartInputsOf(const Inputs& inputs, const QImage& sheet) const {
    chart::ChartInputs in(inputs.Chosen.Birth, inputs.Chosen.Target, inputs.Surface, sheet,
                          inputs.DateSettings);
    in.PixelsPerInch = inputs.PixelsPerInch;
    in.Fonts = fonts_.get();
    return in;
}

QString ChartResult::summaryOf(const chart::ChartText& text) {
    const chart::PlanetText& earth = text[earthIndex()];
    //: Spoken by screen readers after a date changed: the planet's name, its first two lines
    //: and the date of its fourth line, as the chart shows them.
    return tr("%1: %2, %3, Geburtstag am %4")
        .arg(earth.Name, earth.Lines[0], earth.Lines[1], earth.Lines[3]);
}

QString ChartResult::table() const {
    if (!done_) {
        return {};
    }
    return tableOf(done_->Chosen.BirthShown, done_->Chosen.TargetShown, text_);
}

QString ChartResult::tableOf(const QString& birth, const QString& target,
                             const chart::ChartText& text) {
    const QChar tab(QLatin1Char('\t'));
    const QChar lineBreak(QLatin1Char('\n'));
    QString table = field(birth) + tab + field(target) + lineBreak;
    for (const chart::PlanetText& planet : text) {
        table += field(planet.Name);
        for (const QString& line : planet.Lines) {
            table += tab + field(line);
        }
        table += lineBreak;
    }
    return table;
}

} // namespace app
