#pragma once

namespace app {

// What assistive technology learns of the date pickers beyond Qt's own descriptions, from one
// factory: a picker is a spin box whose value is its date (the shown text as value text, and as
// the number the desktop's accessibility bus carries the days since 30 December 1899, the range
// as its bounds and one day as its step) with the line edit's text; a refused text's note is an
// alert; the window's result notice is a notification; the drop-down calendar's days are read by
// their full dates.
//
// Must come before the first picker is made: Qt keeps the first description it makes of a
// widget, and a new picker already tells of its date.
void installPickerAccessibility();

} // namespace app
