#include "app/common/legible_colour.h"
#include "app/dateentry/date_picker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTextCharFormat>

#include <gtest/gtest.h>

namespace app {

namespace {

struct Scheme {
    const char* Name;
    QColor Window;
    QColor Base;
    QColor AlternateBase;
    QColor Text;
    QColor DisabledText;
    QColor Highlight;
    QColor HighlightedText;
};

QPalette PaletteOf(const Scheme& scheme) {
    QPalette palette;
    palette.setColor(QPalette::Window, scheme.Window);
    palette.setColor(QPalette::WindowText, scheme.Text);
    palette.setColor(QPalette::Base, scheme.Base);
    palette.setColor(QPalette::AlternateBase, scheme.AlternateBase);
    palette.setColor(QPalette::Text, scheme.Text);
    palette.setColor(QPalette::Disabled, QPalette::Text, scheme.DisabledText);
    palette.setColor(QPalette::Highlight, scheme.Highlight);
    palette.setColor(QPalette::HighlightedText, scheme.HighlightedText);
    return palette;
}

// Fusion's light palette, qt6ct's "darker" scheme and a high-contrast one: where Qt's own
// colours fall short, the weekend's red, the neighbouring months' grey and the bar's highlight.
const Scheme Schemes[] = {
    {"light", QColor(0xef, 0xef, 0xef), QColor(Qt::white), QColor(0xf7, 0xf7, 0xf7),
     QColor(Qt::black), QColor(0xbe, 0xbe, 0xbe), QColor(0x30, 0x8c, 0xc6), QColor(Qt::white)},
    {"darker", QColor(0x22, 0x20, 0x20), QColor(0x3d, 0x3d, 0x3d), QColor(0x5c, 0x5b, 0x5a),
     QColor(Qt::white), QColor(0x80, 0x80, 0x80), QColor(0x12, 0x60, 0x8a),
     QColor(0xf9, 0xf9, 0xf9)},
    {"high contrast", QColor(Qt::black), QColor(Qt::black), QColor(Qt::black), QColor(Qt::white),
     QColor(0x80, 0x80, 0x80), QColor(Qt::yellow), QColor(Qt::black)},
};

// The desktop's colours change while the calendar exists, as when the user switches themes: the
// calendar follows, every text at 4.5:1 on its ground.
TEST(CalendarColours, EveryTextLegibleInEveryScheme) {
    const QPalette desktop = QApplication::palette();
    // In a window, as in the program.
    QWidget window;
    auto* picker = new DatePicker(&window);
    picker->setDate(QDate(2011, 8, 8));
    window.show();
    picker->showCalendar();
    QCalendarWidget* calendar = picker->findChild<QCalendarWidget*>();
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->isVisible());
    for (const Scheme& scheme : Schemes) {
        SCOPED_TRACE(scheme.Name);
        QApplication::setPalette(PaletteOf(scheme));
        // Qt tells the windows of the change through the event queue.
        QCoreApplication::processEvents();
        const QPalette shown = calendar->palette();
        // The desktop's grounds, not the bar's grey the picker stands on.
        EXPECT_EQ(shown.color(QPalette::Base), scheme.Base);
        EXPECT_EQ(shown.color(QPalette::Window), scheme.Window);
        const QColor days = shown.color(QPalette::Text);
        EXPECT_GE(contrastRatio(days, scheme.Base), 4.5) << "days";
        EXPECT_GE(contrastRatio(days, scheme.AlternateBase), 4.5) << "weekday header";
        const QColor neighbours = shown.color(QPalette::Disabled, QPalette::Text);
        EXPECT_GE(contrastRatio(neighbours, scheme.Base), 4.5) << "neighbouring months";
        EXPECT_GE(contrastRatio(neighbours, scheme.Window), 4.5) << "beyond the range";
        EXPECT_GE(
            contrastRatio(shown.color(QPalette::HighlightedText), shown.color(QPalette::Highlight)),
            4.5)
            << "month and year bar, chosen day";
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const QColor weekend = calendar->weekdayTextFormat(day).foreground().color();
            EXPECT_GE(contrastRatio(weekend, scheme.Base), 4.5) << "weekend days";
            EXPECT_GE(contrastRatio(weekend, scheme.AlternateBase), 4.5) << "weekend header";
            EXPECT_EQ(weekend.hslHue(), 0) << "still Qt's red mark";
            EXPECT_EQ(weekend.green(), weekend.blue());
        }
        EXPECT_FALSE(
            calendar->weekdayTextFormat(Qt::Monday).hasProperty(QTextFormat::ForegroundBrush))
            << "a working day marked";
    }
    QApplication::setPalette(desktop);
}

} // namespace

} // namespace app
