#pragma once

#include "planets/locale_settings.h"

namespace app {

// Day-first German short dates, 03.05.2025.
inline planets::LocaleDateSettings GermanDates() {
    return planets::DateSettingsFor(nullptr, "%d.%m.%Y");
}

} // namespace app
