#pragma once

class QCalendarWidget;

namespace app {

// Gives a drop-down calendar the desktop's colours, changed where needed so that every
// text reaches a contrast of 4.5:1 (WCAG AA) against the cell or bar it stands on: the days, the
// weekend days, the days of the neighbouring months, the weekday header and the month and year
// bar. From now, and again whenever the desktop's colours change; the calendar is to be in its
// window (its own, or a pop-up frame around it) by then.
void keepCalendarLegible(QCalendarWidget* calendar);

} // namespace app
