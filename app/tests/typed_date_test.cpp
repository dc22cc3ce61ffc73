#include "app/typed_date.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace app {

namespace {

const QDate First(1601, 1, 1);
const QDate Last(9999, 12, 31);

// Plays keys into a TypedDate begun in its first field over held: digits are digits, '\b' is
// Backspace, anything else a separator key.
TypedDate Typed(const char* format, QDate held, const std::string& keys) {
    TypedDate typed(ReadDisplayFormat(QString::fromUtf8(format)));
    typed.Begin(0, held);
    for (const char key : keys) {
        if (key >= '0' && key <= '9') {
            typed.Digit(key - '0');
        } else if (key == '\b') {
            typed.Backspace();
        } else {
            typed.Separator();
        }
    }
    return typed;
}

std::string Iso(std::optional<QDate> date) {
    return date ? date->toString(Qt::ISODate).toStdString() : "none";
}

TEST(ReadDisplayFormat, FieldsAndTextAsQDateTimeEditReadsThem) {
    const struct {
        const char* Format;
        const char* Pieces; // fields as letters, text in [brackets]
    } cases[] = {
        {"dd.MM.yyyy", "dd[.]MM[.]yyyy"},
        {"yyyy. MM. dd.", "yyyy[. ]MM[. ]dd[.]"},
        {"d/M/yyyy", "d[/]M[/]yyyy"},
        {"yyyy年M月d日", "yyyy[年]M[月]d[日]"},
        {"dddd d MMMM yyyy", "dddd[ ]d[ ]MMMM[ ]yyyy"},
        {"ddddd", "dddd d"},
        {"'Tag 'd.MM.yy", "[Tag ]d[.]MM[.]yy"},
        {"d'''s' M yyyy", "d['s ]M[ ]yyyy"},
        {"yyy", "yy[y]"},
        {"d.M.y", "d[.]M[.y]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        QString shown;
        for (const FormatPiece& piece : ReadDisplayFormat(QString::fromUtf8(c.Format))) {
            if (piece.Type == FormatPiece::Text) {
                shown += QLatin1Char('[') + piece.Letters + QLatin1Char(']');
            } else {
                shown +=
                    (shown.isEmpty() || shown.endsWith(QLatin1Char(']')) ? QString()
                                                                         : QStringLiteral(" ")) +
                    piece.Letters;
            }
        }
        EXPECT_EQ(shown.toStdString(), c.Pieces);
    }
}

TEST(PosixFullYear, SplitsTheCenturyAt69) {
    const int cases[][2] = {{0, 2000}, {8, 2008}, {68, 2068}, {69, 1969}, {80, 1980}, {99, 1999}};
    for (const auto& c : cases) {
        EXPECT_EQ(PosixFullYear(c[0]), c[1]) << c[0];
    }
}

TEST(TypedDate, WholeDatesAsPeopleTypeThem) {
    const QDate august8(2011, 8, 8);
    const struct {
        const char* Name;
        const char* Format;
        QDate Held;
        std::string Keys;
        const char* WhileTyping; // the date held after the last key, before leaving
        const char* Leaving;     // the date once the user leaves the picker
        const char* Text;        // what the picker shows before leaving
    } cases[] = {
        {"German with separators", "dd.MM.yyyy", august8, "3.5.1980", "1980-05-03", "1980-05-03",
         "3.5.1980"},
        {"German, full fields", "dd.MM.yyyy", august8, "03.05.1980", "1980-05-03", "1980-05-03",
         "03.05.1980"},
        {"German without separators", "dd.MM.yyyy", august8, "03051980", "1980-05-03", "1980-05-03",
         "03.05.1980"},
        {"a separator after a full field is not a second one", "dd.MM.yyyy", august8, "12.12.1980",
         "1980-12-12", "1980-12-12", "12.12.1980"},
        {"any separator key", "dd.MM.yyyy", august8, "3/5-1980", "1980-05-03", "1980-05-03",
         "3.5.1980"},
        {"American", "MM/dd/yyyy", august8, "05/03/1980", "1980-05-03", "1980-05-03", "05/03/1980"},
        {"ISO order", "yyyy-MM-dd", august8, "1980-05-03", "1980-05-03", "1980-05-03",
         "1980-05-03"},
        {"Hungarian", "yyyy. MM. dd.", august8, "1980.5.3", "1980-05-03", "1980-05-03",
         "1980. 5. 3."},
        {"Japanese", "yyyy年M月d日", august8, "1980/5/3", "1980-05-03", "1980-05-03",
         "1980年5月3日"},
        {"29 February kept while the year is typed", "dd.MM.yyyy", august8, "29021980",
         "1980-02-29", "1980-02-29", "29.02.1980"},
        {"29 February before the year", "dd.MM.yyyy", august8, "2902", "none", "none",
         "29.02.2011"},
        {"31 May over 15 April", "dd.MM.yyyy", QDate(2020, 4, 15), "31052020", "2020-05-31",
         "2020-05-31", "31.05.2020"},
        {"two-digit year, 20th century", "dd.MM.yyyy", august8, "3.5.80", "none", "1980-05-03",
         "3.5.80"},
        {"two-digit year, 21st century", "dd.MM.yyyy", august8, "3.5.68", "none", "2068-05-03",
         "3.5.68"},
        {"two-digit year left by a separator", "dd.MM.yyyy", august8, "3.5.80.", "1980-05-03",
         "1980-05-03", "3.5.1980"},
        {"two-digit year first", "yyyy-MM-dd", august8, "80-5-3", "1980-05-03", "1980-05-03",
         "1980-5-3"},
        {"one-digit year", "dd.MM.yyyy", august8, "3.5.8", "none", "2008-05-03", "3.5.8"},
        {"three-digit year cannot be held", "dd.MM.yyyy", august8, "3.5.198", "none", "none",
         "3.5.198"},
        {"a year before 1601 cannot be held", "dd.MM.yyyy", august8, "3.5.1600", "none", "none",
         "3.5.1600"},
        {"day only", "dd.MM.yyyy", august8, "3", "2011-08-03", "2011-08-03", "3.08.2011"},
        {"skipping the day with a separator", "dd.MM.yyyy", august8, ".12", "2011-12-08",
         "2011-12-08", "08.12.2011"},
        {"the last field keeps its separator", "dd.MM.yyyy", august8, "1.2.2003.", "2003-02-01",
         "2003-02-01", "1.2.2003"},
        {"backspace takes back a digit", "dd.MM.yyyy", august8, "3.5.1981\b0", "1980-05-03",
         "1980-05-03", "3.5.1980"},
        {"backspace on an untyped year", "dd.MM.yyyy", august8, "..\b\b\b\b1980", "1980-08-08",
         "1980-08-08", "08.08.1980"},
        {"an emptied field cannot be held", "dd.MM.yyyy", august8, "\b\b", "none", "none",
         ".08.2011"},
        {"digits into month names", "d MMMM yyyy", august8, "3 5 1980", "1980-05-03", "1980-05-03",
         "3 5 1980"},
        {"weekdays are passed over", "dddd, d. MMMM yyyy", august8, "3.5.1980", "1980-05-03",
         "1980-05-03", "Saturday, 3. 5 1980"},
        {"two-digit year format", "dd.MM.yy", august8, "030580", "1980-05-03", "1980-05-03",
         "03.05.80"},
    };
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate typed = Typed(c.Format, c.Held, c.Keys);
        EXPECT_EQ(Iso(typed.Result(First, Last, false)), c.WhileTyping);
        EXPECT_EQ(Iso(typed.Result(First, Last, true)), c.Leaving);
        EXPECT_EQ(typed.Show(english).Text.toStdString(), c.Text);
    }
}

TEST(TypedDate, FieldsHandOverWhenFull) {
    const struct {
        const char* Name;
        std::string Keys;
        int Field;
        bool Begun;
    } cases[] = {
        {"nothing typed", "", 0, false},
        {"a day of 3 can take a second digit", "3", 0, true},
        {"a day of 4 cannot", "4", 1, false},
        {"a month of 1 can take a second digit", "4.1", 1, true},
        {"a month of 2 cannot", "4.2", 2, false},
        {"two digits fill a day", "12", 1, false},
        {"a year takes four digits", "4.2.198", 2, true},
        {"a separator moves on", "1.", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate typed = Typed("dd.MM.yyyy", QDate(2011, 8, 8), c.Keys);
        EXPECT_EQ(typed.CurrentField(), c.Field);
        EXPECT_EQ(typed.CurrentFieldBegun(), c.Begun);
    }
}

TEST(TypedDate, ShowsTypedDigitsInTheLocalesDigits) {
    const QLocale arabic(QLocale::Arabic, QLocale::SaudiArabia);
    const TypedDate typed = Typed("dd/MM/yyyy", QDate(2011, 8, 8), "3/5/19");
    const QString zero = arabic.zeroDigit();
    if (zero == QStringLiteral("0")) {
        GTEST_SKIP() << "this Qt writes Arabic with ASCII digits";
    }
    const TypedDate::Shown shown = typed.Show(arabic);
    EXPECT_EQ(shown.Text, arabic.toString(3) + QStringLiteral("/") + arabic.toString(5) +
                              QStringLiteral("/") + arabic.toString(1) + arabic.toString(9));
    EXPECT_EQ(shown.FieldStart, 4);
    EXPECT_EQ(shown.FieldLength, 2);
}

TEST(TypedDate, RendersTheFormatAsQLocaleDoes) {
    const QDate date(1980, 5, 3);
    for (const char* format : {"dd.MM.yyyy", "d MMMM yyyy", "dddd, d. MMM yyyy", "yyyy年M月d日",
                               "'Tag 'd.M.yy", "d'''s' M yyyy"}) {
        SCOPED_TRACE(format);
        for (const QLocale& locale :
             {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Arabic, QLocale::Egypt)}) {
            const QString f = QString::fromUtf8(format);
            EXPECT_EQ(TypedDate(ReadDisplayFormat(f)).Render(date, locale),
                      locale.toString(date, f));
        }
    }
}

TEST(TypedDate, CountsInTheEditsCalendar) {
    const QCalendar jalali(QCalendar::System::Jalali);
    TypedDate typed(ReadDisplayFormat(u"yyyy/MM/dd"), jalali);
    typed.Begin(0, QDate(2011, 8, 8));
    for (const int digit : {1, 3, 5, 9}) {
        typed.Digit(digit);
    }
    typed.Separator();
    typed.Digit(2);
    typed.Separator();
    typed.Digit(1);
    typed.Digit(3);
    EXPECT_EQ(Iso(typed.Result(First, Last, false)), "1980-05-03"); // 13 Ordibehesht 1359
    EXPECT_EQ(typed.Show(QLocale::c()).Text.toStdString(), "1359/2/13");
}

TEST(TypedDate, UsableOnlyWithDayMonthAndYear) {
    EXPECT_TRUE(TypedDate(ReadDisplayFormat(u"dd.MM.yyyy")).Usable());
    EXPECT_FALSE(TypedDate(ReadDisplayFormat(u"MM.yyyy")).Usable());
    EXPECT_FALSE(TypedDate(ReadDisplayFormat(u"dddd MMMM yyyy")).Usable());
    EXPECT_FALSE(TypedDate(ReadDisplayFormat(u"dd.MM.")).Usable());
}

} // namespace

} // namespace app
