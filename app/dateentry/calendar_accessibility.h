#pragma once

class QAccessibleInterface;
class QObject;

namespace app {

// The table of a QCalendarWidget's days for assistive technology: a list of days, each named by
// its full date in the user's language ("Samstag, 10. Mai 1980"), where Qt names a cell only by
// its number and a screen reader would read a whole week row of those. Null for any other object.
[[nodiscard]] QAccessibleInterface* calendarDaysInterface(QObject* object);

} // namespace app
