#include "app/chartview/chart_accessibility.h"

#include "app/chartview/chart_view.h"

#include <QFontMetricsF>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace app {

namespace {

const chart::PlanetText& planetText(const ChartView* view, int index) {
    return view->text()[static_cast<std::size_t>(index)];
}

// The resolution the texts were laid out at, so that assistive technology is told where each
// letter stands.
double pixelsPerInch(const ChartView* view) {
    const ChartResult& result = view->result();
    return result.isEmpty() ? 96 : result.inputs().PixelsPerInch;
}

// A rectangle of the view in screen coordinates, where assistive technology looks for it.
QRect onScreen(const ChartView* view, const QRect& inView) {
    if (inView.isEmpty()) {
        return {};
    }
    return QRect(view->mapToGlobal(inView.topLeft()), inView.size());
}

// The drawn name of a planet: what the eye reads above its lines, so that reading the chart line
// by line, as a screen reader's review of the window does, meets the names too.
class PlanetNameAccessible : public QAccessibleInterface {
public:
    PlanetNameAccessible(ChartView* view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return view_ ? QAccessible::queryAccessibleInterface(view_.data())->child(index_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override {
        return kind == QAccessible::Name && view_ ? planetText(view_, index_).Name : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        return view_ ? onScreen(view_, planetText(view_, index_).NameCell) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !view_ || !view_->isVisible();
        return state;
    }

private:
    QPointer<ChartView> view_;
    int index_;
};

// One planet of the chart, read afresh from the paint view on every question, so that it always
// tells what the view shows now. It is an element of the chart as an item is of a list; its
// description repeats the four lines, which is what a screen reader reads after the name when the
// planet takes the focus (Orca reads a label that has a name by its name alone, and no
// description of it).
class PlanetAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
public:
    PlanetAccessible(ChartView* view, int index) : view_(view), index_(index) {}
    ~PlanetAccessible() override {
        if (nameId_ != 0) {
            QAccessible::deleteAccessibleInterface(nameId_);
        }
    }
    PlanetAccessible(const PlanetAccessible&) = delete;
    PlanetAccessible& operator=(const PlanetAccessible&) = delete;

    bool isValid() const override { return !view_.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(view_.data());
    }
    QAccessibleInterface* child(int index) const override {
        if (index != 0) {
            return nullptr;
        }
        if (nameId_ == 0) {
            // Released with the planet, as the planet is with the chart.
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
            nameId_ = QAccessible::registerAccessibleInterface(
                new PlanetNameAccessible(view_.data(), index_));
        }
        return QAccessible::accessibleInterface(nameId_);
    }
    int childCount() const override { return 1; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return nameId_ != 0 && QAccessible::accessibleInterface(nameId_) == child ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* name = child(0);
        return name->rect().contains(x, y) ? name : nullptr;
    }

    QString text(QAccessible::Text kind) const override {
        if (!view_) {
            return {};
        }
        switch (kind) {
        case QAccessible::Name:
            return planetText(view_, index_).Name;
        case QAccessible::Description:
            return wholeText();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        return view_ ? onScreen(view_, planetText(view_, index_).Area) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        state.invisible = !view_ || !view_->isVisible();
        state.focusable = view_ && view_->focusPolicy() != Qt::NoFocus;
        state.focused = view_ && view_->hasFocus() && view_->currentPlanet() == index_;
        return state;
    }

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
        return wholeText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(wholeText().size()); }

    // Where each letter is drawn: its line's cell, and within it the advances of the letters
    // before it in the chart's font (the chart draws without kerning, so they simply add up),
    // blanks drawn before the line's text included. The line break at the end of a line stands
    // right after its last letter.
    QRect characterRect(int offset) const override {
        if (!view_ || offset < 0) {
            return {};
        }
        const chart::PlanetText& planet = planetText(view_, index_);
        const QFontMetricsF metrics(chart::ChartFont(pixelsPerInch(view_), false));
        int start = 0;
        for (std::size_t line = 0; line < planet.Lines.size(); ++line) {
            const QString& drawn = planet.Lines[line];
            const QString text = drawn.trimmed();
            const int length = static_cast<int>(text.size());
            if (offset <= start + length) {
                const QRect& cell = planet.LineCells[line];
                const int within = offset - start;
                const auto before = text.isEmpty() ? 0 : drawn.indexOf(text);
                const qreal left = metrics.horizontalAdvance(drawn.left(before + within));
                const qreal width = within < length ? metrics.horizontalAdvance(text[within]) : 0;
                const QRect letter(cell.left() + qRound(left), cell.top(),
                                   std::max(qRound(left + width) - qRound(left), 1), cell.height());
                return onScreen(view_, letter);
            }
            start += length + 1;
        }
        return {};
    }
    int offsetAtPoint(const QPoint& point) const override {
        for (int i = 0; i < characterCount(); ++i) {
            if (characterRect(i).contains(point)) {
                return i;
            }
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

private:
    QString wholeText() const {
        return view_ ? ChartView::linesText(planetText(view_, index_)) : QString();
    }

    QPointer<ChartView> view_;
    int index_;
    mutable QAccessible::Id nameId_ = 0;
};

QAccessibleInterface* chartFactory(const QString&, QObject* object) {
    // Qt asks with the most derived class first, so a view is never described as a plain widget
    // before this is asked.
    if (auto* view = qobject_cast<ChartView*>(object)) {
        return new ChartAccessible(view);
    }
    return nullptr;
}

} // namespace

ChartAccessible::ChartAccessible(ChartView* view) : QAccessibleWidget(view, QAccessible::Chart) {}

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
    QAccessible::Id& id = childIds_[static_cast<std::size_t>(index)];
    if (id == 0) {
        // Qt's accessibility cache owns the interface from here on; the destructor releases it.
        // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks)
        id = QAccessible::registerAccessibleInterface(
            new PlanetAccessible(static_cast<ChartView*>(widget()), index));
    }
    return QAccessible::accessibleInterface(id);
}

int ChartAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (int i = 0; i < childCount(); ++i) {
        if (childIds_[static_cast<std::size_t>(i)] != 0 &&
            QAccessible::accessibleInterface(childIds_[static_cast<std::size_t>(i)]) == child) {
            return i;
        }
    }
    return -1;
}

QAccessibleInterface* ChartAccessible::focusChild() const {
    const auto* view = static_cast<const ChartView*>(widget());
    return view->hasFocus() ? child(view->currentPlanet()) : nullptr;
}

QAccessibleInterface* ChartAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface* planet = child(i);
        if (planet->rect().contains(x, y)) {
            return planet;
        }
    }
    return nullptr;
}

void installChartAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    (void)installed;
}

} // namespace app
