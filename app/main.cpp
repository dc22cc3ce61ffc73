#include "app/form1.h"
#include "assets/resource_paths.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

int main(int argc, char* argv[]) {
    // The date texts follow the user's locale through the C library.
    std::setlocale(LC_ALL, "");
    // The program has no command line, so Qt is not handed one either: its own options
    // (-reverse, -qwindowtitle, -style and the like) would change the window.
    int qtArgc = argc > 0 ? 1 : 0;
    char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
    QApplication app(qtArgc, qtArgv);
    QApplication::setApplicationName(QStringLiteral("Umlaufuhr"));
    QApplication::setApplicationDisplayName(QStringLiteral("Umlaufuhr"));
    QApplication::setWindowIcon(QIcon(QLatin1String(assets::IconPath)));

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
