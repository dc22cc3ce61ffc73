/*
 * Checks how text typed into a date picker becomes a date, how that text is shown and edited
 * meanwhile, and what the user is told when it is no date. Most tests are tables of cases whose
 * loop builds a TypedDate from a format's pieces, runs one operation and compares the result as an
 * ISO string. The rules come either from a bare format, through Typed, or from an installed glibc
 * locale with its month and weekday names, through TypedIn. The range, today's date and the held
 * date are fixed constants passed into the calls, so the expected dates do not depend on the day
 * the tests run.
 */
#include "app/dateentry/typed_date.h"

#include "app/dateentry/picker_format.h"
#include "app/dateentry/refusal_note.h"
#include "app/tests/display_format.h"
#include "planets/locale_settings.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace app {

namespace {

// The ends of the range count as dates in it: the era table reads both 1 January 1601 and 31
// December 9999, while 31.12.1600 is expected to be no date. The refusal note also prints both, so
// changing them changes its expected text.
const QDate First(1601, 1, 1);
const QDate Last(9999, 12, 31);

// The date the picker holds before typing starts. A single number replaces one field of it and the
// other two stay: 3 as the day gives 2011-08-03, 12 as the month 2011-12-08. August has 31 days,
// so 31 in the chosen day is still a date. Many expected texts and offsets below are spelled out
// from this date.
const QDate Held(2011, 8, 8);

// The window defaults to the one reaching both ways around today, so tables that leave it out read
// 68 as 2068. Tests about births must pass NotAfterThisYear themselves.
TypedDate::Limits Around(QDate today, ShortYear window = ShortYear::NearThisYear) {
    return {First, Last, today, window};
}

// An empty optional becomes "none", which the tables use for a text that gives no date. An
// optional holding an invalid QDate would give an empty string instead and so fail against "none",
// which keeps the two cases apart.
std::string Iso(std::optional<QDate> date) {
    return date ? date->toString(Qt::ISODate).toStdString() : "none";
}

// The locale date formats of each family; the pickers show them as the comments say (see
// pickerPieces).
const char* const German = "%d.%m.%Y";       // dd.MM.yyyy: de_DE, sk_SK, hr_HR
// The hyphen in %-d is glibc's flag for no padding, so the day and month are shown without a
// leading zero. Reading is no stricter for it: the tables expect both short and padded fields to
// be read with either kind of format.
const char* const Czech = "%-d.%-m.%Y";      // d.M.yyyy: cs_CZ, where people write 3. 5. 1980
const char* const American = "%m/%d/%Y";     // MM/dd/yyyy: en_US, C
const char* const Iso8601 = "%Y-%m-%d";      // yyyy-MM-dd: sv_SE, hu_HU, lt_LT
const char* const Korean = "%Y년 %m월 %d일"; // yyyy'년 'MM'월 'dd'일': ko_KR
const char* const Japanese = "%Y年%m月%d日"; // yyyy'年'MM'月'dd'日': ja_JP, zh_CN
const char* const Persian = "%Oy/%Om/%Od";   // yyyy/MM/dd: fa_IR, in Persian digits
const char* const Thai = "%d/%m/%Ey";        // dd/MM/yyyy: th_TH; Gregorian in the C locale

// Builds the rules from a format alone and gives them no month or weekday names. That is why
// "3.Mai.1980" is expected to be no date with the German format here, while the rules from TypedIn
// read "3. Mai 1980". A test that needs names has to use TypedIn.
TypedDate Typed(const char* dateFormat, QCalendar calendar = QCalendar()) {
    return TypedDate(pickerPieces(planets::DateSettingsFor(nullptr, dateFormat)), calendar);
}

// Today in the tables below; short years are read around it.
const QDate Today(2026, 12, 15);

// Each window holds exactly one hundred years, so a number from 0 to 99 has one full year in it.
// In 2026, NotAfterThisYear spans 1927 to 2026: 26 is 2026, but 27 falls back to 1927.
// NearThisYear spans 1976 to 2075, from 50 years back to 49 ahead: 76 is 1976 and 75 is 2075. The
// rows for 2000 check the same edges where the century changes, such as 99 giving 1999 and 49
// giving 2049.
TEST(FullYear, OneOfAHundredYearsAroundThisYear) {
    const struct {
        int Short;
        int ThisYear;
        ShortYear Window;
        int Full;
    } cases[] = {
        {68, 2026, ShortYear::NotAfterThisYear, 1968},
        {26, 2026, ShortYear::NotAfterThisYear, 2026},
        {27, 2026, ShortYear::NotAfterThisYear, 1927},
        {0, 2026, ShortYear::NotAfterThisYear, 2000},
        {99, 2000, ShortYear::NotAfterThisYear, 1999},
        {0, 2000, ShortYear::NotAfterThisYear, 2000},
        {1, 2000, ShortYear::NotAfterThisYear, 1901},
        {68, 2026, ShortYear::NearThisYear, 2068},
        {76, 2026, ShortYear::NearThisYear, 1976},
        {75, 2026, ShortYear::NearThisYear, 2075},
        {27, 2026, ShortYear::NearThisYear, 2027},
        {0, 2026, ShortYear::NearThisYear, 2000},
        {50, 2000, ShortYear::NearThisYear, 1950},
        {49, 2000, ShortYear::NearThisYear, 2049},
    };
    // The loop has no trace, so the message streamed after the check is what tells which row
    // failed.
    for (const auto& c : cases) {
        EXPECT_EQ(fullYear(c.Short, c.ThisYear, c.Window), c.Full)
            << c.Short << " in " << c.ThisYear
            << (c.Window == ShortYear::NearThisYear ? ", near" : ", not after");
    }
}

// What a text typed into a picker is, over the held 8 August 2011, while typing and once the
// user has left the picker. Field is the field the user chose for a single number, or -1.
TEST(TypedDate, ReadsTheTextAsTyped) {
    // The two expected results differ where the text is complete enough for a date but could still
    // grow. "030580" is none while typing, since two more digits would make it an eight-digit
    // date, and 1980-05-03 once the user leaves. With a full stop after it, nothing can be added
    // to the year, so it is read at once. A text that is wrong either way, such as 31.02.2011, is
    // none in both columns and never falls back to parts of the held date.
    const struct {
        const char* Name;
        const char* Format;
        // An index in the order of the format's fields, not a fixed number for day, month or year:
        // 2 is the year in the German format and the day in the ISO one. It matters for a lone
        // number; with three numbers in the text the rows expect the same date whichever field was
        // chosen.
        int Field;
        const char* Text;
        // Expected from read with the last member of the typing false.
        const char* WhileTyping;
        // Expected from read with the last member true, which is when a year of one or two digits
        // at the end of the text is accepted.
        const char* Leaving;
    } cases[] = {
        // Whole dates, wherever the cursor was.
        {"German with separators", German, -1, "3.5.1980", "1980-05-03", "1980-05-03"},
        {"German, full fields", German, -1, "03.05.1980", "1980-05-03", "1980-05-03"},
        {"German, month chosen, three numbers", German, 1, "3.5.1980", "1980-05-03", "1980-05-03"},
        {"German, year chosen, three numbers", German, 2, "3.5.1980", "1980-05-03", "1980-05-03"},
        {"German, eight digits", German, -1, "03051980", "1980-05-03", "1980-05-03"},
        {"German, eight digits into the year", German, 2, "03051980", "1980-05-03", "1980-05-03"},
        {"German, six digits", German, -1, "030580", "none", "1980-05-03"},
        {"German, six digits and a full stop", German, -1, "030580.", "1980-05-03", "1980-05-03"},
        {"any separator key", German, -1, "3/5-1980", "1980-05-03", "1980-05-03"},
        {"a separator at the end", German, -1, "3.5.1980.", "1980-05-03", "1980-05-03"},
        {"a run of separators", German, -1, "3 . 5 .. 1980", "1980-05-03", "1980-05-03"},
        {"Czech, as Czechs write it", Czech, -1, "3. 5. 1980", "1980-05-03", "1980-05-03"},
        {"Czech, spaces only", Czech, -1, "3 5 1980", "1980-05-03", "1980-05-03"},
        {"American", American, -1, "5/3/1980", "1980-05-03", "1980-05-03"},
        {"American, year chosen", American, 2, "05/03/1980", "1980-05-03", "1980-05-03"},
        {"American, eight digits", American, -1, "05031980", "1980-05-03", "1980-05-03"},
        {"ISO order", Iso8601, -1, "1980-05-03", "1980-05-03", "1980-05-03"},
        {"ISO order, day chosen", Iso8601, 2, "1980-5-3", "1980-05-03", "1980-05-03"},
        {"ISO order, eight digits", Iso8601, -1, "19800503", "1980-05-03", "1980-05-03"},
        {"ISO order, six digits", Iso8601, -1, "800503", "none", "1980-05-03"},
        {"Hungarian habit: full stops and spaces", Iso8601, -1, "1980. 05. 03.", "1980-05-03",
         "1980-05-03"},
        {"Korean, as the picker shows it", Korean, -1, "1980년 5월 3일", "1980-05-03",
         "1980-05-03"},
        {"Korean without spaces", Korean, -1, "1980년5월3일", "1980-05-03", "1980-05-03"},
        {"Korean with full stops", Korean, -1, "1980.5.3", "1980-05-03", "1980-05-03"},
        {"Japanese words", Japanese, -1, "1980年5月3日", "1980-05-03", "1980-05-03"},
        {"Persian digits", Persian, -1, "۱۹۸۰/۵/۳", "1980-05-03", "1980-05-03"},
        {"ASCII digits in a Persian picker", Persian, -1, "1980/5/3", "1980-05-03", "1980-05-03"},
        {"Thai, Gregorian year", Thai, -1, "29/2/1980", "1980-02-29", "1980-02-29"},
        // ISO 8601 in every locale: a first number of four digits is the year.
        {"ISO in a German picker", German, -1, "1980-05-03", "1980-05-03", "1980-05-03"},
        {"ISO, day past twelve", German, -1, "1980-05-23", "1980-05-23", "1980-05-23"},
        {"ISO, short month and day", German, -1, "1980-5-3", "1980-05-03", "1980-05-03"},
        {"ISO with full stops", German, -1, "1980.12.3", "1980-12-03", "1980-12-03"},
        {"ISO in an American picker", American, -1, "1980-05-03", "1980-05-03", "1980-05-03"},
        {"ISO in a Czech picker", Czech, -1, "1980-05-03", "1980-05-03", "1980-05-03"},
        {"ISO with the day chosen", German, 0, "1980-05-03", "1980-05-03", "1980-05-03"},
        {"ISO, 31 February", German, -1, "2011-02-31", "none", "none"},
        {"ISO, month and day swapped", German, -1, "1980-23-05", "none", "none"},
        {"a four-digit year last is no ISO date", American, -1, "05-03-1980", "1980-05-03",
         "1980-05-03"},
        {"four digits in the middle", German, -1, "3.1980.5", "none", "none"},
        // Tabs and line breaks separate, as between the cells or lines of a paste.
        {"tabs from a spreadsheet's cells", German, -1, "3\t5\t1980", "1980-05-03", "1980-05-03"},
        {"tabs in an American picker", American, -1, "5\t3\t1980", "1980-05-03", "1980-05-03"},
        {"line breaks", German, -1, "3\n5\n1980", "1980-05-03", "1980-05-03"},
        {"Windows line breaks", German, -1, "3\r\n5\r\n1980\r\n", "1980-05-03", "1980-05-03"},
        {"a line break after the date", German, -1, "3.5.1980\n", "1980-05-03", "1980-05-03"},
        {"a line break splits the day", German, -1, "1\n2.3.1980", "none", "none"},
        {"a tab splits the year", German, -1, "3.5.19\t80", "none", "none"},
        // Short years finish once something follows them, around today (15 December 2026).
        {"two-digit year, 20th century", German, -1, "3.5.80", "none", "1980-05-03"},
        {"two-digit year, 21st century", German, -1, "3.5.68", "none", "2068-05-03"},
        {"two-digit year and a separator", German, -1, "3.5.80.", "1980-05-03", "1980-05-03"},
        {"two-digit year first", Iso8601, -1, "80-5-3", "1980-05-03", "1980-05-03"},
        {"one-digit year", German, -1, "3.5.8", "none", "2008-05-03"},
        // One number in the chosen field.
        {"day chosen", German, 0, "3", "2011-08-03", "2011-08-03"},
        {"day chosen, two digits", German, 0, "25", "2011-08-25", "2011-08-25"},
        {"month chosen", German, 1, "12", "2011-12-08", "2011-12-08"},
        {"year chosen", German, 2, "1980", "1980-08-08", "1980-08-08"},
        {"two-digit year chosen", German, 2, "80", "none", "1980-08-08"},
        {"two-digit year chosen, ahead", German, 2, "68", "none", "2068-08-08"},
        {"three digits do not fit a year", German, 2, "198", "none", "none"},
        {"three digits do not fit a day", German, 0, "123", "none", "none"},
        {"31 in a chosen day of August", German, 0, "31", "2011-08-31", "2011-08-31"},
        {"one number with nothing chosen", German, -1, "3", "none", "none"},
        {"one number and a separator", German, 0, "3.", "none", "none"},
        // What is no date stays no date: never a mix with the held date.
        {"29 February 1900", German, -1, "29.02.1900", "none", "none"},
        {"a year before 1601", German, -1, "31.12.1600", "none", "none"},
        {"three-digit year", German, -1, "1.1.198", "none", "none"},
        {"31 February", German, -1, "31.02.2011", "none", "none"},
        {"two numbers", German, -1, "3.5", "none", "none"},
        {"two numbers, month chosen", German, 1, "3.5", "none", "none"},
        {"four numbers", German, -1, "3.5.1980.4", "none", "none"},
        {"a month of three digits", German, -1, "3.005.1980", "none", "none"},
        {"a five-digit year", German, -1, "3.5.19800", "none", "none"},
        {"seven digits", German, -1, "3051980", "none", "none"},
        {"a letter that is no separator", German, -1, "3.Mai.1980", "none", "none"},
        {"a word of another locale", German, -1, "1980年5月3日", "none", "none"},
        {"nothing", German, -1, "", "none", "none"},
        {"nothing in the chosen field", German, 0, "", "none", "none"},
        {"after the last date", German, -1, "1.1.10000", "none", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same const object does both reads, so the result has to follow from the arguments:
        // the flag that the user has left, not an earlier call, makes a short year count.
        const TypedDate typed = Typed(c.Format);
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(Iso(typed.read({text, c.Field, Held, false}, Around(Today))), c.WhileTyping);
        EXPECT_EQ(Iso(typed.read({text, c.Field, Held, true}, Around(Today))), c.Leaving);
    }
}

// A whole date with a time of day after it, as a spreadsheet's date-time cell or ISO 8601 writes
// it, is that date, in the pickers of the locales' own formats; a time that is none, or one after
// less than a whole date, is no date.
TEST(TypedDate, ReadsADateBeforeATimeOfDay) {
    // One expected date serves both reads, because a time after the date already finishes a short
    // year: "5/3/80, 2:30 pm" is 1980-05-03 even while typing. The time is checked though its
    // value is dropped. 24:00, 14:60 and an offset of +25:00 make the whole text no date, and so
    // do 13:30 PM and 0:30 AM, which a twelve-hour clock does not have.
    const struct {
        const char* Locale;
        const char* Text;
        const char* Date;
    } cases[] = {
        {"en_US.UTF-8", "05/03/1980 00:00:00", "1980-05-03"},
        {"en_US.UTF-8", "05/03/1980 2:30 PM", "1980-05-03"},
        {"en_US.UTF-8", "5/3/80, 2:30\u202fpm", "1980-05-03"},
        {"en_US.UTF-8", "05/03/1980 2:30 a.m.", "1980-05-03"},
        {"en_US.UTF-8", "1980-05-03T14:30", "1980-05-03"},
        {"en_US.UTF-8", "05/03/1980 13:30 PM", "none"},
        {"en_US.UTF-8", "05/03/1980 0:30 AM", "none"},
        {"de_DE.UTF-8", "03.05.1980 14:30:00", "1980-05-03"},
        {"de_DE.UTF-8", "03.05.1980 14:30", "1980-05-03"},
        {"de_DE.UTF-8", "1980-05-03 14:30:00+02:00", "1980-05-03"},
        {"de_DE.UTF-8", "1980-05-03T14:30:00.250Z", "1980-05-03"},
        {"de_DE.UTF-8", "1980-05-03T14:30:00-0500", "1980-05-03"},
        {"de_DE.UTF-8", "03.05.1980\t14:30\n", "1980-05-03"},
        {"de_DE.UTF-8", "03.05.1980 24:00", "none"},
        {"de_DE.UTF-8", "03.05.1980 14:60", "none"},
        {"de_DE.UTF-8", "03.05.1980 14:30:61", "none"},
        {"de_DE.UTF-8", "03.05.1980 14:30+25:00", "none"},
        {"de_DE.UTF-8", "03.05.1980 14:30 Uhr", "none"},
        {"de_DE.UTF-8", "03.05 14:30", "none"},
        {"de_DE.UTF-8", "31.02.1980 14:30", "none"},
        {"fr_FR.UTF-8", "03/05/1980 14:30:00", "1980-05-03"},
        {"ru_RU.UTF-8", "03.05.1980 14:30", "1980-05-03"},
        {"es_ES.UTF-8", "03/05/80 14:30", "1980-05-03"},
        {"nb_NO.UTF-8", "03.05.1980 14:30", "1980-05-03"},
        {"ja_JP.UTF-8", "1980年05月03日 14:30:00", "1980-05-03"},
        {"ja_JP.UTF-8", "1980/05/03 14:30", "1980-05-03"},
        {"ja_JP.UTF-8", "１９８０年５月３日 １４:３０", "1980-05-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + ": " + c.Text);
        // Needs the named locale on the machine that runs the tests.
        const auto queries = planets::GlibcLocaleQueries(c.Locale);
        // A missing locale ends the whole test here, before the null result is used, so the rows
        // after it are not run. The trace above names the locale.
        ASSERT_NE(queries, nullptr);
        // Takes the locale's own date format but passes no names or words. AM, PM and the T of ISO
        // 8601 are therefore read without them, and a word such as "Uhr" after the time is
        // expected to spoil the text.
        const TypedDate typed(pickerPieces(planets::ReadLocaleDateSettingsFrom(queries)));
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(Iso(typed.read({text, -1, Held, false}, Around(Today))), c.Date);
        EXPECT_EQ(Iso(typed.read({text, -1, Held, true}, Around(Today))), c.Date);
    }
    // The field the user chose does not take a single number before a time.
    EXPECT_EQ(Iso(Typed(German).read({QStringLiteral("3 14:30"), 0, Held, true}, Around(Today))),
              "none");
}

// The date rules of a locale as the picker has them: its format, names and words.
TypedDate TypedIn(const char* name) {
    // Both the date settings and the names are read from this one result, so the format and the
    // words belong to the same locale.
    const auto queries = planets::GlibcLocaleQueries(name);
    if (queries == nullptr) {
        // The ASSERT macros return without a value and cannot be used in a function that returns
        // one, so the failure is recorded here and empty rules are returned. The caller runs on,
        // and its own checks may then fail as well; this message is the one that names the cause.
        ADD_FAILURE() << "no locale " << name;
        return {};
    }
    // Cuts the encoding off the glibc name before Qt sees it: "de_DE.UTF-8" becomes "de_DE".
    const QLocale locale(QString::fromUtf8(name).section(u'.', 0, 0));
    return TypedDate(pickerPieces(planets::ReadLocaleDateSettingsFrom(queries)), QCalendar(),
                     dateWords(planets::ReadLocaleNamesFrom(queries), locale));
}

// A month's name in place of its number, in any of the locale's forms or in English, in any
// letter case, with the words the locale writes between fields; a weekday's name that must be the
// date's. 3 May 1980 was a Saturday, 4 March 1980 a Tuesday.
TEST(TypedDate, ReadsMonthAndWeekdayNames) {
    // English names are accepted in each locale, but not the other way round: "3. May 1980" is
    // read in German, "Mai 3, 1980" is not in English. A name fixes the month, so the numbers
    // around it may be in another order than the format's, as in "1980 Mai 3". One abbreviation
    // can mean two things: in Spanish "mar 4 de marzo de 1980" starts with a Tuesday, while in "4
    // de mar de 1980" the same letters are March. A second month or weekday, or an unknown word,
    // makes the text no date.
    const struct {
        const char* Locale;
        const char* Text;
        const char* Date;
    } cases[] = {
        {"de_DE.UTF-8", "3. Mai 1980", "1980-05-03"},
        {"de_DE.UTF-8", "3. Jan. 1980", "1980-01-03"},
        {"de_DE.UTF-8", "3. Januar 1980", "1980-01-03"},
        {"de_DE.UTF-8", "3. MÄRZ 1980", "1980-03-03"},
        {"de_DE.UTF-8", "3. mär 1980", "1980-03-03"},
        {"de_DE.UTF-8", "3. May 1980", "1980-05-03"},
        {"de_DE.UTF-8", "1980 Mai 3", "1980-05-03"},
        {"de_DE.UTF-8", "Samstag, 3. Mai 1980", "1980-05-03"},
        {"de_DE.UTF-8", "Sa 03.05.1980", "1980-05-03"},
        {"de_DE.UTF-8", "03.05.1980 Sa.", "1980-05-03"},
        {"de_DE.UTF-8", "Montag, 3. Mai 1980", "none"},
        {"de_DE.UTF-8", "Mo 03.05.1980", "none"},
        {"de_DE.UTF-8", "Samstag Sonntag 03.05.1980", "none"},
        {"de_DE.UTF-8", "3. Maix 1980", "none"},
        {"de_DE.UTF-8", "3. Mai Uhr 1980", "none"},
        {"de_DE.UTF-8", "3. Mai 5. 1980", "none"},
        {"de_DE.UTF-8", "3. Mai Juni 1980", "none"},
        {"de_DE.UTF-8", "31. Februar 1980", "none"},
        {"de_DE.UTF-8", "3. Mai", "none"},
        {"de_DE.UTF-8", "3. Mai 1980 14:30", "1980-05-03"},
        {"en_US.UTF-8", "May 3, 1980", "1980-05-03"},
        {"en_US.UTF-8", "3 May 1980", "1980-05-03"},
        {"en_US.UTF-8", "may 3 1980", "1980-05-03"},
        {"en_US.UTF-8", "Sep. 3, 1980", "1980-09-03"},
        {"en_US.UTF-8", "Saturday, May 3, 1980", "1980-05-03"},
        {"en_US.UTF-8", "Sat May 3 1980", "1980-05-03"},
        {"en_US.UTF-8", "Sunday, May 3, 1980", "none"},
        {"en_US.UTF-8", "Mai 3, 1980", "none"},
        {"en_US.UTF-8", "May the 3rd, 1980", "none"},
        {"fr_FR.UTF-8", "3 mai 1980", "1980-05-03"},
        {"fr_FR.UTF-8", "samedi 3 mai 1980", "1980-05-03"},
        {"fr_FR.UTF-8", "3 févr. 1980", "1980-02-03"},
        {"fr_FR.UTF-8", "3 FÉVRIER 1980", "1980-02-03"},
        {"fr_FR.UTF-8", "mar. 4 mars 1980", "1980-03-04"},
        {"fr_FR.UTF-8", "lundi 3 mai 1980", "none"},
        {"ru_RU.UTF-8", "3 мая 1980", "1980-05-03"},
        {"ru_RU.UTF-8", "3 мая 1980 г.", "1980-05-03"},
        {"ru_RU.UTF-8", "3 Май 1980", "1980-05-03"},
        {"ru_RU.UTF-8", "сб, 3 мая 1980 г.", "1980-05-03"},
        {"ru_RU.UTF-8", "3 мая 1980 года", "none"},
        {"ru_RU.UTF-8", "вс, 3 мая 1980 г.", "none"},
        {"es_ES.UTF-8", "3 de mayo de 1980", "1980-05-03"},
        {"es_ES.UTF-8", "3 mayo 1980", "1980-05-03"},
        {"es_ES.UTF-8", "sábado, 3 de mayo de 1980", "1980-05-03"},
        {"es_ES.UTF-8", "4 de mar de 1980", "1980-03-04"},
        {"es_ES.UTF-8", "mar 4 de marzo de 1980", "1980-03-04"},
        {"es_ES.UTF-8", "mar 4/3/1980", "1980-03-04"},
        {"es_ES.UTF-8", "3 del mayo 1980", "none"},
        {"es_ES.UTF-8", "lunes 3 de mayo de 1980", "none"},
        {"nb_NO.UTF-8", "03. mai 1980", "1980-05-03"},
        {"nb_NO.UTF-8", "3. jan. 1980", "1980-01-03"},
        {"nb_NO.UTF-8", "lørdag 3. mai 1980", "1980-05-03"},
        {"nb_NO.UTF-8", "søndag 3. mai 1980", "none"},
        {"ja_JP.UTF-8", "1980年5月3日", "1980-05-03"},
        {"ja_JP.UTF-8", "May 3, 1980", "1980-05-03"},
        {"ja_JP.UTF-8", "1980年5月3日 土曜日", "1980-05-03"},
        {"ja_JP.UTF-8", "1980年5月3日(土)", "1980-05-03"},
        {"ja_JP.UTF-8", "1980年5月3日(月曜日)", "none"},
        {"ja_JP.UTF-8", "1980年5月3日 午後", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + ": " + c.Text);
        const TypedDate typed = TypedIn(c.Locale);
        const QString text = QString::fromUtf8(c.Text);
        // Both reads share one expected date although they differ in the chosen field and in
        // whether the user has left. The rows that are dates have four-digit years, so nothing
        // waits for more typing, and a chosen month must not change how a whole date is read.
        EXPECT_EQ(Iso(typed.read({text, -1, Held, false}, Around(Today))), c.Date);
        EXPECT_EQ(Iso(typed.read({text, 1, Held, true}, Around(Today))), c.Date);
    }
    // A short year after a month's name finishes as any other: when something follows it.
    const TypedDate german = TypedIn("de_DE.UTF-8");
    EXPECT_EQ(Iso(german.read({QStringLiteral("3. Mai 80"), -1, Held, false}, Around(Today))),
              "none");
    EXPECT_EQ(Iso(german.read({QStringLiteral("3. Mai 80"), -1, Held, true}, Around(Today))),
              "1980-05-03");
}

// A text that is no date says why: a day its month lacks is not a text that cannot be read, and
// a real date outside the range or with another weekday names that date.
TEST(TypedDate, SaysWhyATextIsNoDate) {
    using R = TypedDate::Reading;
    // The reason depends on how far the text could be understood. Three numbers in their places
    // with an impossible day or month, such as 03.13.1980, are NoSuchDay, and a valid time after
    // them does not change that. A text with a leftover word or too few numbers is Unreadable,
    // even if part of it looks like a date.
    const struct {
        const char* Locale;
        const char* Text;
        R::Kind Why;
        // The date the reading carries, beside its reason. It is a real date for OutOfRange and
        // OtherWeekday, so that a message can name it, and "none" where the text gives no date at
        // all. Code that uses it must therefore look at the reason first: a valid date here does
        // not mean the text was accepted.
        const char* Date;
    } cases[] = {
        {"de_DE.UTF-8", "31.02.2011", R::NoSuchDay, "none"},
        {"de_DE.UTF-8", "29.02.2011", R::NoSuchDay, "none"},
        {"de_DE.UTF-8", "03.13.1980", R::NoSuchDay, "none"},
        {"de_DE.UTF-8", "31.02.2011 14:30", R::NoSuchDay, "none"},
        {"de_DE.UTF-8", "31. Februar 2011", R::NoSuchDay, "none"},
        {"de_DE.UTF-8", "3 Mai 80 abc", R::Unreadable, "none"},
        {"de_DE.UTF-8", "31.02", R::Unreadable, "none"},
        {"de_DE.UTF-8", "03.05.1980 14:30 Uhr", R::Unreadable, "none"},
        {"de_DE.UTF-8", "03.05.1500", R::OutOfRange, "1500-05-03"},
        {"de_DE.UTF-8", "Montag, 3. Mai 1980", R::OtherWeekday, "1980-05-03"},
        {"de_DE.UTF-8", "Samstag, 3. Mai 1980", R::Read, "1980-05-03"},
        {"en_US.UTF-8", "02/30/2011", R::NoSuchDay, "none"},
        {"en_US.UTF-8", "Monday, May 3, 1980", R::OtherWeekday, "1980-05-03"},
        {"ja_JP.UTF-8", "2011年2月30日", R::NoSuchDay, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + ": " + c.Text);
        // Calls reading, which gives the reason, where the other tables call read, which gives
        // just a date or nothing.
        const R read =
            TypedIn(c.Locale).reading({QString::fromUtf8(c.Text), -1, Held, true}, Around(Today));
        EXPECT_EQ(read.Result, c.Why);
        // An invalid date is turned into an empty optional first, because Iso would print a
        // wrapped invalid date as an empty string and not as "none".
        EXPECT_EQ(Iso(read.Date.isValid() ? std::optional(read.Date) : std::nullopt), c.Date);
    }
    // One number too big for its field is a day that does not exist, not an unreadable text.
    EXPECT_EQ(Typed(German).reading({QStringLiteral("45"), 0, Held, true}, Around(Today)).Result,
              R::NoSuchDay);
}

// The note says why a text is no date in words of its own for each reason, and shows the form
// that can be read, with the era's years where the locale counts in one.
TEST(RefusalNote, SaysWhyAndShowsTheForm) {
    using R = TypedDate::Reading;
    const TypedDate german = TypedIn("de_DE.UTF-8");
    const QLocale de(QStringLiteral("de_DE"));
    // The reason is handed in ready made instead of being worked out from the text, so these
    // checks cover the wording alone. A change in how texts are read does not touch them, but it
    // also means the text and reason in each call have to be kept matching by hand.
    const auto note = [&](const TypedDate& rules, const char* typed, R why, const QLocale& locale) {
        return refusalMessage(QString::fromUtf8(typed), why, Held, Around(Today), rules, locale);
    };
    // The full pattern of the note: the text as typed, the reason, the form to use and the date
    // that is kept. The form appears with the Unreadable reason; the notes for the other reasons
    // leave it out, since there the text had the right shape.
    EXPECT_EQ(note(german, "3 Mai 80 abc", {R::Unreadable, {}}, de),
              QStringLiteral("„3 Mai 80 abc“ ist kein Datum; bitte als TT.MM.JJJJ eingeben. "
                             "Es bleibt beim 08.08.2011."));
    EXPECT_EQ(note(german, "31.02.2011", {R::NoSuchDay, {}}, de),
              QStringLiteral("„31.02.2011“: diesen Tag gibt es nicht. Es bleibt beim 08.08.2011."));
    // Both ends of the range are written in the locale's form, like the kept date. They come from
    // the limits passed by Around.
    EXPECT_EQ(note(german, "03.05.1500", {R::OutOfRange, QDate(1500, 5, 3)}, de),
              QStringLiteral("„03.05.1500“ liegt nicht zwischen 01.01.1601 und 31.12.9999. "
                             "Es bleibt beim 08.08.2011."));
    // Names the weekday the date really has, Saturday for 3 May 1980, and not the Monday that was
    // typed. It needs the date carried by the reading.
    EXPECT_EQ(note(german, "Montag, 3. Mai 1980", {R::OtherWeekday, QDate(1980, 5, 3)}, de),
              QStringLiteral("„Montag, 3. Mai 1980“: dieser Tag ist ein Samstag. "
                             "Es bleibt beim 08.08.2011."));
    // A text of nothing but a space counts as no entry, so the note has its own sentence and
    // quotes nothing.
    EXPECT_EQ(note(german, " ", {R::Unreadable, {}}, de),
              QStringLiteral("Kein Datum eingegeben; es bleibt beim 08.08.2011."));
    // The sentences stay German while the form and the kept date follow the American order: TT and
    // JJJJ are the German letters for day and year, put into the order month, day, year.
    EXPECT_EQ(note(TypedIn("en_US.UTF-8"), "May 3rd", {R::Unreadable, {}},
                   QLocale(QStringLiteral("en_US"))),
              QStringLiteral("„May 3rd“ ist kein Datum; bitte als MM/TT/JJJJ eingeben. "
                             "Es bleibt beim 08/08/2011."));
    // For a locale that counts in an era the form gains an example, made from the held date's
    // year: 2011 + 543 = 2554. The kept date is shown with the same era year, so the note agrees
    // with what the picker displays.
    EXPECT_EQ(note(TypedIn("th_TH.UTF-8"), "3 พฤษภา", {R::Unreadable, {}},
                   QLocale(QStringLiteral("th_TH"))),
              QStringLiteral("„3 พฤษภา“ ist kein Datum; bitte als TT/MM/JJJJ (Jahre der "
                             "Zeitrechnung der Region: 2554 ist 2011) eingeben. Es bleibt beim "
                             "08/08/2554."));
}

// The form a text should take follows the fields' order and the format's own texts.
TEST(TypedDate, WritesTheFormOfItsDates) {
    const struct {
        const char* Format;
        const char* Form;
    } cases[] = {
        {German, "DD.MM.YYYY"},
        {American, "MM/DD/YYYY"},
        {Iso8601, "YYYY-MM-DD"},
        {Japanese, "YYYY年MM月DD日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        // The letters are passed as day, month, year whatever the format's order, and the format
        // puts them in place: the same three arguments give DD.MM.YYYY for German and YYYY-MM-DD
        // for ISO. Passing the letters in lets the refusal note use TT and JJJJ instead.
        EXPECT_EQ(Typed(c.Format).form(QStringLiteral("DD"), QStringLiteral("MM"),
                                       QStringLiteral("YYYY")),
                  QString::fromUtf8(c.Form));
    }
}

// A year of one or two digits in the birth picker is the latest that is not after this year, in
// the target picker the one within 50 years of it; however the date is typed.
TEST(TypedDate, ReadsShortYearsAroundToday) {
    const ShortYear Birth = ShortYear::NotAfterThisYear;
    const ShortYear Target = ShortYear::NearThisYear;
    // The same text can give dates a hundred years apart: 3.5.68 is 1968 for a birth and 2068 for
    // a target. The rows cover each way a short year can be typed, as the last of three numbers,
    // the first, the end of six digits or a lone number in the chosen year, since all of them must
    // use the same window.
    const struct {
        const char* Name;
        ShortYear Window;
        // Given per row to show that the window moves with the date passed in. On 1 June 2000 a
        // birth in 01 is 1901, as 2001 would be after that year; on 1 January 2100 the target
        // window is 2050 to 2149, so 68 is 2068.
        QDate Today;
        const char* Format;
        int Field;
        const char* Text;
        const char* Date;
    } cases[] = {
        {"a birth in '68", Birth, Today, German, -1, "3.5.68", "1968-05-03"},
        {"a birth this year", Birth, Today, German, -1, "3.5.26", "2026-05-03"},
        {"a birth in next year's digits", Birth, Today, German, -1, "3.5.27", "1927-05-03"},
        {"a birth in 2000", Birth, Today, German, -1, "1.1.00", "2000-01-01"},
        {"a birth in a one-digit year", Birth, Today, German, -1, "3.5.8", "2008-05-03"},
        {"a birth as six digits", Birth, Today, German, -1, "030568", "1968-05-03"},
        {"a birth in the chosen year", Birth, Today, German, 2, "68", "1968-08-08"},
        {"a birth in an American picker", Birth, Today, American, -1, "5/3/68", "1968-05-03"},
        {"a birth with the year first", Birth, Today, Iso8601, -1, "68-5-3", "1968-05-03"},
        {"a birth read on another day", Birth, QDate(2000, 6, 1), German, -1, "3.5.01",
         "1901-05-03"},
        {"a target in '68", Target, Today, German, -1, "3.5.68", "2068-05-03"},
        {"a target 50 years back", Target, Today, German, -1, "3.5.76", "1976-05-03"},
        {"a target 49 years ahead", Target, Today, German, -1, "3.5.75", "2075-05-03"},
        {"a target next year", Target, Today, German, -1, "3.5.27", "2027-05-03"},
        {"a target in the chosen year", Target, Today, German, 2, "80", "1980-08-08"},
        {"a target read on another day", Target, QDate(2100, 1, 1), German, -1, "3.5.68",
         "2068-05-03"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate typed = Typed(c.Format);
        // Reads as if the user has left the picker, because a short year at the end of a text
        // gives no date before that.
        EXPECT_EQ(Iso(typed.read({QString::fromUtf8(c.Text), c.Field, Held, true},
                                 Around(c.Today, c.Window))),
                  c.Date);
    }
}

// Where the locale writes the years of an era, a typed year is read in that era: Thai and Lao
// count the Buddhist era, 543 years ahead (2569 for 2026). A four-digit year from 2144, the era's
// year of 1601, is the era's; one below it cannot be and stays Gregorian. Short years are read
// around the era's year of today, 2569.
TEST(TypedDate, ReadsYearsOfTheLocalesEra) {
    const ShortYear Birth = ShortYear::NotAfterThisYear;
    const ShortYear Target = ShortYear::NearThisYear;
    const char* const thai = "th_TH.UTF-8";
    const char* const lao = "lo_LA.UTF-8";
    const char* const german = "de_DE.UTF-8";
    // Worked in the era: 2523 - 543 = 1980. For a birth the window ends at 2569, so 69 is 2569, or
    // 2026, and 70 is 2470, or 1927. For a target it runs from 2519 to 2618, so 19 is 1976 and 18
    // is 2075. Five digits are allowed because the last date, in 9999, is the era's 10542; 10543
    // is past the range. The German rows are the control: without an era 2523 stays 2523 and a
    // five-digit year is no date.
    const struct {
        const char* Name;
        const char* Locale;
        ShortYear Window;
        int Field;
        const char* Text;
        const char* WhileTyping;
        const char* Leaving;
    } cases[] = {
        {"Thai, as Thais write it", thai, Birth, -1, "3/5/2523", "1980-05-03", "1980-05-03"},
        {"Thai, full fields", thai, Birth, -1, "03/05/2523", "1980-05-03", "1980-05-03"},
        {"Thai, a Gregorian year", thai, Birth, -1, "3/5/1980", "1980-05-03", "1980-05-03"},
        {"the last year that stays Gregorian", thai, Target, -1, "3/5/2143", "2143-05-03",
         "2143-05-03"},
        {"the era's year of the first date", thai, Target, -1, "1/1/2144", "1601-01-01",
         "1601-01-01"},
        {"the era's year of the last date", thai, Target, -1, "31/12/10542", "9999-12-31",
         "9999-12-31"},
        {"after the last date", thai, Target, -1, "1/1/10543", "none", "none"},
        {"a birth in a two-digit year", thai, Birth, -1, "3/5/23", "none", "1980-05-03"},
        {"a birth in this year's digits", thai, Birth, -1, "3/5/69", "none", "2026-05-03"},
        {"a birth in next year's digits", thai, Birth, -1, "3/5/70", "none", "1927-05-03"},
        {"a two-digit year and a separator", thai, Birth, -1, "3/5/23/", "1980-05-03",
         "1980-05-03"},
        {"a target 50 years back", thai, Target, -1, "3/5/19", "none", "1976-05-03"},
        {"a target 49 years ahead", thai, Target, -1, "3/5/18", "none", "2075-05-03"},
        {"ISO order", thai, Birth, -1, "2523-05-03", "1980-05-03", "1980-05-03"},
        {"eight digits", thai, Birth, -1, "03052523", "1980-05-03", "1980-05-03"},
        {"the year chosen", thai, Birth, 2, "2523", "1980-08-08", "1980-08-08"},
        {"a two-digit year chosen", thai, Birth, 2, "23", "none", "1980-08-08"},
        {"a five-digit year chosen", thai, Target, 2, "10000", "9457-08-08", "9457-08-08"},
        {"Lao, as written there", lao, Birth, -1, "3/5/2523", "1980-05-03", "1980-05-03"},
        {"Lao, a Gregorian year", lao, Birth, -1, "3/5/1980", "1980-05-03", "1980-05-03"},
        {"Lao, a two-digit year", lao, Birth, -1, "3/5/23", "none", "1980-05-03"},
        {"German: 2523 is 2523", german, Target, -1, "3.5.2523", "2523-05-03", "2523-05-03"},
        {"German: a two-digit year", german, Birth, -1, "3.5.23", "none", "2023-05-03"},
        {"German: no five-digit year", german, Target, -1, "3.5.10000", "none", "none"},
    };
    // Reading a locale's names takes a while: each locale's rules are made once.
    std::map<std::string, TypedDate> rules;
    // A row with another locale needs that locale added here too, since the lookup below throws
    // for a key that is not in the map.
    for (const char* locale : {thai, lao, german}) {
        rules.emplace(locale, TypedIn(locale));
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Locale) + ", " + c.Name);
        const TypedDate& typed = rules.at(c.Locale);
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(Iso(typed.read({text, c.Field, Held, false}, Around(Today, c.Window))),
                  c.WhileTyping);
        EXPECT_EQ(Iso(typed.read({text, c.Field, Held, true}, Around(Today, c.Window))), c.Leaving);
    }
}

// The era's year is what the picker shows and steps, five digits from the era's year 10000.
TEST(TypedDate, ShowsYearsOfTheLocalesEra) {
    // The C locale writes ASCII digits and knows no era, so the years 543 ahead in the expected
    // texts come from the rules and not from the QLocale.
    const QLocale c = QLocale::c();
    const TypedDate thai = TypedIn("th_TH.UTF-8");
    EXPECT_EQ(thai.render(QDate(1980, 5, 3), c).toStdString(), "03/05/2523");
    EXPECT_EQ(thai.render(QDate(1601, 1, 1), c).toStdString(), "01/01/2144");
    EXPECT_EQ(thai.render(QDate(9999, 12, 31), c).toStdString(), "31/12/10542");
    EXPECT_EQ(thai.render(Held, c).toStdString(), "08/08/2554");
    // Steps the real date by one year, from 2011 to 2012, and the era's year follows as 2555.
    EXPECT_EQ(thai.render(thai.step(Held, 2, 1), c).toStdString(), "08/08/2555");
    EXPECT_EQ(thai.fieldSpanned(Held, c, 6, 4), 2);
    // The last year has five digits, so the selection that covers the field is one longer than for
    // the held date. A fixed length of four would miss it.
    EXPECT_EQ(thai.fieldSpanned(QDate(9999, 12, 31), c, 6, 5), 2);
    // A number typed into the chosen year replaces the era's year in the shown text and is not
    // converted while typing. It starts at 6, after "08/08/".
    const TypedDate::Shown shown = thai.show({QStringLiteral("25"), 2, Held, false}, c);
    EXPECT_EQ(shown.Text.toStdString(), "08/08/25");
    EXPECT_EQ(shown.Start, 6);
    EXPECT_EQ(thai.show({QStringLiteral("3"), 0, Held, false}, c).Text.toStdString(), "3/08/2554");
}

TEST(TypedDate, ReadsInTheEditsCalendar) {
    // The calendar applies to the numbers in the text; the held date, the limits and the result
    // are QDates, which Iso prints as Gregorian. Short years need today's year in that calendar as
    // well: with 1405 the birth window is 1306 to 1405, so 59 is 1359. Taking 2026 as this year
    // would give a wrong century.
    const TypedDate typed = Typed("%Y/%m/%d", QCalendar(QCalendar::System::Jalali));
    // 13 Ordibehesht 1359.
    EXPECT_EQ(Iso(typed.read({QStringLiteral("1359/2/13"), -1, Held, false}, Around(Today))),
              "1980-05-03");
    // Short years are read around this year of the same calendar: 1405.
    EXPECT_EQ(Iso(typed.read({QStringLiteral("59/2/13"), -1, Held, true},
                             Around(Today, ShortYear::NotAfterThisYear))),
              "1980-05-03");
}

// A number that fits the chosen field is put into the held date's text in place of that field,
// without padding: 3 as the month shows 08.3.2011. Once it is too long or has a separator after
// it, it stops being a field's number and is shown alone, so the user sees that the rest of the
// held date no longer counts. Digits stay as typed even where the locale writes others around
// them.
TEST(TypedDate, ShowsExactlyWhatIsTyped) {
    const struct {
        const char* Name;
        const char* Format;
        int Field;
        const char* Text;
        const char* Shown;
        // Where the typed text begins in the shown one, counted in QString characters. For Persian
        // the year, two slashes and the month take 4 + 1 + 2 + 1 = 8; for Korean the year, its
        // word and a space take 6. A text shown alone begins at 0.
        int Start;
    } cases[] = {
        {"a whole date", German, -1, "3.5.80", "3.5.80", 0},
        {"a number in the chosen month", German, 1, "3", "08.3.2011", 3},
        {"a number in the chosen year", German, 2, "19", "08.08.19", 6},
        {"an emptied field", German, 0, "", ".08.2011", 0},
        {"a number too long for the field is shown alone", German, 1, "030", "030", 0},
        {"a separator ends the field's number", German, 1, "3.", "3.", 0},
        {"Persian digits typed in ASCII stay ASCII", Persian, 2, "3", "۲۰۱۱/۰۸/3", 8},
        {"Korean", Korean, 1, "5", "2011년 5월 08일", 6},
    };
    const QLocale persian(QLocale::Persian, QLocale::Iran);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate typed = Typed(c.Format);
        // Compares pointers, not the characters, which works because the rows use the constant
        // itself; the same format written out in a row would not match. The conditional yields a
        // QLocale by value, and binding it to the const reference keeps it alive for the loop
        // body.
        const QLocale& locale = c.Format == Persian ? persian : QLocale::c();
        const TypedDate::Shown shown =
            typed.show({QString::fromUtf8(c.Text), c.Field, Held, false}, locale);
        EXPECT_EQ(shown.Text.toStdString(), c.Shown);
        EXPECT_EQ(shown.Start, c.Start);
    }
}

// What the first edit of the shown 08.08.2011 typed, by what the user had chosen in it: Field is
// the chosen field (-1 none), Start and Length the selection the edit went to (Length 0: the
// cursor). Typed and Field are the typing that follows, Shown what the picker shows of it.
TEST(TypedDate, BeginsWithWhatTheFirstEditWrote) {
    // What was written is found by comparing the edited text with the shown date around the
    // selection. A number typed at a cursor replaces the whole field: 3 typed before the month
    // gives "08.308.2011", and the picker then shows 08.3.2011. A deletion at a cursor keeps the
    // field's other digits, so Delete in 2011 leaves 211. If a number goes in with no field
    // chosen, the rest of the held date is dropped; "038.2011" comes from replacing "8.0" and
    // leaves just 3.
    const struct {
        const char* Name;
        const char* Format;
        TypedDate::Choice Choice;
        const char* Edited;
        const char* Typed;
        int Field;
        const char* Shown;
    } cases[] = {
        {"a number over the selected day", German, {0, 0, 2}, "3.08.2011", "3", 0, "3.08.2011"},
        {"a number at the cursor placed before the month",
         German,
         {1, 3, 0},
         "08.308.2011",
         "3",
         1,
         "08.3.2011"},
        {"a number at the cursor placed in the month",
         German,
         {1, 4, 0},
         "08.038.2011",
         "3",
         1,
         "08.3.2011"},
        {"a whole date pasted over the selected day",
         German,
         {0, 0, 2},
         "3.5.1980.08.2011",
         "3.5.1980",
         -1,
         "3.5.1980"},
        {"a number at the end, nothing chosen", German, {-1, 10, 0}, "08.08.20113", "3", -1, "3"},
        {"a number over a selection that is no field",
         German,
         {-1, 1, 3},
         "038.2011",
         "3",
         -1,
         "3"},
        {"a number over the whole text", German, {-1, 0, 10}, "3", "3", -1, "3"},
        {"Backspace over the selected day", German, {0, 0, 2}, ".08.2011", "", 0, ".08.2011"},
        {"Delete in the year the cursor was placed in",
         German,
         {2, 7, 0},
         "08.08.211",
         "211",
         2,
         "08.08.211"},
        {"Backspace at the end, nothing chosen",
         German,
         {-1, 10, 0},
         "08.08.201",
         "08.08.201",
         -1,
         "08.08.201"},
        {"Korean, a number over the selected month",
         Korean,
         {1, 6, 2},
         "2011년 5월 08일",
         "5",
         1,
         "2011년 5월 08일"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate typed = Typed(c.Format);
        // The edited text is what the edit control holds right after the first change, still mixed
        // with the held date. The typing that begin returns is what the picker goes on with, and
        // show turns it back into text, which can differ from the edited one.
        const TypedDate::Edit edit =
            typed.begin(Held, c.Choice, QString::fromUtf8(c.Edited), QLocale::c());
        EXPECT_EQ(edit.Typed.Text.toStdString(), c.Typed);
        EXPECT_EQ(edit.Typed.Field, c.Field);
        // The held date must pass through unchanged, since later reads and the shown text fill the
        // other fields from it.
        EXPECT_EQ(Iso(edit.Typed.Held), "2011-08-08");
        EXPECT_EQ(typed.show(edit.Typed, QLocale::c()).Text.toStdString(), c.Shown);
    }
}

// How typing goes on over the held 8 August 2011, from a number in a chosen field (Field) or a
// text of its own (-1); At is where the typing's text begins in the edited text.
TEST(TypedDate, FollowsTheTyping) {
    // Typing stays in its field as long as the held date's text around it is untouched and the
    // number still fits: 3 becomes 31 because ".08.2011" still follows. A third digit in the month
    // or a separator makes it a text of its own. An edit elsewhere, such as deleting the last
    // digit of the year, turns the whole edited text into the typing. From there it does not go
    // back to a field, even if one number is left.
    const struct {
        const char* Name;
        const char* Text;
        int Field;
        const char* Edited;
        const char* Typed;
        int TypedField;
        // Counted in the edited text, not in the one shown afterwards. The two can differ: "305"
        // stands at 3 in "08.305.2011" but is then shown alone, from 0.
        int At;
        const char* Shown;
    } cases[] = {
        {"a second digit in the day", "3", 0, "31.08.2011", "31", 0, 0, "31.08.2011"},
        {"a separator after the day's number", "3", 0, "3..08.2011", "3.", -1, 0, "3."},
        {"a third digit in the month", "30", 1, "08.305.2011", "305", -1, 3, "305"},
        {"four digits in the year", "198", 2, "08.08.1980", "1980", 2, 6, "08.08.1980"},
        {"the text around the field edited", "3", 1, "08.3.201", "08.3.201", -1, 0, "08.3.201"},
        {"a text of its own goes on", "3.5", -1, "3.5.1980", "3.5.1980", -1, 0, "3.5.1980"},
        {"a text of its own stays one", "3.", -1, "3", "3", -1, 0, "3"},
    };
    const TypedDate typed = Typed(German);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TypedDate::Edit edit = typed.follow({QString::fromUtf8(c.Text), c.Field, Held},
                                                  QString::fromUtf8(c.Edited), QLocale::c());
        EXPECT_EQ(edit.Typed.Text.toStdString(), c.Typed);
        EXPECT_EQ(edit.Typed.Field, c.TypedField);
        EXPECT_EQ(edit.At, c.At);
        EXPECT_EQ(typed.show(edit.Typed, QLocale::c()).Text.toStdString(), c.Shown);
    }
}

// The rows fit counting the numbers begun before the cursor, with the result kept between 0 and 2.
// In "3.5.1980" the cursor at 2 is past the first full stop but has just one number before it, so
// it is still field 0; at 3 the 5 has begun and it is field 1. A fourth number does not lead past
// the last field, and an empty text gives the first.
TEST(TypedDate, FieldUnderTheCursorInATypedText) {
    const TypedDate typed = Typed(German);
    const struct {
        const char* Text;
        int Cursor;
        int Field;
    } cases[] = {
        {"3.5.1980", 0, 0}, {"3.5.1980", 1, 0},    {"3.5.1980", 2, 0}, {"3.5.1980", 3, 1},
        {"3.5.1980", 8, 2}, {"3.5.1980.4", 10, 2}, {"", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typed.fieldAt(QString::fromUtf8(c.Text), c.Cursor), c.Field)
            << c.Text << " at " << c.Cursor;
    }
}

// The spans cover the digits and leave out the words between them. The Korean year takes 0 to 3,
// its word and a space 4 and 5, so the month starts at 6 and the day at 10. The check of the count
// must stop the test, as the lines after it index the vector.
TEST(TypedDate, FieldSpansOfTheShownDate) {
    const TypedDate typed = Typed(Korean);
    const std::vector<TypedDate::Span> spans = typed.fieldSpans(Held, QLocale::c());
    // "2011년 08월 08일"
    ASSERT_EQ(spans.size(), 3u);
    EXPECT_EQ(spans[0].Start, 0);
    EXPECT_EQ(spans[0].Length, 4);
    EXPECT_EQ(spans[1].Start, 6);
    EXPECT_EQ(spans[1].Length, 2);
    EXPECT_EQ(spans[2].Start, 10);
    EXPECT_EQ(spans[2].Length, 2);
}

// What QDateTimeEdit shows under the picker's display format is what the pieces render, so
// that typing can edit the shown text.
TEST(TypedDate, RendersWhatTheDisplayFormatShows) {
    const QDate date(1980, 5, 3);
    // The formats written out here cover what the locale formats do not: weekday and month names,
    // a two-digit year, plain letters and an apostrophe. The last is the hard one, because an
    // apostrophe opens quoted text in a Qt format and has to be doubled there to be shown.
    for (const char* format : {German, Czech, Korean, Japanese, Persian, Thai, "%A %-d. %B %Y",
                               "Tag %-d.%-m.%y", "%d's %m %Y"}) {
        SCOPED_TRACE(format);
        // The same pieces feed both sides of the comparison, once through TypedDate and once
        // through the display format made from them.
        const std::vector<FormatPiece> pieces =
            pickerPieces(planets::DateSettingsFor(nullptr, format));
        const TypedDate typed(pieces);
        const QString displayFormat = displayFormatOf(pieces);
        // German brings its own month and weekday names and Persian its own digits, so a rendering
        // that was right just for the C locale would fail here.
        for (const QLocale& locale :
             {QLocale::c(), QLocale(QLocale::German), QLocale(QLocale::Persian, QLocale::Iran)}) {
            // Qt's own output is the expected value. If the two differed, an edit of the shown
            // text could not be matched against the rendered date, and the offsets of the fields
            // would be off.
            EXPECT_EQ(typed.render(date, locale), locale.toString(date, displayFormat));
        }
    }
}

// All three kinds of field must be there; having three fields is not enough, as the last case with
// two days and no month shows. Text pieces do not count either way.
TEST(TypedDate, UsableOnlyWithDayMonthAndYear) {
    const FormatPiece day{FormatPiece::Day, QStringLiteral("dd")};
    const FormatPiece month{FormatPiece::Month, QStringLiteral("MM")};
    const FormatPiece year{FormatPiece::Year, QStringLiteral("yyyy")};
    const FormatPiece dot{FormatPiece::Text, QStringLiteral(".")};
    EXPECT_TRUE(TypedDate({day, dot, month, dot, year}).usable());
    EXPECT_FALSE(TypedDate({month, dot, year}).usable());
    EXPECT_FALSE(TypedDate({day, dot, month, dot}).usable());
    EXPECT_FALSE(TypedDate({day, dot, day, dot, year}).usable());
}

// Where a field stands in the shown date, found by an offset in it or by a selection, and how
// each field steps, as the picker's clicks, selections and Up and Down use them.
TEST(TypedDate, FieldsInTheShownDate) {
    const QLocale c = QLocale::c();
    // An offset at the end of a field still belongs to it: in 08.08.2011, 2 is the day and 5 the
    // month. One in the text between fields can go to the field after it, as 5 does in the Korean
    // date, where the month starts at 6. An offset beyond the text gives the last field.
    const struct {
        const char* Name;
        const char* Format;
        int Offset;
        // A position in the format, so the American row expects 1 for the day, which stands second
        // there.
        int Field;
    } offsets[] = {
        {"German, before the day", German, 0, 0},
        {"German, after the day", German, 2, 0},
        {"German, month", German, 3, 1},
        {"German, after the month", German, 5, 1},
        {"German, year", German, 8, 2},
        {"German, after the text", German, 30, 2},
        {"Korean, after the year's word", Korean, 5, 1},
        {"American, day second", American, 4, 1},
    };
    for (const auto& o : offsets) {
        SCOPED_TRACE(o.Name);
        EXPECT_EQ(Typed(o.Format).fieldAtOffset(Held, c, o.Offset), o.Field);
    }
    const TypedDate german = Typed(German);
    // A selection counts as a field when it covers it exactly. The whole date, or a stretch from
    // inside the day to the full stop after it, gives -1, the same value that means no field
    // chosen elsewhere in these tests.
    EXPECT_EQ(german.fieldSpanned(Held, c, 0, 2), 0);
    EXPECT_EQ(german.fieldSpanned(Held, c, 3, 2), 1);
    EXPECT_EQ(german.fieldSpanned(Held, c, 6, 4), 2);
    EXPECT_EQ(german.fieldSpanned(Held, c, 0, 10), -1) << "the whole date";
    EXPECT_EQ(german.fieldSpanned(Held, c, 1, 2), -1) << "across the day's end";

    // A step moves the whole date and carries into the larger fields instead of wrapping within
    // one. Eight days down from 8 August is 31 July, and ten months down from August 2011 is
    // October 2010. Negative steps go down.
    const struct {
        const char* Name;
        int Field;
        int Steps;
        const char* Stepped;
    } steps[] = {
        {"a day up", 0, 1, "2011-08-09"},   {"a day down across a month", 0, -8, "2011-07-31"},
        {"a month up", 1, 1, "2011-09-08"}, {"ten months down", 1, -10, "2010-10-08"},
        {"a year up", 2, 1, "2012-08-08"},  {"ten years down", 2, -10, "2001-08-08"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Name);
        EXPECT_EQ(Iso(german.step(Held, step.Field, step.Steps)), step.Stepped);
    }
    // The month's last day where the day does not exist in the month stepped to.
    EXPECT_EQ(Iso(german.step(QDate(2011, 1, 31), 1, 1)), "2011-02-28");
}

} // namespace

} // namespace app
