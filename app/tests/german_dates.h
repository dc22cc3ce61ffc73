#pragma once

#include "planets/date_text.h"

namespace app {

// Day-first German short dates, 03.05.2025, with the separator standing in the pattern as "/".
inline planets::LocaleDateSettings GermanDates() {
    planets::LocaleDateSettings settings;
    settings.LocaleDatePattern = "dd/mm/yyyy";
    settings.LocaleDateSeparator = ".";
    return settings;
}

} // namespace app
