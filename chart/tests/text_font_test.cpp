// Texts drawn as glyph runs come out as Qt's drawText draws them; texts that need Qt's layout
// are left to it.
#include "chart/chart.h"
#include "chart/layout.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/tests/window_chart.h"
#include "chart/text_font.h"

#include "planets/locale_settings.h"
#include "planets/number_text.h"
#include "planets/planet_table.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using chart_test::SameImage;

// A ground the white cells stand out on, so that a cell one pixel wider or further left shows.
const QColor Ground(90, 160, 220);

// CentredText as drawText alone draws it: measured and laid out by Qt, cell filled, text drawn.
void QtCentred(QPainter& painter, const QFont& font, int x, int y, const QString& text) {
    painter.setFont(font);
    const QFontMetrics metrics = painter.fontMetrics();
    const int width = metrics.horizontalAdvance(text);
    painter.fillRect(QRect(x - width / 2, y + 10, width, metrics.height()), Qt::white);
    painter.setPen(Qt::black);
    painter.drawText(x - width / 2, y + 10 + metrics.ascent(), text);
}

using PainterSetup = std::function<void(QPainter&)>;

QImage Background() {
    QImage image(420, 90, QImage::Format_RGB32);
    image.fill(Ground);
    return image;
}

// What draw leaves on the ground, drawn by a painter that setup has prepared.
QImage OnGround(const PainterSetup& setup, const std::function<void(QPainter&)>& draw) {
    QImage image = Background();
    QPainter painter(&image);
    if (setup) {
        setup(painter);
    }
    draw(painter);
    painter.end();
    return image;
}

QImage Centred(const QFont& font, int x, int y, const QString& text,
               const PainterSetup& setup = {}) {
    return OnGround(setup, [&](QPainter& painter) {
        chart::TextFont textFont(font);
        chart::CentredText(painter, textFont, x, y, text);
    });
}

QImage Reference(const QFont& font, int x, int y, const QString& text,
                 const PainterSetup& setup = {}) {
    return OnGround(setup, [&](QPainter& painter) { QtCentred(painter, font, x, y, text); });
}

