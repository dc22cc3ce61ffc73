#pragma once

#include <QIcon>

namespace app {

// The star at every size the program carries, so that title bars, task switchers and taskbars
// each pick a picture painted for their size instead of scaling the 64-pixel one.
[[nodiscard]] QIcon windowIcon();

} // namespace app
