#include "app/dateentry/refusal_note.h"

#include <QAccessible>
#include <QCoreApplication>

#include <algorithm>

namespace app {

namespace {

// How much of a refused text the note quotes.
constexpr qsizetype QuoteLength = 24;
// How long a refused text is marked on the picker.
constexpr int ShownMilliseconds = 6000;

} // namespace

QString refusalMessage(const QString& typed, const TypedDate::Reading& why, QDate kept,
                       const TypedDate::Limits& limits, const TypedDate& rules,
                       const QLocale& locale) {
    const QString keeps = rules.render(kept, locale);
    // Every text in the picker's context, where the translations have always been.
    if (typed.trimmed().isEmpty()) {
        //: Shown for a few seconds under a date picker left empty; %1 is the date it keeps.
        return QCoreApplication::translate("app::DatePicker",
                                           "Kein Datum eingegeben; es bleibt beim %1.")
            .arg(keeps);
    }
    // A long paste is named by its beginning.
    const QString quoted =
        typed.size() > QuoteLength ? typed.left(QuoteLength) + QChar(u'…') : typed;
    switch (why.Result) {
    case TypedDate::Reading::NoSuchDay:
        //: Shown for a few seconds under a date picker: %1 is the typed text, which names a day
        //: its month does not have (31.02.2011); %2 the date the picker keeps.
        return QCoreApplication::translate("app::DatePicker",
                                           "„%1“: diesen Tag gibt es nicht. Es bleibt beim %2.")
            .arg(quoted, keeps);
    case TypedDate::Reading::OutOfRange:
        //: Shown for a few seconds under a date picker: %1 is the typed text, a date outside the
        //: picker's range from %2 to %3; %4 the date the picker keeps.
        return QCoreApplication::translate(
                   "app::DatePicker", "„%1“ liegt nicht zwischen %2 und %3. Es bleibt beim %4.")
            .arg(quoted, rules.render(limits.First, locale), rules.render(limits.Last, locale),
                 keeps);
    case TypedDate::Reading::OtherWeekday:
        //: Shown for a few seconds under a date picker: %1 is the typed text, whose weekday is
        //: not the date's; %2 the date's real weekday (as QLocale names it, e.g. "Samstag");
        //: %3 the date the picker keeps.
        return QCoreApplication::translate("app::DatePicker",
                                           "„%1“: dieser Tag ist ein %2. Es bleibt beim %3.")
            .arg(quoted, locale.dayName(why.Date.dayOfWeek()), keeps);
    default:
        break;
    }
    // The letters stand for the numbers of a date in the order of the picker's format.
    QString form = rules.form(
        //: Stands for the two digits of the day in the form of a date, as in TT.MM.JJJJ.
        QCoreApplication::translate("app::DatePicker", "TT"),
        //: Stands for the two digits of the month in the form of a date, as in TT.MM.JJJJ.
        QCoreApplication::translate("app::DatePicker", "MM"),
        //: Stands for the four digits of the year in the form of a date, as in TT.MM.JJJJ.
        QCoreApplication::translate("app::DatePicker", "JJJJ"));
    if (rules.yearsAhead() > 0) {
        //: Follows the form of a date (%1, as TT/MM/JJJJ) in the note under a date picker where
        //: the locale counts years in an era of its own (the Buddhist era in Thai): %2 is the
        //: year of that era that %3, a year of the Gregorian calendar, is.
        form = QCoreApplication::translate("app::DatePicker",
                                           "%1 (Jahre der Zeitrechnung der Region: %2 ist %3)")
                   .arg(form)
                   .arg(kept.year() + rules.yearsAhead())
                   .arg(kept.year());
    }
    //: Shown for a few seconds under a date picker whose typed text is no date; %1 is that text,
    //: %2 the form a date takes in the user's locale (as TT.MM.JJJJ), %3 the date the picker
    //: keeps. One line, under 70 characters if possible.
    return QCoreApplication::translate(
               "app::DatePicker", "„%1“ ist kein Datum; bitte als %2 eingeben. Es bleibt beim %3.")
        .arg(quoted, form, keeps);
}

const QColor RefusalNote::Colour(192, 0, 0);

RefusalNote::RefusalNote(QWidget* picker)
    // A picker that is a window of its own holds its note itself.
    : QLabel(picker->window()), picker_(picker) {
    setTextFormat(Qt::PlainText);
    setMargin(2);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // Dark red on a pale ground has a contrast of 6.0:1 (WCAG AA asks 4.5:1).
    setStyleSheet(QStringLiteral("QLabel { background: #fff4f4; color: %1; border: 1px solid %1; }")
                      .arg(Colour.name()));
    timer_.setSingleShot(true);
    timer_.setInterval(ShownMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &QWidget::hide);
}

void RefusalNote::showRefusal(const QString& message) {
    setText(message);
    setAccessibleName(message);
    adjustSize();
    place();
    show();
    raise();
    // Some assistive technology reads an alert when it starts showing; Qt tells nobody by itself
    // that a label inside a window has.
    QAccessibleEvent showing(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&showing);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
    timer_.start();
}

RefusalNote::~RefusalNote() = default;

void RefusalNote::place() {
    QWidget* window = parentWidget();
    if (picker_ == nullptr || window == nullptr) {
        return;
    }
    const QRect picker(picker_->mapTo(window, QPoint(0, 0)), picker_->size());
    int top = picker.bottom() + 1;
    if (top + height() > window->height()) {
        // Above the row rather than the picker: the captions and texts beside the picker stay
        // readable.
        const QWidget* row = picker_->parentWidget();
        top = (row != nullptr && row != window ? row->mapTo(window, QPoint(0, 0)).y()
                                               : picker.top()) -
              height();
    }
    const int left = std::clamp(picker.left(), 0, std::max(window->width() - width(), 0));
    move(left, std::max(top, 0));
}

void RefusalNote::showEvent(QShowEvent* event) {
    QLabel::showEvent(event);
    if (picker_ != nullptr) {
        picker_->update();
    }
}

void RefusalNote::hideEvent(QHideEvent* event) {
    timer_.stop();
    QLabel::hideEvent(event);
    if (picker_ != nullptr) {
        picker_->update();
    }
}

} // namespace app
