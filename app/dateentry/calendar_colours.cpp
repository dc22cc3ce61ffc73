#include "app/dateentry/calendar_colours.h"

#include "app/common/legible_colour.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QTextCharFormat>

namespace app {

namespace {

// WCAG AA for text of normal size.
constexpr double TextContrast = 4.5;

// Qt marks the weekend days in red; the mark is kept, in a red as light or dark as the ground
// asks for.
const QColor WeekendRed(Qt::red);

// Colours of our own would suit one theme and clash with the next (a dark red on a dark ground,
// a light grey on a light one). So every colour starts from the theme's own, and only those that
// fall short move, and only in lightness, just as far as the ratio asks: the calendar keeps the
// look of the desktop, and a theme that is legible already stays exactly as it is.
void makeCalendarLegible(QCalendarWidget* calendar) {
    // The desktop's palette, not the picker's: the picker inherits the bar's own grey, which
    // belongs to the bar and not to a calendar drawn in the desktop's colours. Every role is set,
    // so that nothing of the bar comes through.
    const QPalette desktop = QApplication::palette(calendar);
    QPalette palette = desktop;
    palette.setResolveMask(~QPalette::ResolveMask(0));
    const QColor base = desktop.color(QPalette::Active, QPalette::Base);
    // The weekday header's cells.
    const QColor header = desktop.color(QPalette::Active, QPalette::AlternateBase);
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // The days of the month and the weekday header.
        palette.setColor(
            group, QPalette::Text,
            legibleColour(desktop.color(group, QPalette::Text), {base, header}, TextContrast));
        // The month and year bar and the chosen day are the highlighted text on the highlight.
        // The highlight gives way rather than its text: it is the larger area, and the text keeps
        // the colour it has everywhere else on the desktop (Fusion's light blue under white
        // reaches only 3.7:1 and turns a darker blue).
        palette.setColor(group, QPalette::Highlight,
                         legibleColour(desktop.color(group, QPalette::Highlight),
                                       {desktop.color(group, QPalette::HighlightedText)},
                                       TextContrast));
    }
    // Qt draws the days of the neighbouring months in the disabled text colour, whatever the
    // state of the calendar; they can be chosen, so they must be read. They keep as much of the
    // desktop's dimming as 4.5:1 leaves, against the days' ground and against the window's,
    // which Qt gives the days beyond the pickers' range.
    palette.setColor(QPalette::Disabled, QPalette::Text,
                     legibleColour(desktop.color(QPalette::Disabled, QPalette::Text),
                                   {base, desktop.color(QPalette::Active, QPalette::Window)},
                                   TextContrast));
    calendar->setPalette(palette);

    // Qt's weekend format also colours the weekend's columns in the header row.
    const QColor weekend = legibleColour(WeekendRed, {base, header}, TextContrast);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day) {
        const auto dayOfWeek = static_cast<Qt::DayOfWeek>(day);
        QTextCharFormat format = calendar->weekdayTextFormat(dayOfWeek);
        if (format.hasProperty(QTextFormat::ForegroundBrush)) {
            format.setForeground(weekend);
            calendar->setWeekdayTextFormat(dayOfWeek, format);
        }
    }
}

class CalendarColourKeeper : public QObject {
public:
    explicit CalendarColourKeeper(QCalendarWidget* calendar)
        : QObject(calendar), calendar_(calendar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The calendar's own palette is set whole, so a change of the desktop's reaches it as
        // that alone.
        if (event->type() == QEvent::ApplicationPaletteChange) {
            makeCalendarLegible(calendar_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QCalendarWidget* calendar_;
};

} // namespace

void keepCalendarLegible(QCalendarWidget* calendar) {
    makeCalendarLegible(calendar);
    auto* keeper = new CalendarColourKeeper(calendar);
    calendar->installEventFilter(keeper);
    // Qt tells windows of the desktop's change, not the widgets inside them: a calendar inside a
    // pop-up frame hears of it from the frame.
    if (calendar->window() != calendar) {
        calendar->window()->installEventFilter(keeper);
    }
}

} // namespace app