bool IsPlain(const QFont& font, const QString& text) {
    chart::TextFont textFont(font);
    return textFont.Plain(text).has_value();
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Every text the chart draws in its own words: names, stems with their endings, the caption,
// and numbers holding every digit, the comma and the minus sign; and neighbours whose pixels
// meet, where Qt blends the second glyph onto the first ("rt" in Merkurtage, underscores).
std::vector<QString> ChartWords() {
    std::vector<QString> words{QStringLiteral("Jahrestag am ")};
    for (const planets::Planet& planet : planets::PlanetTable) {
        words.push_back(Utf8(std::string(planet.Name)));
        words.push_back(
            Utf8(planets::NumberText(-1234.56, 1, 2) + " " + std::string(planet.Stem) + "jahre"));
        words.push_back(
            Utf8(planets::NumberText(7890.1, 1, 2) + " " + std::string(planet.Stem) + "tage"));
    }
    for (const char* text : {"0123456789,-. /", "______", "rtrt_rt", "13.05.10000"}) {
        words.push_back(QString::fromUtf8(text));
    }
    return words;
}

// Each text on both sides of a pixel (an odd and an even centre), in both fonts, at the
// resolutions the chart meets: all of them glyph runs, and all of them drawText's pixels.
TEST(TextFont, ChartWordsAreDrawTextsPixels) {
    for (const double ppi : {96.0, 120.0, 144.0}) {
        for (const bool bold : {true, false}) {
            const QFont font = chart::ChartFont(ppi, bold);
            for (const QString& word : ChartWords()) {
                EXPECT_TRUE(IsPlain(font, word)) << word.toStdString();
                for (int x = 200; x < 202; ++x) {
                    ASSERT_TRUE(SameImage(Centred(font, x, 20, word), Reference(font, x, 20, word)))
                        << word.toStdString() << " at x " << x << ", " << ppi << " ppi"
                        << (bold ? ", bold" : "");
                }
            }
        }
    }
}

// The width a glyph run is centred by is the one Qt's layout gives the same text.
TEST(TextFont, PlainWidthIsQtsHorizontalAdvance) {
    for (const double ppi : {96.0, 120.0, 144.0}) {
        for (const bool bold : {true, false}) {
            const QFont font = chart::ChartFont(ppi, bold);
            chart::TextFont textFont(font);
            const QFontMetrics metrics(font);
            for (const QString& word : ChartWords()) {
                const auto run = textFont.Plain(word);
                ASSERT_TRUE(run.has_value()) << word.toStdString();
                EXPECT_EQ(run->Width, metrics.horizontalAdvance(word))
                    << word.toStdString() << ", " << ppi << " ppi" << (bold ? ", bold" : "");
                EXPECT_EQ(textFont.Width(word), run->Width) << word.toStdString();
            }
        }
    }
}

// Every locale's date line, with every digit, two-digit days and months, both ends of the year
// range and a five-digit year: whichever road each takes, the pixels are drawText's.
TEST(TextFont, EveryLocalesDatesAreDrawTextsPixels) {
    const std::vector<std::string> locales = chart_test::InstalledLocales();
    ASSERT_GT(locales.size(), 100u) << "locales-all is not installed";
    const std::vector<planets::SerialDate> dates{
        chart_test::Day(1601, 1, 1),  chart_test::Day(1987, 12, 28), chart_test::Day(2024, 6, 13),
        chart_test::Day(2345, 9, 30), chart_test::Day(9999, 11, 17), chart_test::Day(1776, 7, 4),
        chart_test::Day(2000, 2, 29), chart_test::Day(1950, 10, 25)};
    const QFont font = chart::ChartFont(96, false);
    std::set<QString> seen;
    int plain = 0;
    for (const std::string& name : locales) {
        const auto queries = planets::GlibcLocaleQueries(name.c_str());
        if (!queries) {
            continue;
        }
        const planets::LocaleDateSettings settings = chart::FitDateSettings(
            planets::ReadLocaleDateSettingsFrom(queries), chart::DateLineWidthLimit(956), 96);
        for (const planets::SerialDate date : dates) {
            const QString text = Utf8(planets::DateText(date, settings));
            if (!seen.insert(text).second) {
                continue;
            }
            const int x = 210 + static_cast<int>(seen.size() % 3);
            plain += IsPlain(font, text) ? 1 : 0;
            ASSERT_TRUE(SameImage(Centred(font, x, 20, text), Reference(font, x, 20, text)))
                << name << ": " << text.toStdString();
        }
    }
    // Most locales write their dates in Latin digits and punctuation.
    EXPECT_GT(plain, static_cast<int>(seen.size()) / 3);
}

struct TextCase {
    const char* Name;
    const char* Text;
};

// Scripts that need shaping or reordering, marks, format characters, ligature pairs and
// characters the font lacks: left to drawText, with drawText's pixels.
TEST(TextFont, TextsNeedingQtsLayoutAreLeftToIt) {
    const TextCase cases[] = {
        {"Arabic digits", "\u0662\u0660/\u0660\u0663/\u0661\u0669\u0668\u0660"},
        {"Hebrew", "\u05d9\u05d5\u05dd 12"},
        {"Thai", "\u0e1e.\u0e28. 2567"},
        {"Devanagari with a sign", "\u0915\u093f 12"},
        {"Combining acute", "e\u0301 12"},
        {"Right-to-left mark", "12\u200f/03"},
        {"Ligature pair", "fi 12"},
        {"Japanese", "2024\u5e7406\u670813\u65e5"},
        {"Cyrillic", "12 \u043c\u0430\u044f"},
        {"Two-em dash, from a fallback font", "12\u2e3a13"},
        {"Ideographic space, from a fallback font", "12\u300013"},
    };
    const QFont font = chart::ChartFont(96, false);
    chart::TextFont textFont(font);
    for (const TextCase& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_FALSE(IsPlain(font, text)) << c.Name;
        // Measured as Qt lays them out.
        EXPECT_EQ(textFont.Width(text), QFontMetrics(font).horizontalAdvance(text)) << c.Name;
        EXPECT_TRUE(SameImage(Centred(font, 200, 20, text), Reference(font, 200, 20, text)))
            << c.Name;
    }
}

// A font whose layout is more than the sum of its characters' advances has no plain texts.
TEST(TextFont, FontsWithKerningSpacingOrCapitalsAreLeftToQt) {
    const std::vector<std::pair<const char*, void (*)(QFont&)>> changes{
        {"kerning", [](QFont& f) { f.setKerning(true); }},
        {"letter spacing", [](QFont& f) { f.setLetterSpacing(QFont::AbsoluteSpacing, 1.5); }},
        {"word spacing", [](QFont& f) { f.setWordSpacing(3); }},
        {"small capitals", [](QFont& f) { f.setCapitalization(QFont::SmallCaps); }},
    };
    const QString text = QStringLiteral("Jahrestag am AVAV");
    for (const auto& [name, change] : changes) {
        QFont font = chart::ChartFont(96, false);
        change(font);
        EXPECT_FALSE(IsPlain(font, text)) << name;
        EXPECT_TRUE(SameImage(Centred(font, 200, 20, text), Reference(font, 200, 20, text)))
            << name;
    }
}

// On any painter, scaled (a device pixel ratio), translated, clipped or blending otherwise,
// the text comes out as drawText draws it there.
TEST(TextFont, EveryPainterGetsDrawTextsPixels) {
    const std::vector<std::pair<const char*, PainterSetup>> setups{
        {"scaled by 1.5", [](QPainter& p) { p.scale(1.5, 1.5); }},
        {"scaled by 2", [](QPainter& p) { p.scale(2, 2); }},
        {"translated", [](QPainter& p) { p.translate(3.25, 0.5); }},
        {"clipped", [](QPainter& p) { p.setClipRect(0, 0, 200, 40); }},
        {"half opaque", [](QPainter& p) { p.setOpacity(0.5); }},
        {"source", [](QPainter& p) { p.setCompositionMode(QPainter::CompositionMode_Source); }},
        {"right to left", [](QPainter& p) { p.setLayoutDirection(Qt::RightToLeft); }},
    };
    const QFont font = chart::ChartFont(96, false);
    for (const QString& text : {QStringLiteral("Jahrestag am "), QStringLiteral("12.06.2024")}) {
        for (const auto& [name, setup] : setups) {
            EXPECT_TRUE(SameImage(Centred(font, 200, 20, text, setup),
                                  Reference(font, 200, 20, text, setup)))
                << name << ": " << text.toStdString();
        }
    }
}

// Texts that run over the image's edges, as on a chart narrower than its texts: only what falls
// inside is drawn, as Qt cuts it off.
TEST(TextFont, TextsCutOffAtTheEdgesAreDrawTextsPixels) {
    const QFont font = chart::ChartFont(120, false);
    const QString text = QStringLiteral("13560,96 Jupitertage");
    ASSERT_TRUE(IsPlain(font, text));
    const std::pair<int, int> places[] = {{10, 20}, {415, 20}, {200, -35}, {200, 65}, {3, -30}};
    for (const auto& [x, y] : places) {
        EXPECT_TRUE(SameImage(Centred(font, x, y, text), Reference(font, x, y, text)))
            << x << ", " << y;
    }
}

// The chart of in as drawText alone draws it: the tiles copied pixel by pixel, then every text
// ComposeChart reports, at the places the layout gives, in the chart's drawing order.
QImage DrawTextChart(const chart::ChartInputs& in, const chart::ChartText& text) {
    QImage image = chart_test::WhiteImage(in.Width, in.Height);
    const int columnWidth = in.Width / chart::layout::WidthDivisor;
    const int rowUnit = in.Height / chart::layout::HeightDivisor;
    const auto rowLine = [&](int row) {
        return chart::layout::RowLineUnits[static_cast<std::size_t>(row)] * rowUnit;
    };
    QPainter painter(&image);
    const QFont bold = chart::ChartFont(in.PixelsPerInch, true);
    for (int column = 0; column < chart::layout::GridColumns; ++column) {
        for (int row = 0; row < chart::layout::GridRows; ++row) {
            for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
                const planets::Planet& planet = planets::PlanetTable[i];
                if (planet.Column != column || planet.Row != row) {
                    continue;
                }
                const int x = chart::layout::ColumnCentre(columnWidth, column);
                const QPoint corner(x - chart::layout::TileLeftOfCentre,
                                    rowLine(row) - chart::layout::TileTopAboveRowLine);
                constexpr int Tile = chart::layout::TileSize;
                for (int ty = 0; ty < Tile; ++ty) {
                    for (int tx = 0; tx < Tile; ++tx) {
                        if (image.valid(corner + QPoint(tx, ty))) {
                            image.setPixel(corner + QPoint(tx, ty),
                                           in.Sheet.pixel(Tile * planet.Tile + tx, ty));
                        }
                    }
                }
                QtCentred(painter, bold, x, rowLine(row) + chart::layout::NameLineBelowRowLine,
                          text[i].Name);
            }
        }
    }
    const QFont regular = chart::ChartFont(in.PixelsPerInch, false);
    for (std::size_t i = 0; i < planets::PlanetTable.size(); ++i) {
        const planets::Planet& planet = planets::PlanetTable[i];
        const int x = chart::layout::ColumnCentre(columnWidth, planet.Column);
        const int nameLine = rowLine(planet.Row) + chart::layout::NameLineBelowRowLine;
        for (std::size_t line = 0; line < 4; ++line) {
            QtCentred(painter, regular, x, nameLine + chart::layout::BlockLineBelowNameLine[line],
                      text[i].Lines[line]);
        }
    }
    return image;
}

