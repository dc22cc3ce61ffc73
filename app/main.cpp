#include "app/form1.h"
#include "app/termination.h"
#include "app/window_icon.h"
#include "assets/resource_paths.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    // The date texts follow the user's locale through the C library.
    std::setlocale(LC_ALL, "");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Umlaufuhr"));
    QApplication::setApplicationDisplayName(QStringLiteral("Umlaufuhr"));
    QApplication::setWindowIcon(WindowIcon());
    // Wayland compositors and taskbars match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QLatin1String(assets::AppId));

    TForm1 Form1;
    CloseOnTerminationRequest(Form1);
    Form1.show();
    return app.exec();
}
