#include "chart/chart.h"
#include "chart/tests/chart_fixtures.h"
#include "chart/text_font.h"

#include <QFontMetrics>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

using chart_test::SameRegion;

// Bounding box of every pixel that is not black.
QRect LitArea(const QImage& image) {
    QRect lit;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != qRgb(0, 0, 0)) {
                lit |= QRect(x, y, 1, 1);
            }
        }
    }
    return lit;
}

int DarkPixels(const QImage& image, const QRect& rect) {
    int dark = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
        }
    }
    return dark;
}

const char* const Texts[] = {"Merkur",        "Venus",         "Erde",       "Mars",
                             "Jupiter",       "Saturn",        "Uranus",     "Neptun",
                             "Jahrestag am ", "16100 Erdtage", "03.05.2025", "W"};

class CentredTextGeometry : public testing::TestWithParam<bool> {};

// Drawn on black, the white cell shows exactly where the text was placed: glyphs are black
// and vanish outside it.
TEST_P(CentredTextGeometry, CellStartsHalfTheAdvanceLeftOfXAndCoversWhatWasBelow) {
    const QFont font = chart::ChartFont(96, GetParam());
    const QFontMetrics metrics(font);
    bool sawOdd = false;
    bool sawEven = false;
    for (const char* raw : Texts) {
        const QString text = QString::fromUtf8(raw);
        const int width = metrics.horizontalAdvance(text);
        (width % 2 == 1 ? sawOdd : sawEven) = true;
        for (const int x : {150, 151}) {
            SCOPED_TRACE(testing::Message() << raw << " at x " << x << ", width " << width);
            const int y = 20;
            QImage onBlack(300, 80, QImage::Format_RGB32);
            onBlack.fill(Qt::black);
            chart_test::DrawCentred(onBlack, font, x, y, text);

            // The half width is truncated: an odd width puts the extra pixel right of x.
            const QRect cell(x - (width - width % 2) / 2, y + 10, width, metrics.height());
            EXPECT_EQ(LitArea(onBlack), cell);

            // Inside the cell the glyphs lie on the white fill, placed by the cell's top-left
            // corner exactly as the painter itself aligns a text to the top left of a box.
            QImage reference = chart_test::WhiteImage(300, 80);
            {
                QPainter painter(&reference);
                painter.setFont(font);
                painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, text);
            }
            EXPECT_TRUE(SameRegion(onBlack, reference, cell));
            EXPECT_GT(DarkPixels(onBlack, cell), 0);
        }
    }
    EXPECT_TRUE(sawOdd && sawEven) << "the texts no longer exercise both parities";
}

INSTANTIATE_TEST_SUITE_P(BoldAndRegular, CentredTextGeometry, testing::Bool(),
                         [](const auto& info) { return info.param ? "Bold" : "Regular"; });

TEST(CentredText, TrailingSpaceWidensTheCellAndShiftsTheLettersLeft) {
    const QFont font = chart::ChartFont(96, false);
    QImage withSpace = chart_test::WhiteImage(300, 80);
    QImage withoutSpace = chart_test::WhiteImage(300, 80);
    chart_test::DrawCentred(withSpace, font, 150, 20, "Jahrestag am ");
    chart_test::DrawCentred(withoutSpace, font, 150, 20, "Jahrestag am");

    const auto leftmostInk = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                if (qGray(image.pixel(x, y)) < 128) {
                    return x;
                }
            }
        }
        return -1;
    };
    const QFontMetrics metrics(font);
    const int space = metrics.horizontalAdvance(' ');
    ASSERT_GT(space, 1);
    const int shift = leftmostInk(withoutSpace) - leftmostInk(withSpace);
    EXPECT_GE(shift, space / 2 - 1);
    EXPECT_LE(shift, space / 2 + 1);
}

TEST(CentredText, LaterCellCoversTheOverlappingPartOfAnEarlierText) {
    // At 144 ppi a cell is taller than the 24 pixels between two block lines.
    const QFont font = chart::ChartFont(144, false);
    ASSERT_GT(QFontMetrics(font).height(), 24);

    QImage image = chart_test::WhiteImage(300, 120);
    chart_test::DrawCentred(image, font, 150, 10, "Jgyq");
    chart_test::DrawCentred(image, font, 150, 34, "Jahrestag am ");

    QImage later = chart_test::WhiteImage(300, 120);
    chart_test::DrawCentred(later, font, 150, 34, "Jahrestag am ");
    QImage earlier = chart_test::WhiteImage(300, 120);
    chart_test::DrawCentred(earlier, font, 150, 10, "Jgyq");

    const QRect laterCell = chart_test::CellRect(font, 150, 34, "Jahrestag am ");
    const QRect overlap = chart_test::CellRect(font, 150, 10, "Jgyq") & laterCell;
    ASSERT_GT(DarkPixels(earlier, overlap), 0) << "the descenders should reach the later cell";
    EXPECT_TRUE(SameRegion(image, later, laterCell));
    EXPECT_TRUE(SameRegion(image, earlier, QRect(0, 0, 300, laterCell.top())));
}

// The cell is as wide as the characters' advances added up: the drawn run gets no kerning, which
// would pull pairs such as "AV" and "Ty" together in some texts and not in others.
TEST(CentredText, CellIsTheSumOfTheCharactersAdvances) {
    for (const bool bold : {true, false}) {
        const QFont font = chart::ChartFont(96, bold);
        // Advances come in fractions of a pixel; the whole run is rounded once.
        const QFontMetricsF metrics(font);
        for (const char* raw : {"AVATAR", "Ty Te To", "WAVY LAWYER", "Jupiter", "Jahrestag am "}) {
            const QString text = QString::fromUtf8(raw);
            qreal sum = 0;
            for (const QChar c : text) {
                sum += metrics.horizontalAdvance(c);
            }
            EXPECT_EQ(chart_test::CellRect(font, 150, 20, text).width(), qRound(sum))
                << raw << (bold ? ", bold" : ", regular");
        }
    }
}

// The chart lays its texts out before it paints them: the cell worked out without a painter must
// be the one the painting covers, on each of the painting's roads (a glyph run, Qt's layout,
// right to left, under a device pixel ratio's transform).
TEST(CentredCell, IsTheCellCentredTextCovers) {
    const struct {
        const char* Text;
        Qt::LayoutDirection Direction;
    } cases[] = {
        {"16100 Erdtage", Qt::LeftToRight},
        {"Jahrestag am ", Qt::LeftToRight},
        {"03.05.2025", Qt::RightToLeft},
        {"05 \u064a\u0646\u0627, 2027", Qt::RightToLeft},
        {"2025\u5e745\u67083\u65e5", Qt::LeftToRight},
        {"\u0e27\u0e31\u0e19 3/5/2568", Qt::LeftToRight},
        {"office fjord", Qt::LeftToRight},
    };
    for (const double ratio : {1.0, 1.25, 2.0}) {
        for (const bool bold : {true, false}) {
            chart::TextFont font(chart::ChartFont(96, bold));
            for (const auto& c : cases) {
                const QString text = QString::fromUtf8(c.Text);
                QImage image(static_cast<int>(400 * ratio), static_cast<int>(80 * ratio),
                             QImage::Format_RGB32);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::black);
                QPainter painter(&image);
                const QRect drawn = chart::CentredText(painter, font, 200, 10, text, c.Direction);
                EXPECT_EQ(chart::CentredCell(font, 200, 10, text, c.Direction), drawn)
                    << c.Text << " at " << ratio << (bold ? ", bold" : ", regular");
            }
        }
    }
}

} // namespace