// Whole charts, 300 of them, dates stepping through four centuries in the German and two other
// locales' date texts, at three resolutions (at 144 ppi cells of neighbouring lines overlap):
// the same image as with every line drawn by drawText.
TEST(TextFont, ChartsAreTheSameAsDrawTextsChart) {
    const QImage sheet = chart_test::SyntheticSheet();
    std::vector<planets::LocaleDateSettings> locales{chart_test::GermanDates()};
    for (const char* name : {"en_US.UTF-8", "th_TH.UTF-8"}) {
        if (const auto queries = planets::GlibcLocaleQueries(name)) {
            locales.push_back(chart::FitDateSettings(planets::ReadLocaleDateSettingsFrom(queries),
                                                     chart::DateLineWidthLimit(956), 96));
        }
    }
    ASSERT_EQ(locales.size(), 3u) << "en_US or th_TH is not installed";
    for (const planets::LocaleDateSettings& settings : locales) {
        for (int step = 0; step < 100; ++step) {
            chart::ChartText text;
            chart::ChartInputs in =
                chart_test::WindowChart(chart_test::Day(1700, 1, 1) + step * 367,
                                        chart_test::Day(2024, 6, 1) + step * 3, sheet, settings);
            in.PixelsPerInch = step % 3 == 0 ? 96 : step % 3 == 1 ? 120 : 144;
            in.Text = &text;
            const QImage chart = chart_test::ChartImage(in);
            ASSERT_TRUE(SameImage(chart, DrawTextChart(in, text)))
                << planets::FormatOf(settings.Pieces) << ", step " << step;
        }
    }
}

} // namespace
