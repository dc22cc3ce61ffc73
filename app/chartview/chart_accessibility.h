#pragma once

#include <QAccessible>
#include <QAccessibleWidget>

#include <array>

namespace app {

class ChartView;

// What assistive technology finds in the chart area. The chart is a picture, so without this a
// screen reader would meet one nameless graphic: here it is a chart whose eight children are the
// planets in table order, each a static text named by the planet ("Merkur") whose text is the
// four lines of its block as last drawn, one per line, each letter where it is drawn. The drawn
// name is the planet's one child. With the keyboard in the chart, the planet it is on has the
// focus.
class ChartAccessible : public QAccessibleWidget {
public:
    explicit ChartAccessible(ChartView* view);
    ~ChartAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    // Created on first demand and registered with Qt, which hands out ids for them on the bus;
    // released with the chart.
    mutable std::array<QAccessible::Id, 8> childIds_{};
};

// Makes Qt describe every ChartView with ChartAccessible. Installing it again does nothing.
void installChartAccessibility();

} // namespace app
