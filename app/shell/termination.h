#pragma once

class QWidget;

namespace app {

// A desktop session that ends (logout, shutdown, a service manager stopping the session) asks
// its programs to go with SIGTERM, SIGHUP or SIGINT. The program then closes its window as if
// the user had, so the event loop ends and the process exits with status 0 instead of being
// killed by the signal. Nothing is saved either way. Call once, for the main window.
void closeOnTerminationRequest(QWidget& window);

} // namespace app
