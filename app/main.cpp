#include "app/form1.h"
#include "assets/resource_paths.h"

#include <QApplication>
#include <QIcon>

#include <clocale>

int main(int argc, char* argv[]) {
    // The date texts follow the user's locale through the C library.
    std::setlocale(LC_ALL, "");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Umlaufuhr"));
    QApplication::setApplicationDisplayName(QStringLiteral("Umlaufuhr"));
    QApplication::setWindowIcon(QIcon(QLatin1String(assets::IconPath)));

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
