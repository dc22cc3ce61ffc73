// The quick road for the chart's texts gives Qt's own pixels, or leaves the text to Qt.
#include "chart/chart.h"
#include "chart/glyph_run.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/tests/window_chart.h"

#include "planets/locale_settings.h"
#include "planets/number_text.h"
#include "planets/planet_table.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using chart_test::SameImage;

// CentredText as Qt alone draws it: measured and laid out by Qt, cell filled, text drawn.
void QtCentred(QPainter& painter, int x, int y, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    painter.fillRect(QRect(x - width / 2, y + 10, width, metrics.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(x - width / 2, y + 10 + metrics.ascent(), text);
}

QImage Background(QColor colour) {
    QImage image(420, 90, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct Drawn {
    QImage Image;
    bool Quick = false;
};

// text centred on x through CentredText, which takes the quick road where it can, as the
// second and later drawings of the same glyphs do.
Drawn Centred(const QFont& font, int x, const QString& text, QColor ground = Qt::white) {
    Drawn drawn{Background(ground)};
    for (int time = 0; time < 2; ++time) {
        QImage scratch = Background(ground);
        QPainter painter(&scratch);
        painter.setFont(font);
        drawn.Quick = chart::DrawGlyphRun(painter, x, 20, text).has_value();
    }
    QPainter painter(&drawn.Image);
    painter.setFont(font);
    chart::CentredText(painter, x, 20, text);
    return drawn;
}

QImage Reference(const QFont& font, int x, const QString& text, QColor ground = Qt::white) {
    QImage image = Background(ground);
    QPainter painter(&image);
    painter.setFont(font);
    QtCentred(painter, x, 20, text);
    return image;
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text the chart draws in its own words: names, stems with their endings, the caption,
// and numbers holding every digit, the comma and the minus sign.
std::vector<QString> ChartWords() {
    std::vector<QString> words{QStringLiteral("Jahrestag am ")};
    for (const planets::TPlanet& planet : planets::PlanetTable) {
        words.push_back(Utf8(std::string(planet.Name)));
        words.push_back(
            Utf8(planets::NumberText(-1234.56, 1, 2) + " " + std::string(planet.Stem) + "jahre"));
        words.push_back(
            Utf8(planets::NumberText(7890.1, 1, 2) + " " + std::string(planet.Stem) + "tage"));
    }
    words.push_back(QStringLiteral("0123456789,-. /"));
    return words;
}

// Each text on both sides of a pixel (an odd and an even centre), in both fonts, at the
// resolutions the chart meets; the glyphs' sub-pixel positions are the ones the texts give them.
TEST(GlyphRun, ChartWordsAreQtsPixelsAtEveryPosition) {
    for (const double ppi : {96.0, 120.0, 144.0}) {
        for (const bool bold : {true, false}) {
            const QFont font = chart::ChartFont(ppi, bold);
            for (const QString& word : ChartWords()) {
                for (int x = 200; x < 202; ++x) {
                    const Drawn drawn = Centred(font, x, word);
                    ASSERT_TRUE(SameImage(drawn.Image, Reference(font, x, word)))
                        << word.toStdString() << " at x " << x << ", " << ppi << " ppi"
                        << (bold ? ", bold" : "");
                }
            }
        }
    }
}

// The first drawing of glyphs at their sub-pixel positions is Qt's alone; from the second on
// they are copied.
TEST(GlyphRun, GlyphsAreDrawnAloneOnlyWhenTheyComeBack) {
    const QFont font = chart::ChartFont(96, false);
    const QString text = QStringLiteral("Qq9 Qq9");
    for (const bool expected : {false, true, true}) {
        QImage image = Background(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        EXPECT_EQ(chart::DrawGlyphRun(painter, 173, 20, text).has_value(), expected);
    }
}

// Without the quick road being taken the comparison above would prove nothing.
TEST(GlyphRun, ChartWordsTakeTheQuickRoad) {
    const QFont font = chart::ChartFont(96, false);
    int quick = 0;
    const std::vector<QString> words = ChartWords();
    for (const QString& word : words) {
        quick += Centred(font, 200, word).Quick ? 1 : 0;
    }
    EXPECT_GE(quick, static_cast<int>(words.size()) * 3 / 4);
}

// Every locale's date line, with every digit, two-digit days and months, both ends of the
// year range and a negative-free five-digit year: whichever road each takes, the pixels are Qt's.
TEST(GlyphRun, EveryLocalesDatesAreQtsPixels) {
    const std::vector<std::string> locales = chart_test::InstalledLocales();
    ASSERT_GT(locales.size(), 100u) << "locales-all is not installed";
    const std::vector<planets::TDateTime> dates{
        chart_test::Day(1601, 1, 1),  chart_test::Day(1987, 12, 28), chart_test::Day(2024, 6, 13),
        chart_test::Day(2345, 9, 30), chart_test::Day(9999, 11, 17), chart_test::Day(1776, 7, 4),
        chart_test::Day(2000, 2, 29), chart_test::Day(1950, 10, 25)};
    const QFont font = chart::ChartFont(96, false);
    std::set<QString> seen;
    int quick = 0;
    for (const std::string& name : locales) {
        const auto queries = planets::GlibcLocaleQueries(name.c_str());
        if (!queries) {
            continue;
        }
        const planets::LocaleDateSettings settings = chart::FitDateSettings(
            planets::ReadLocaleDateSettingsFrom(queries), chart::DateLineWidthLimit(956), 96);
        for (const planets::TDateTime date : dates) {
            const QString text = Utf8(planets::DateText(date, settings));
            if (!seen.insert(text).second) {
                continue;
            }
            const int x = 210 + static_cast<int>(seen.size() % 3);
            const Drawn drawn = Centred(font, x, text);
            quick += drawn.Quick ? 1 : 0;
            ASSERT_TRUE(SameImage(drawn.Image, Reference(font, x, text)))
                << name << ": " << text.toStdString();
        }
    }
    // Most locales write their dates in Latin digits and punctuation.
    EXPECT_GT(quick, static_cast<int>(seen.size()) / 3);
}

struct FallbackCase {
    const char* Name;
    const char* Text;
};

// Scripts that need shaping or reordering, marks, format characters and ligature pairs: all
// left to Qt, and nothing drawn before Qt draws them.
TEST(GlyphRun, TextsNeedingShapingAreLeftToQt) {
    const FallbackCase cases[] = {
        {"Arabic digits", "\u0662\u0660/\u0660\u0663/\u0661\u0669\u0668\u0660"},
        {"Hebrew", "\u05d9\u05d5\u05dd 12"},
        {"Thai", "\u0e1e.\u0e28. 2567"},
        {"Devanagari with a sign", "\u0915\u093f 12"},
        {"Combining acute", "e\u0301 12"},
        {"Right-to-left mark", "12\u200f/03"},
        {"Ligature pair", "fi 12"},
        {"Japanese", "2024\u5e7406\u670813\u65e5"},
        {"Cyrillic", "12 \u043c\u0430\u044f"},
    };
    const QFont font = chart::ChartFont(96, false);
    for (const FallbackCase& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        QImage image = Background(QColor(200, 120, 40));
        const QImage before = image;
        {
            QPainter painter(&image);
            painter.setFont(font);
            EXPECT_FALSE(chart::DrawGlyphRun(painter, 200, 20, text).has_value()) << c.Name;
        }
        EXPECT_TRUE(SameImage(image, before)) << c.Name;
        EXPECT_TRUE(SameImage(Centred(font, 200, text).Image, Reference(font, 200, text)))
            << c.Name;
    }
}

// Neighbours whose pixels meet, where Qt blends the second onto the first: "rt" in every
// Merkurtage, and underscores that run into one another in a chain.
TEST(GlyphRun, TouchingNeighboursAreQtsPixels) {
    for (const double ppi : {96.0, 144.0}) {
        const QFont font = chart::ChartFont(ppi, false);
        for (const QString& text :
             {QStringLiteral("461,77 Merkurtage"), QStringLiteral("-12,5 Merkurtage"),
              QStringLiteral("______"), QStringLiteral("rtrt_rt")}) {
            for (int x = 200; x < 202; ++x) {
                const Drawn drawn = Centred(font, x, text);
                EXPECT_TRUE(drawn.Quick) << text.toStdString();
                EXPECT_TRUE(SameImage(drawn.Image, Reference(font, x, text)))
                    << text.toStdString() << " at " << ppi << " ppi";
            }
        }
    }
}

// On a coloured ground, glyphs reaching out of their white cell land on colour; those texts are
// left to Qt, and the result is Qt's.
TEST(GlyphRun, ColouredGroundOutsideTheCellIsLeftToQt) {
    const QFont font = chart::ChartFont(144, false);

    const QColor ground(90, 160, 220);
    for (const QString& text : {QStringLiteral("j"), QStringLiteral("Jupiter"),
                                QStringLiteral("(Q)"), QStringLiteral("12,5 Erdjahre")}) {
        for (int x = 200; x < 202; ++x) {
            EXPECT_TRUE(
                SameImage(Centred(font, x, text, ground).Image, Reference(font, x, text, ground)))
                << text.toStdString();
        }
    }
}

// A painter that scales (a device pixel ratio), clips or blends otherwise is left to Qt.
TEST(GlyphRun, PaintersOtherThanThePlainOneAreLeftToQt) {
    const QFont font = chart::ChartFont(96, false);
    const QString text = QStringLiteral("Jahrestag am ");
    const std::vector<std::pair<const char*, void (*)(QPainter&)>> setups{
        {"scaled", [](QPainter& p) { p.scale(2, 2); }},
        {"translated", [](QPainter& p) { p.translate(3, 0); }},
        {"clipped", [](QPainter& p) { p.setClipRect(0, 0, 300, 60); }},
        {"half opaque", [](QPainter& p) { p.setOpacity(0.5); }},
        {"source", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); }},
        {"right to left", [](QPainter& p) { p.setLayoutDirection(Qt::RightToLeft); }},
    };
    for (const auto& [name, setup] : setups) {
        QImage image = Background(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        setup(painter);
        EXPECT_FALSE(chart::DrawGlyphRun(painter, 200, 20, text).has_value()) << name;
    }
    QFont kerned = font;
    kerned.setKerning(true);
    QImage image = Background(Qt::white);
    QPainter painter(&image);
    painter.setFont(kerned);
    EXPECT_FALSE(chart::DrawGlyphRun(painter, 200, 20, text).has_value());
}

// Whole charts, 300 of them, dates stepping through four centuries in the German and two other
// locales' date texts, at three resolutions (at 144 ppi cells of neighbouring lines overlap):
// the same image as with every line drawn by Qt.
TEST(GlyphRun, ChartsAreTheSameAsQtsDrawing) {
    const QImage sheet = chart_test::SyntheticSheet();
    std::vector<planets::LocaleDateSettings> locales{chart_test::GermanDates()};
    for (const char* name : {"en_US.UTF-8", "th_TH.UTF-8"}) {
        if (const auto queries = planets::GlibcLocaleQueries(name)) {
            locales.push_back(chart::FitDateSettings(planets::ReadLocaleDateSettingsFrom(queries),
                                                     chart::DateLineWidthLimit(956), 96));
        }
    }
    for (const planets::LocaleDateSettings& settings : locales) {
        for (int step = 0; step < 100; ++step) {
            chart::ChartInputs in =
                chart_test::WindowChart(chart_test::Day(1700, 1, 1) + step * 367,
                                        chart_test::Day(2024, 6, 1) + step * 3, sheet, settings);
            in.PixelsPerInch = step % 3 == 0 ? 96 : step % 3 == 1 ? 120 : 144;
            // The first drawing notes the glyphs' positions, the second copies them.
            static_cast<void>(chart::ComposeChart(in));
            const QImage quick = chart::ComposeChart(in);
            chart::EnableGlyphRuns(false);
            const QImage qt = chart::ComposeChart(in);
            chart::EnableGlyphRuns(true);
            ASSERT_TRUE(SameImage(quick, qt)) << settings.LocaleDatePattern << ", step " << step;
        }
    }
}

} // namespace

namespace {

// Texts that run over the image's edges, as on a chart narrower than its texts: only what falls
// inside is drawn, as Qt cuts it off.
TEST(GlyphRun, TextsCutOffAtTheEdgesAreQtsPixels) {
    const QFont font = chart::ChartFont(120, false);
    const QString text = QStringLiteral("13560,96 Jupitertage");
    const std::pair<int, int> places[] = {{10, 20}, {415, 20}, {200, -35}, {200, 65}, {3, -30}};
    for (const auto& [x, y] : places) {
        Drawn drawn{Background(Qt::white)};
        for (int time = 0; time < 3; ++time) {
            drawn.Image = Background(Qt::white);
            QPainter painter(&drawn.Image);
            painter.setFont(font);
            drawn.Quick = chart::DrawGlyphRun(painter, x, y, text).has_value();
        }
        QImage expected = Background(Qt::white);
        {
            QPainter painter(&expected);
            painter.setFont(font);
            QtCentred(painter, x, y, text);
        }
        EXPECT_TRUE(drawn.Quick) << x << ", " << y;
        EXPECT_TRUE(SameImage(drawn.Image, expected)) << x << ", " << y;
    }
}

} // namespace
