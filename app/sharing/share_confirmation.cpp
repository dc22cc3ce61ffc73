#include "app/sharing/share_confirmation.h"

#include <algorithm>

namespace app {

namespace {

// From the chart's top edge: the planets' pictures begin far below.
constexpr int TopMargin = 8;

} // namespace

ShareConfirmation::ShareConfirmation(QWidget* chart) : QLabel(chart) {
    setObjectName(QStringLiteral("shareConfirmation"));
    setTextFormat(Qt::PlainText);
    setMargin(4);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // Black on pale yellow with a grey edge, as tool tips have long looked: 19:1 contrast.
    setStyleSheet(
        QStringLiteral("QLabel { background: #ffffe1; color: black; border: 1px solid #767676; }"));
    hide();
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void ShareConfirmation::confirm(const QString& message) {
    setText(message);
    adjustSize();
    const int width = std::min(this->width(), parentWidget()->width());
    resize(width, height());
    move((parentWidget()->width() - width) / 2, TopMargin);
    show();
    raise();
    timer_.start();
}

} // namespace app
