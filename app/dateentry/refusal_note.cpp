#include "app/dateentry/refusal_note.h"

#include <QAccessible>
#include <QCoreApplication>

namespace app {

namespace {

// How much of a refused text the note quotes.
constexpr qsizetype QuoteLength = 24;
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

QString RefusalNote::showRefusal(const QString& refused, const QString& kept) {
    // A long paste is named by its beginning.
    const QString typed =
        refused.size() > QuoteLength ? refused.left(QuoteLength) + QChar(u'…') : refused;
    // In the picker's context, where the translations have always been.
    QString message =
        typed.trimmed().isEmpty()
            //: Shown for a few seconds under a date picker left empty; %1 is the date it keeps.
            ? QCoreApplication::translate("app::DatePicker",
                                          "Kein Datum eingegeben; es bleibt beim %1.")
                  .arg(kept)
            //: Shown for a few seconds under a date picker whose typed text is no date; %1 is
            //: that text, %2 the date the picker keeps. One line, under 60 characters if possible.
            : QCoreApplication::translate("app::DatePicker",
                                          "„%1“ ist kein gültiges Datum; es bleibt beim %2.")
                  .arg(typed, kept);
    setText(message);
    setAccessibleName(message);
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
    return message;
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
