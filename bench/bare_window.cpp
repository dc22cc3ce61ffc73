// The baseline of the start-up benchmark: a Qt Widgets window of the program's size that paints
// itself white and writes one line of text, the least any program that shows text does: it
// loads the font machinery.
#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace {

class BareWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        painter.setPen(Qt::black);
        painter.drawText(20, 40, QStringLiteral("Alter auf den Planeten"));
    }
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    BareWindow window;
    window.setFixedSize(956, 649);
    window.show();
    return app.exec();
}
