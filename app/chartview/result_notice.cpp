#include "app/chartview/result_notice.h"

#include "planets/age_arithmetic.h"
#include "planets/planet_table.h"

#include <QAccessible>

#include <algorithm>

namespace app {

namespace {

std::size_t earthIndex() {
    const auto* earth = std::find_if(planets::PlanetTable.begin(), planets::PlanetTable.end(),
                                     [](const planets::Planet& p) { return planets::IsEarth(p); });
    return static_cast<std::size_t>(earth - planets::PlanetTable.begin());
}

} // namespace

ResultNotice::ResultNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ResultNotice"));
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    pause_.setSingleShot(true);
    pause_.setInterval(PauseMilliseconds);
    connect(&pause_, &QTimer::timeout, this, &ResultNotice::tell);
}

QString ResultNotice::summary(const chart::ChartText& text) {
    const chart::PlanetText& earth = text[earthIndex()];
    //: Spoken by screen readers after a date changed: the planet's name, its first two lines
    //: and the date of its fourth line, as the chart shows them.
    return tr("%1: %2, %3, Geburtstag am %4")
        .arg(earth.Name, earth.Lines[0], earth.Lines[1], earth.Lines[3]);
}

void ResultNotice::resultChanged(const chart::ChartText& text) {
    drawn_ = summary(text);
}

void ResultNotice::dateCommitted() {
    // Nothing drawn since the first drawing: the result the window started with.
    if (drawn_.isEmpty()) {
        return;
    }
    pending_ = drawn_;
    pendingSummary_ = true;
    pause_.start();
}

void ResultNotice::dateRefused(const QString& message) {
    pending_ = message;
    pendingSummary_ = false;
    pause_.start();
}

void ResultNotice::tell() {
    if (pendingSummary_) {
        if (pending_ == toldSummary_) {
            return;
        }
        toldSummary_ = pending_;
    }
    // The name is what is read; showing the notice again is what makes it read.
    setAccessibleName(pending_);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace app
