#pragma once

class QDateEdit;

// Qt's date edit opens its drop-down calendar only for a click on its arrow. This gives the
// keyboard the usual ways in as well: F4 and Alt+Down open the calendar with the keyboard focus in
// it, where the arrow keys move the day, Enter picks it and Escape closes without a change.
// Installed on the picker; lives as long as the picker does.
void OpenCalendarWithKeys(QDateEdit* picker);
