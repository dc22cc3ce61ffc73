#include "app/refusal_note.h"

#include <QAccessible>

namespace app {

namespace {

// How long a refused text is marked on the picker.
constexpr int ShownMilliseconds = 6000;

} // namespace

const QColor RefusalNote::Colour(192, 0, 0);

RefusalNote::RefusalNote(QWidget* picker) : QLabel(picker, Qt::ToolTip) {
    setTextFormat(Qt::PlainText);
    setMargin(3);
    // Dark red on a pale ground has a contrast of 6.0:1 (WCAG AA asks 4.5:1).
    setStyleSheet(QStringLiteral("QLabel { background: #fff4f4; color: %1; border: 1px solid %1; }")
                      .arg(Colour.name()));
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNote::showMessage(const QString& message) {
    setText(message);
    adjustSize();
    move(parentWidget()->mapToGlobal(QPoint(0, parentWidget()->height())));
    show();
    // Some assistive technology reads an alert when it starts showing; Qt tells that of a
    // tool-tip window to nobody by itself.
    QAccessibleEvent showing(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    timer_.start();
}

void RefusalNote::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    parentWidget()->update();
}

void RefusalNote::hideEvent(QHideEvent* event) {
    timer_.stop();
    QLabel::hideEvent(event);
    parentWidget()->update();
}

} // namespace app
