// The floor of the start-up benchmark: a window with the same stock Qt widgets and fonts as the
// program and nothing of the program's own. 956 x 649 with a white area of 956 x 595 that
// draws one line in each of the chart's fonts (19 pixels, regular and bold) above a grey bar of
// 54 pixels with three labels in the bar's 12-pixel fonts (two bold captions, one description)
// and two date fields with calendar pop-ups. Whatever the program takes beyond this is its own.
#include <QApplication>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// The families the program names, in its order.
QFont Font(int pixels, bool bold) {
    QFont font(QStringList{QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

class WhiteArea : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.setFont(Font(19, true));
        painter.drawText(20, 40, QStringLiteral("Merkur Venus Erde Mars"));
        painter.setFont(Font(19, false));
        painter.drawText(20, 80, QStringLiteral("183,02 Merkurjahre 274,53 Merkurtage"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    // The program's own font for the window's widgets; the application keeps the desktop's.
    window.setFont(Font(12, false));
    window.setFixedSize(956, 649);
    auto* area = new WhiteArea;
    auto* bar = new QWidget;
    bar->setFixedHeight(54);
    QPalette palette = bar->palette();
    palette.setColor(QPalette::Window, QColor(240, 240, 240));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    auto* column = new QVBoxLayout(&window);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(area, 1);
    column->addWidget(bar);
    auto label = [bar](const QString& text, QPoint topLeft, bool bold) {
        auto* shown = new QLabel(text, bar);
        shown->setFont(Font(12, bold));
        shown->move(topLeft);
        shown->adjustSize();
    };
    label(QStringLiteral("Geburtsdatum"), QPoint(20, 20), true);
    label(QStringLiteral("Zieldatum"), QPoint(320, 20), true);
    label(QStringLiteral("Berechnung des \"Alters\" in Planetenjahren \nund -tagen auf einem der "
                         "8 Planeten."),
          QPoint(592, 12), false);
    for (const int left : {128, 400}) {
        auto* field = new QDateEdit(QDate(2011, 8, 8), bar);
        field->setCalendarPopup(true);
        field->setGeometry(left, 16, 169, 22);
    }
    window.show();
    return app.exec();
}
