/*
 * Presents the painted chart to assistive technology as a chart widget with one child for each
 * planet. Qt asks the installed factory for an interface, and for a paint box gets a
 * ChartAccessible, which makes its planets on first request and registers them with Qt. It keeps
 * just their ids, where 0 means not made yet; lookup and destruction both work from these. A
 * planet stores no text or position, only a guarded pointer to the box and its index.
 */
#include "app/chart_accessibility.h"

#include "app/paint_box.h"

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

// One planet of the chart, read afresh from the paint box on every question, so that it always
// tells what the box shows now.
class PlanetAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    PlanetAccessible(PaintBox* box, int index) : box_(box), index_(index) {}

    // The QPointer becomes null when the box is destroyed, so an interface still held after that
    // reports itself invalid.
    bool isValid() const override { return !box_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return box_ ? box_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(box_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && box_) {
            return Planet().Name;
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!box_ || Planet().Area.isEmpty()) {
            return {};
        }
        // Only the corner needs mapping to the screen: an area at (10, 20) sized 80 by 60, in a
        // box whose origin is at (300, 200), becomes (310, 220) with the same size.
        return QRect(box_->mapToGlobal(Planet().Area.topLeft()), Planet().Area.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !box_ || !box_->isVisible();
        return state;
    }

    // Qt reaches the text methods through this cast; without it a client would get the planet's
    // name but not its lines.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return nullptr;
    }

    // The text is read, never edited or selected.
    void selection(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int startOffset, int endOffset) const override {
        // The end offset is exclusive and mid takes a length, so offsets 3 and 7 give the four
        // characters 3 to 6.
        return Whole().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Whole().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    // Checks neither the box nor the index: callers test box_ first, and child() has already
    // bounded the index.
    const chart::PlanetText& Planet() const {
        return box_->Text()[static_cast<std::size_t>(index_)];
    }
    QString Whole() const { return box_ ? PaintBox::LinesText(Planet()) : QString(); }

    QPointer<PaintBox> box_;
    int index_;
};

QAccessibleInterface* ChartFactory(const QString& className, QObject* object) {
    // The class is matched by its name as text, so renaming it or its namespace means changing
    // this string too, and the cast below relies on the match.
    if (className == QLatin1String("app::PaintBox") && object != nullptr &&
        object->isWidgetType()) {
        return new ChartAccessible(static_cast<PaintBox*>(object));
    }
    return nullptr;
}

} // namespace

ChartAccessible::ChartAccessible(PaintBox* box) : QAccessibleWidget(box, QAccessible::Chart) {}

ChartAccessible::~ChartAccessible() {
    for (const QAccessible::Id id : childIds_) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
}

int ChartAccessible::childCount() const {
    return static_cast<int>(childIds_.size());
}

QAccessibleInterface* ChartAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // A reference, so that the id registered below is stored in the array and the next request for
    // this index gets the same interface.
    QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        // Qt's accessibility cache owns the interface from here on; the destructor releases it.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        id = QAccessible::registerAccessibleInterface(
            new PlanetAccessible(static_cast<PaintBox*>(widget()), index));
    }
    return QAccessible::accessibleInterface(id);
}

int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Looks only at planets already made, since one never created cannot be the one passed in.
    for (int i = 0; i < childCount(); ++i) {
        if (childIds_[static_cast<std::size_t>(i)] != 0 &&
            QAccessible::accessibleInterface(childIds_[static_cast<std::size_t>(i)]) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* ChartAccessible::childAt(int x, int y) const {
    // Takes screen coordinates, as rect() gives them. A planet with an empty area has an empty
    // rectangle and is never hit.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* planet = child(i);
        if (planet->rect().contains(x, y)) {
            return planet;
        }
    }
    return nullptr;
}

void InstallChartAccessibility() {
    // The static's initialiser runs once per process, so further calls do not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(ChartFactory);
        return true;
    }();
    (void)installed;
}

} // namespace app
