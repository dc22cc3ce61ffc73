#pragma once

class QDateEdit;

namespace app {

// What assistive technology learns of a date picker beyond Qt's own description: its date as the
// value (the shown text as value text, and as the number the desktop's accessibility bus carries
// the days since 30 December 1899, the pickers' range as its bounds and one day as its step), and
// names for the table and the year box of its drop-down calendar. Qt's own spin box description
// reports a value of 0 for dates, so a screen reader never notices that Up or Down changed one.
//
// InstallPickerAccessibility must come before the first picker is made: Qt keeps the first
// description it makes of a widget, and a new picker already tells of its date.
void InstallPickerAccessibility();
void DescribePicker(QDateEdit* picker);

} // namespace app
