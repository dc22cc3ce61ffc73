#include "app/paint_box.h"

#include "app/chart_accessibility.h"

#include <QAccessible>

#include <utility>

namespace app {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallChartAccessibility();
}

void PaintBox::paintEvent(QPaintEvent*) {
    emit PaintRequested();
}

QString PaintBox::LinesText(const chart::PlanetText& planet) {
    return QStringList(planet.Lines.begin(), planet.Lines.end()).join(QLatin1Char('\n'));
}

void PaintBox::ShowText(const chart::ChartText& text) {
    const chart::ChartText previous = std::exchange(text_, text);
    // Only what changed is announced: a repaint of an uncovered chart repeats the same lines and
    // must not make a screen reader read them all again. Not asking QAccessible::isActive() first
    // is deliberate: it stays false where Qt has no bridge to the platform, such as under test,
    // and Qt drops the events itself when nobody listens; the cost is nine small interfaces made
    // once.
    QAccessibleInterface* chart = nullptr;
    bool changed = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QString before = LinesText(previous[i]);
        const QString after = LinesText(text[i]);
        if (before == after && previous[i].Name == text[i].Name) {
            continue;
        }
        changed = true;
        if (chart == nullptr) {
            chart = QAccessible::queryAccessibleInterface(this);
        }
        QAccessibleInterface* planet = chart->child(static_cast<int>(i));
        if (previous[i].Name != text[i].Name) {
            QAccessibleEvent named(planet, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&named);
        }
        QAccessibleTextUpdateEvent update(planet, 0, before, after);
        QAccessible::updateAccessibility(&update);
    }
    if (changed) {
        QAccessibleEvent shown(this, QAccessible::VisibleDataChanged);
        QAccessible::updateAccessibility(&shown);
    }
}

} // namespace app
