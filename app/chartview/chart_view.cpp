#include "app/chartview/chart_view.h"

#include "app/common/embedded_image.h"
#include "app/common/legible_colour.h"
#include "assets/resource_paths.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include <utility>

namespace app {

namespace {

constexpr int LastPlanet = static_cast<int>(std::tuple_size_v<chart::ChartText>) - 1;

// The focus frame lies this far outside a planet's tile and texts, so that it never touches a
// letter; neighbouring planets' widest lines stay 5 pixels apart, so it never touches theirs.
constexpr int FrameGap = 2;
constexpr int FrameWidth = 2;
// WCAG's minimum for a focus indicator against what it is drawn on: the chart's ground, which is
// white under every desktop theme.
constexpr double FrameContrast = 3.0;

} // namespace

ChartView::ChartView(ChartResult& result, QWidget* parent)
    : QWidget(parent), result_(result),
      planetSheet_(readEmbeddedImage(assets::PlanetSheetPath, "bmp")) {
    // The chart covers every pixel of the view, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached with Tab only: a click on the chart keeps the keys where they were.
    setFocusPolicy(Qt::TabFocus);
    connect(&result_, &ChartResult::changed, this, [this](const chart::ChartText& before) {
        // Drawn before the change returns, not whenever the next paint request comes: holding
        // down a key that steps the date shows every step.
        repaint();
        tellChanges(before);
    });
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The chart is painted for the screen the window is on now, so it stays sharp there.
    paintResult(painter, devicePixelRatio());
    if (hasFocus() && !text()[static_cast<std::size_t>(current_)].Area.isEmpty()) {
        // The desktop's highlight marks the focus, made darker where it is too light for the
        // white chart (a high-contrast theme's yellow is all but invisible on it).
        QPen pen(legibleColour(palette().color(QPalette::Highlight), {Qt::white}, FrameContrast),
                 FrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(focusFrame());
    }
    emit painted();
}

void ChartView::paintResult(QPainter& painter, double devicePixelRatio) {
    if (result_.isEmpty()) {
        painter.fillRect(rect(), Qt::white);
        return;
    }
    if (devicePixelRatio != 1.0 && planetSheet2x_.isNull()) {
        planetSheet2x_ = readEmbeddedImage(assets::PlanetSheet2xPath, "bmp");
    }
    chart::PaintChart(painter, result_.chartInputs(planetSheet_, &planetSheet2x_, devicePixelRatio),
                      result_.text());
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    result_.setSurface(size());
}

QRect ChartView::focusFrame() const {
    // A pen of width 2 on a rectangle covers one pixel either side of its edges.
    const int out = FrameGap + FrameWidth / 2;
    return text()[static_cast<std::size_t>(current_)].Area.adjusted(-out, -out, out - 1, out - 1);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    // The Menu key opens the context menu, and Shift+F10 does on keyboards without one; the
    // key is taken here, so nothing else makes a second menu of it.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((event->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
        (event->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, QPoint(), mapToGlobal(QPoint()));
        QCoreApplication::sendEvent(this, &menu);
        event->accept();
        return;
    }
    if (modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        moveTo(std::min(current_ + 1, LastPlanet));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        moveTo(std::max(current_ - 1, 0));
        break;
    case Qt::Key_Home:
        moveTo(0);
        break;
    case Qt::Key_End:
        moveTo(LastPlanet);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void ChartView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // Qt tells the platform that the chart has the focus only after this event; the planet's
    // focus must come after that, or the screen reader stays on the chart.
    QMetaObject::invokeMethod(this, &ChartView::tellCurrentPlanet, Qt::QueuedConnection);
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartView::moveTo(int planet) {
    if (planet == current_) {
        return;
    }
    current_ = planet;
    update();
    tellCurrentPlanet();
}

void ChartView::tellCurrentPlanet() {
    if (!hasFocus()) {
        return;
    }
    // Qt has told the platform that the chart has the focus; within it, the focus is on one
    // planet, which a screen reader reads with its lines.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent focus(chart->child(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QString ChartView::linesText(const chart::PlanetText& planet) {
    // The blank the date line's words end in, before the date drawn below them, would reach a
    // screen reader as a stray space before the line break.
    QStringList lines;
    for (const QString& line : planet.Lines) {
        lines.append(line.trimmed());
    }
    return lines.join(QLatin1Char('\n'));
}

void ChartView::tellChanges(const chart::ChartText& previous) {
    const chart::ChartText& text = result_.text();
    // Only what changed is announced: a repaint of an uncovered chart repeats the same lines and
    // must not make a screen reader read them all again. Not asking QAccessible::isActive() first
    // is deliberate: it stays false where Qt has no bridge to the platform, such as under test,
    // and Qt drops the events itself when nobody listens; the cost is nine small interfaces made
    // once.
    QAccessibleInterface* chart = nullptr;
    bool changed = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const QString before = linesText(previous[i]);
        const QString after = linesText(text[i]);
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

QImage ChartView::picture() {
    return picture(devicePixelRatio());
}

QImage ChartView::picture(double ratio) {
    if (result_.isEmpty()) {
        return {};
    }
    // At the screen's ratio, the same device pixels the back buffer holds for the view.
    auto device = [ratio](int logical) {
        return static_cast<int>(std::ceil(logical * ratio - 1e-6));
    };
    QImage picture(device(width()), device(height()), QImage::Format_RGB32);
    if (picture.isNull()) {
        return {};
    }
    picture.setDevicePixelRatio(ratio);
    QPainter painter(&picture);
    paintResult(painter, ratio);
    return picture;
}

} // namespace app
