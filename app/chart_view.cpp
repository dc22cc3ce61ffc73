#include "app/chart_view.h"

#include "app/chart_accessibility.h"
#include "app/embedded_image.h"
#include "app/legible_colour.h"
#include "assets/resource_paths.h"
#include "planets/calendar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include <exception>
#include <new>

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

ChartView::ChartView(ComposeFunction compose, QWidget* parent)
    : QWidget(parent), compose_(std::move(compose)),
      planetSheet_(ReadEmbeddedImage(assets::PlanetSheetPath, "bmp")) {
    // The chart covers every pixel of the view, so Qt need not clear it first; a failed drawing
    // leaves what was there.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Reached with Tab only: a click on the chart keeps the keys where they were.
    setFocusPolicy(Qt::TabFocus);
    InstallChartAccessibility();
}

void ChartView::SetDates(planets::SerialDate birth, planets::SerialDate target) {
    birth_ = birth;
    target_ = target;
    // Drawn before this returns, not whenever the next paint request comes: holding down a key
    // that steps the date shows every step.
    repaint();
}

void ChartView::paintEvent(QPaintEvent*) {
    chart::ChartInputs in(birth_, target_, size(), planetSheet_, dateSettings_);
    in.PixelsPerInch = pixelsPerInch_;
    // The chart is composed for the screen the window is on now, so it stays sharp there.
    in.DevicePixelRatio = devicePixelRatio();
    if (in.DevicePixelRatio != 1.0 && planetSheet2x_.isNull()) {
        planetSheet2x_ = ReadEmbeddedImage(assets::PlanetSheet2xPath, "bmp");
    }
    in.Sheet2x = &planetSheet2x_;
    chart::ChartText text;
    in.Text = &text;

    QPainter painter(this);
    try {
        compose_(painter, in);
        reportedFailure_.reset();
        ShowText(text);
    } catch (const std::bad_alloc&) {
        // The library's own text for this is English and names a type; the box speaks the
        // user's language.
        //: The error box's text when the chart cannot be drawn for want of memory.
        ReportFailure(tr("Zu wenig Arbeitsspeicher"));
    } catch (const planets::DateEncodingError&) {
        // The arithmetic's own text is German; the box says it in the user's language.
        //: The error box's text when a date of the chart falls outside the calendar (before the
        //: year 1 or after 9999).
        ReportFailure(tr("Ungültiges Argument zum Codieren des Datums"));
    } catch (const std::exception& error) {
        // Exceptions must not cross Qt's event loop; the screen keeps the last good chart.
        ReportFailure(QString::fromUtf8(error.what()));
    }

    if (hasFocus() && !text_[static_cast<std::size_t>(current_)].Area.isEmpty()) {
        // The desktop's highlight marks the focus, made darker where it is too light for the
        // white chart (a high-contrast theme's yellow is all but invisible on it).
        QPen pen(LegibleColour(palette().color(QPalette::Highlight), {Qt::white}, FrameContrast),
                 FrameWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(FocusFrame());
    }
    emit Painted();
}

void ChartView::ReportFailure(const QString& message) {
    const std::pair dates(birth_, target_);
    if (reportedFailure_ == dates) {
        return;
    }
    reportedFailure_ = dates;
    // A modal box's own event loop must not run inside a paint event, so the failure is told as
    // soon as this paint has ended.
    QTimer::singleShot(0, this, [this, message] { emit DrawingFailed(message); });
}

QRect ChartView::FocusFrame() const {
    // A pen of width 2 on a rectangle covers one pixel either side of its edges.
    const int out = FrameGap + FrameWidth / 2;
    return text_[static_cast<std::size_t>(current_)].Area.adjusted(-out, -out, out - 1, out - 1);
}

void ChartView::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveTo(std::min(current_ + 1, LastPlanet));
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveTo(std::max(current_ - 1, 0));
        break;
    case Qt::Key_Home:
        MoveTo(0);
        break;
    case Qt::Key_End:
        MoveTo(LastPlanet);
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
    QMetaObject::invokeMethod(this, &ChartView::TellCurrentPlanet, Qt::QueuedConnection);
}

void ChartView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void ChartView::MoveTo(int planet) {
    if (planet == current_) {
        return;
    }
    current_ = planet;
    update();
    TellCurrentPlanet();
}

void ChartView::TellCurrentPlanet() {
    if (!hasFocus()) {
        return;
    }
    // Qt has told the platform that the chart has the focus; within it, the focus is on one
    // planet, which a screen reader reads with its lines.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(this);
    QAccessibleEvent focus(chart->child(current_), QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

QString ChartView::LinesText(const chart::PlanetText& planet) {
    return QStringList(planet.Lines.begin(), planet.Lines.end()).join(QLatin1Char('\n'));
}

void ChartView::ShowText(const chart::ChartText& text) {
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
        // The first drawing is no change the user made: the screen reader reads the window then.
        if (!previous[0].Name.isEmpty()) {
            emit ResultChanged(text);
        }
    }
}

} // namespace app
