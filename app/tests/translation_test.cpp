#include "app/chartview/chart_view.h"
#include "app/chartview/result_notice.h"
#include "app/common/embedded_image.h"
#include "app/dateentry/date_picker.h"
#include "app/shell/main_window.h"
#include "app/shell/ui_language.h"
#include "app/tests/context_menu.h"
#include "app/tests/german_dates.h"
#include "assets/resource_paths.h"
#include "chart/chart.h"
#include "chart/chart_words.h"
#include "chart/tests/window_chart.h"
#include "planets/age_arithmetic.h"
#include "planets/calendar.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace app {
namespace {

// The program's and Qt's translations into one language, installed for one test.
class LanguageTest {
protected:
    void Install(const QString& language) {
        translations_ = installTranslations(QLocale(language));
    }

private:
    std::vector<std::unique_ptr<QTranslator>> translations_;
};

// ---------------------------------------------------------------------------------------------
// Which language the user gets.

// The languages the build embeds, German first, as CMake lists them.
QStringList ProgramLanguages() {
    return QString::fromLatin1(UMLAUFUHR_LANGUAGES).split(QLatin1Char(','));
}

struct ChoiceCase {
    const char* Name;
    const char* Locale;
    const char* Earth;    // the program's word for Earth
    const char* QtCancel; // Qt's own text on a Cancel button
    // The program's word for Venus, where it tells apart two variants of a language.
    const char* Venus = nullptr;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
    *os << c.Name;
}

class LanguageChoice : public LanguageTest, public ::testing::TestWithParam<ChoiceCase> {};

// The program's words and Qt's own come in the same language.
TEST_P(LanguageChoice, ProgramAndQtSpeakTheLanguageFound) {
    Install(QString::fromUtf8(GetParam().Locale));
    EXPECT_EQ(QCoreApplication::translate("Chart", "Erde"), QString::fromUtf8(GetParam().Earth));
    if (GetParam().Venus != nullptr) {
        EXPECT_EQ(QCoreApplication::translate("Chart", "Venus"),
                  QString::fromUtf8(GetParam().Venus));
    }
    const QMessageBox box(QMessageBox::NoIcon, QString(), QString(), QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
              QString::fromUtf8(GetParam().QtCancel));
}

INSTANTIATE_TEST_SUITE_P(
    Translations, LanguageChoice,
    ::testing::Values(
        ChoiceCase{"German desktop", "de_DE", "Erde", "Abbrechen"},
        ChoiceCase{"Austrian German", "de_AT", "Erde", "Abbrechen"},
        ChoiceCase{"US English", "en_US", "Earth", "Cancel"},
        ChoiceCase{"Lyon", "fr_FR", "Terre", "Annuler"},
        ChoiceCase{"Quebec French, matched by language", "fr_CA", "Terre", "Annuler"},
        ChoiceCase{"Brazil", "pt_BR", "Terra", "Cancelar", "Vênus"},
        ChoiceCase{"Portugal, with Qt's Brazilian texts", "pt_PT", "Terra", "Cancelar", "Vénus"},
        ChoiceCase{"Portuguese without a country: Brazilian", "pt", "Terra", "Cancelar", "Vênus"},
        ChoiceCase{"Angola: only the bare language matches, Brazilian", "pt_AO", "Terra",
                   "Cancelar", "Vênus"},
        ChoiceCase{"Krakow", "pl_PL", "Ziemia", "Anuluj"},
        ChoiceCase{"Osaka", "ja_JP", "地球", "キャンセル"},
        ChoiceCase{"mainland China", "zh_CN", "地球", "取消"},
        ChoiceCase{"Singapore Chinese writes the simplified script", "zh_SG", "地球", "取消"},
        ChoiceCase{"Taiwan: the traditional script is not ours, English", "zh_TW", "Earth",
                   "Cancel"},
        ChoiceCase{"Swedish is not ours: English", "sv_SE", "Earth", "Cancel"},
        ChoiceCase{"Korean is not ours: English", "ko_KR", "Earth", "Cancel"},
        ChoiceCase{"the C locale asks for no language: German", "C", "Erde", "Abbrechen"},
        ChoiceCase{"Moscow", "ru_RU", "Земля", "Отмена"}));

// ---------------------------------------------------------------------------------------------
// The chart's words in each language, for 3 May 1980 to 1 June 2024.

struct WordsCase {
    const char* Language;
    std::array<const char*, 8> Names;
    std::array<const char*, 8> Years;
    std::array<const char*, 8> Days;
    const char* Anniversary;
};

void PrintTo(const WordsCase& c, std::ostream* os) {
    *os << c.Language;
}

// clang-format off
const WordsCase WordsCases[] = {
        {"de",
         {"Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"},
         {"183,02 Merkurjahre", "71,65 Venusjahre", "44,08 Erdjahre", "23,44 Marsjahre", "3,72 Jupiterjahre", "1,5 Saturnjahre", "0,52 Uranusjahre", "0,27 Neptunjahre"},
         {"274,53 Merkurtage", "66,25 Venustage", "16100 Erdtage", "15692,67 Marstage", "38932,15 Jupitertage", "36260,44 Saturntage", "22413,1 Uranustage", "23985,1 Neptuntage"},
         "Jahrestag am "},
        {"en",
         {"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"},
         {"183.02 Mercury years", "71.65 Venus years", "44.08 Earth years", "23.44 Mars years", "3.72 Jupiter years", "1.5 Saturn years", "0.52 Uranus years", "0.27 Neptune years"},
         {"274.53 Mercury days", "66.25 Venus days", "16100 Earth days", "15692.67 Mars days", "38932.15 Jupiter days", "36260.44 Saturn days", "22413.1 Uranus days", "23985.1 Neptune days"},
         "Next birthday "},
        {"fr",
         {"Mercure", "Vénus", "Terre", "Mars", "Jupiter", "Saturne", "Uranus", "Neptune"},
         {"183,02 ans", "71,65 ans", "44,08 ans", "23,44 ans", "3,72 ans", "1,5 ans", "0,52 ans", "0,27 ans"},
         {"274,53 jours", "66,25 jours", "16100 jours", "15692,67 jours", "38932,15 jours", "36260,44 jours", "22413,1 jours", "23985,1 jours"},
         "Anniversaire le "},
        {"es",
         {"Mercurio", "Venus", "Tierra", "Marte", "Júpiter", "Saturno", "Urano", "Neptuno"},
         {"183,02 años", "71,65 años", "44,08 años", "23,44 años", "3,72 años", "1,5 años", "0,52 años", "0,27 años"},
         {"274,53 días", "66,25 días", "16100 días", "15692,67 días", "38932,15 días", "36260,44 días", "22413,1 días", "23985,1 días"},
         "Próximo cumpleaños "},
        {"it",
         {"Mercurio", "Venere", "Terra", "Marte", "Giove", "Saturno", "Urano", "Nettuno"},
         {"183,02 anni", "71,65 anni", "44,08 anni", "23,44 anni", "3,72 anni", "1,5 anni", "0,52 anni", "0,27 anni"},
         {"274,53 giorni", "66,25 giorni", "16100 giorni", "15692,67 giorni", "38932,15 giorni", "36260,44 giorni", "22413,1 giorni", "23985,1 giorni"},
         "Prossimo compleanno "},
        {"pt_BR",
         {"Mercúrio", "Vênus", "Terra", "Marte", "Júpiter", "Saturno", "Urano", "Netuno"},
         {"183,02 anos", "71,65 anos", "44,08 anos", "23,44 anos", "3,72 anos", "1,5 anos", "0,52 anos", "0,27 anos"},
         {"274,53 dias", "66,25 dias", "16100 dias", "15692,67 dias", "38932,15 dias", "36260,44 dias", "22413,1 dias", "23985,1 dias"},
         "Próximo aniversário "},
        {"pt_PT",
         {"Mercúrio", "Vénus", "Terra", "Marte", "Júpiter", "Saturno", "Urano", "Neptuno"},
         {"183,02 anos", "71,65 anos", "44,08 anos", "23,44 anos", "3,72 anos", "1,5 anos", "0,52 anos", "0,27 anos"},
         {"274,53 dias", "66,25 dias", "16100 dias", "15692,67 dias", "38932,15 dias", "36260,44 dias", "22413,1 dias", "23985,1 dias"},
         "Próximo aniversário "},
        {"nl",
         {"Mercurius", "Venus", "Aarde", "Mars", "Jupiter", "Saturnus", "Uranus", "Neptunus"},
         {"183,02 jaar", "71,65 jaar", "44,08 jaar", "23,44 jaar", "3,72 jaar", "1,5 jaar", "0,52 jaar", "0,27 jaar"},
         {"274,53 dagen", "66,25 dagen", "16100 dagen", "15692,67 dagen", "38932,15 dagen", "36260,44 dagen", "22413,1 dagen", "23985,1 dagen"},
         "Verjaardag op "},
        {"pl",
         {"Merkury", "Wenus", "Ziemia", "Mars", "Jowisz", "Saturn", "Uran", "Neptun"},
         {"183,02 roku", "71,65 roku", "44,08 roku", "23,44 roku", "3,72 roku", "1,5 roku", "0,52 roku", "0,27 roku"},
         {"274,53 dnia", "66,25 dnia", "16100 dni", "15692,67 dnia", "38932,15 dnia", "36260,44 dnia", "22413,1 dnia", "23985,1 dnia"},
         "Następne urodziny "},
        {"ru",
         {"Меркурий", "Венера", "Земля", "Марс", "Юпитер", "Сатурн", "Уран", "Нептун"},
         {"183,02 года", "71,65 года", "44,08 года", "23,44 года", "3,72 года", "1,5 года", "0,52 года", "0,27 года"},
         {"274,53 суток", "66,25 суток", "16100 суток", "15692,67 суток", "38932,15 суток", "36260,44 суток", "22413,1 суток", "23985,1 суток"},
         "День рождения "},
        {"ja",
         {"水星", "金星", "地球", "火星", "木星", "土星", "天王星", "海王星"},
         {"183.02水星年", "71.65金星年", "44.08地球年", "23.44火星年", "3.72木星年", "1.5土星年", "0.52天王星年", "0.27海王星年"},
         {"274.53水星日", "66.25金星日", "16100地球日", "15692.67火星日", "38932.15木星日", "36260.44土星日", "22413.1天王星日", "23985.1海王星日"},
         "次の誕生日 "},
        {"zh_CN",
         {"水星", "金星", "地球", "火星", "木星", "土星", "天王星", "海王星"},
         {"183.02 水星年", "71.65 金星年", "44.08 地球年", "23.44 火星年", "3.72 木星年", "1.5 土星年", "0.52 天王星年", "0.27 海王星年"},
         {"274.53 水星日", "66.25 金星日", "16100 地球日", "15692.67 火星日", "38932.15 木星日", "36260.44 土星日", "22413.1 天王星日", "23985.1 海王星日"},
         "下一个生日 "},
};
// clang-format on

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The languages of a table's rows, in their order.
template <typename Case, std::size_t N> QStringList LanguagesOf(const Case (&cases)[N]) {
    QStringList languages;
    for (const Case& c : cases) {
        languages << QString::fromUtf8(c.Language);
    }
    return languages;
}

chart::ChartText ComposedText(const planets::LocaleDateSettings& dates,
                              double birth = planets::MakeDate(1980, 5, 3),
                              double target = planets::MakeDate(2024, 6, 1)) {
    const QImage sheet = readEmbeddedImage(assets::PlanetSheetPath, "bmp");
    chart::ChartText text;
    chart::ChartInputs in(birth, target, QSize(956, 595), sheet, dates);
    in.Text = &text;
    (void)chart_test::ChartImage(in);
    return text;
}

class ChartWords : public LanguageTest, public ::testing::TestWithParam<WordsCase> {};

TEST_P(ChartWords, EveryTextOfTheChart) {
    const WordsCase& c = GetParam();
    const planets::LocaleDateSettings dates = GermanDates();
    // The dates follow LC_TIME, not the language: the same in every language.
    const chart::ChartText german = ComposedText(dates);
    Install(QString::fromUtf8(c.Language));
    const chart::ChartText text = ComposedText(dates);
    for (std::size_t i = 0; i < text.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(text[i].Name, Text(c.Names[i]));
        EXPECT_EQ(text[i].Lines[0], Text(c.Years[i]));
        EXPECT_EQ(text[i].Lines[1], Text(c.Days[i]));
        EXPECT_EQ(text[i].Lines[2], Text(c.Anniversary));
        EXPECT_EQ(text[i].Lines[3], german[i].Lines[3]);
    }
}

// The separator the translators chose is the one Qt's locale data gives the language.
TEST_P(ChartWords, DecimalSeparatorOfTheLanguage) {
    const QString language = QString::fromUtf8(GetParam().Language);
    Install(language);
    EXPECT_EQ(QString(QLatin1Char(chart::DecimalSeparator())), QLocale(language).decimalPoint());
}

INSTANTIATE_TEST_SUITE_P(Translations, ChartWords, ::testing::ValuesIn(WordsCases),
                         [](const auto& info) { return std::string(info.param.Language); });

// Every language of the program has its row above.
TEST(ChartWordsTable, CoversEveryLanguage) {
    EXPECT_EQ(LanguagesOf(WordsCases), ProgramLanguages());
}

// The chart builds its German keys from the planet table; every one of them must be among the
// texts lupdate finds, or a planet's words would stay German in every language.
TEST(ChartWordsTable, EveryKeyTheChartBuildsIsTranslatable) {
    QStringList listed;
    for (const chart::SourceText& text : chart::ChartSourceTexts()) {
        EXPECT_STREQ(text.Context, "Chart");
        listed << QString::fromUtf8(text.Text);
    }
    const QString number = QStringLiteral("%1");
    for (const planets::Planet& planet : planets::PlanetTable) {
        EXPECT_TRUE(listed.contains(chart::PlanetName(planet)));
        EXPECT_TRUE(listed.contains(chart::YearsLine(planet, number)));
        EXPECT_TRUE(listed.contains(chart::DaysLine(planet, number)));
    }
    EXPECT_TRUE(listed.contains(chart::AnniversaryCaption()));
}

// ---------------------------------------------------------------------------------------------
// Earth's block and the spoken summary for whole numbers, which take the plural form of their
// count, and for a number with decimals, which takes the form the language uses for fractions.

struct CountedAge {
    const char* Name;
    double Birth;
    double Target;
    const char* NextBirthday;
};

// Earth's years are whole in every age but the year and a half, and its days in all. The whole
// numbers take each plural form of the Slavic languages: one ("1"), few ("22") and many ("0",
// "100").
const std::array<CountedAge, 5> CountedAges = {{
    {"one day", planets::MakeDate(2024, 5, 31), planets::MakeDate(2024, 6, 1), "31.05.2025"},
    {"one year", planets::MakeDate(2023, 6, 1), planets::MakeDate(2024, 6, 1), "01.06.2025"},
    {"a year and a half", planets::MakeDate(2023, 6, 1), planets::MakeDate(2024, 12, 1),
     "01.06.2025"},
    {"22 years", planets::MakeDate(2002, 6, 1), planets::MakeDate(2024, 6, 1), "01.06.2025"},
    {"100 years", planets::MakeDate(1924, 6, 1), planets::MakeDate(2024, 6, 1), "01.06.2025"},
}};

struct EarthLines {
    const char* Years;
    const char* Days;
    const char* Summary;
};

struct CountedCase {
    const char* Language;
    const char* Caption;
    std::array<EarthLines, 5> Ages;
};

void PrintTo(const CountedCase& c, std::ostream* os) {
    *os << c.Language;
}

// clang-format off
const CountedCase CountedCases[] = {
    {"de", "Jahrestag am ", {{
        {"0 Erdjahre", "1 Erdtage", "Erde: 0 Erdjahre, 1 Erdtage, Geburtstag am 31.05.2025"},
        {"1 Erdjahre", "366 Erdtage", "Erde: 1 Erdjahre, 366 Erdtage, Geburtstag am 01.06.2025"},
        {"1,5 Erdjahre", "549 Erdtage", "Erde: 1,5 Erdjahre, 549 Erdtage, Geburtstag am 01.06.2025"},
        {"22 Erdjahre", "8036 Erdtage", "Erde: 22 Erdjahre, 8036 Erdtage, Geburtstag am 01.06.2025"},
        {"100 Erdjahre", "36525 Erdtage", "Erde: 100 Erdjahre, 36525 Erdtage, Geburtstag am 01.06.2025"}}}},
    {"en", "Next birthday ", {{
        {"0 Earth years", "1 Earth day", "Earth: 0 Earth years, 1 Earth day, next birthday on 31.05.2025"},
        {"1 Earth year", "366 Earth days", "Earth: 1 Earth year, 366 Earth days, next birthday on 01.06.2025"},
        {"1.5 Earth years", "549 Earth days", "Earth: 1.5 Earth years, 549 Earth days, next birthday on 01.06.2025"},
        {"22 Earth years", "8036 Earth days", "Earth: 22 Earth years, 8036 Earth days, next birthday on 01.06.2025"},
        {"100 Earth years", "36525 Earth days", "Earth: 100 Earth years, 36525 Earth days, next birthday on 01.06.2025"}}}},
    {"fr", "Anniversaire le ", {{
        {"0 an", "1 jour", "Terre\u00a0: 0 an, 1 jour, anniversaire le 31.05.2025"},
        {"1 an", "366 jours", "Terre\u00a0: 1 an, 366 jours, anniversaire le 01.06.2025"},
        {"1,5 ans", "549 jours", "Terre\u00a0: 1,5 ans, 549 jours, anniversaire le 01.06.2025"},
        {"22 ans", "8036 jours", "Terre\u00a0: 22 ans, 8036 jours, anniversaire le 01.06.2025"},
        {"100 ans", "36525 jours", "Terre\u00a0: 100 ans, 36525 jours, anniversaire le 01.06.2025"}}}},
    {"es", "Próximo cumpleaños ", {{
        {"0 años", "1 día", "Tierra: 0 años, 1 día, próximo cumpleaños el 31.05.2025"},
        {"1 año", "366 días", "Tierra: 1 año, 366 días, próximo cumpleaños el 01.06.2025"},
        {"1,5 años", "549 días", "Tierra: 1,5 años, 549 días, próximo cumpleaños el 01.06.2025"},
        {"22 años", "8036 días", "Tierra: 22 años, 8036 días, próximo cumpleaños el 01.06.2025"},
        {"100 años", "36525 días", "Tierra: 100 años, 36525 días, próximo cumpleaños el 01.06.2025"}}}},
    {"it", "Prossimo compleanno ", {{
        {"0 anni", "1 giorno", "Terra: 0 anni, 1 giorno, prossimo compleanno il 31.05.2025"},
        {"1 anno", "366 giorni", "Terra: 1 anno, 366 giorni, prossimo compleanno il 01.06.2025"},
        {"1,5 anni", "549 giorni", "Terra: 1,5 anni, 549 giorni, prossimo compleanno il 01.06.2025"},
        {"22 anni", "8036 giorni", "Terra: 22 anni, 8036 giorni, prossimo compleanno il 01.06.2025"},
        {"100 anni", "36525 giorni", "Terra: 100 anni, 36525 giorni, prossimo compleanno il 01.06.2025"}}}},
    {"pt_BR", "Próximo aniversário ", {{
        {"0 ano", "1 dia", "Terra: 0 ano, 1 dia, próximo aniversário em 31.05.2025"},
        {"1 ano", "366 dias", "Terra: 1 ano, 366 dias, próximo aniversário em 01.06.2025"},
        {"1,5 anos", "549 dias", "Terra: 1,5 anos, 549 dias, próximo aniversário em 01.06.2025"},
        {"22 anos", "8036 dias", "Terra: 22 anos, 8036 dias, próximo aniversário em 01.06.2025"},
        {"100 anos", "36525 dias", "Terra: 100 anos, 36525 dias, próximo aniversário em 01.06.2025"}}}},
    {"pt_PT", "Próximo aniversário ", {{
        {"0 anos", "1 dia", "Terra: 0 anos, 1 dia, próximo aniversário em 31.05.2025"},
        {"1 ano", "366 dias", "Terra: 1 ano, 366 dias, próximo aniversário em 01.06.2025"},
        {"1,5 anos", "549 dias", "Terra: 1,5 anos, 549 dias, próximo aniversário em 01.06.2025"},
        {"22 anos", "8036 dias", "Terra: 22 anos, 8036 dias, próximo aniversário em 01.06.2025"},
        {"100 anos", "36525 dias", "Terra: 100 anos, 36525 dias, próximo aniversário em 01.06.2025"}}}},
    {"nl", "Verjaardag op ", {{
        {"0 jaar", "1 dag", "Aarde: 0 jaar, 1 dag, verjaardag op 31.05.2025"},
        {"1 jaar", "366 dagen", "Aarde: 1 jaar, 366 dagen, verjaardag op 01.06.2025"},
        {"1,5 jaar", "549 dagen", "Aarde: 1,5 jaar, 549 dagen, verjaardag op 01.06.2025"},
        {"22 jaar", "8036 dagen", "Aarde: 22 jaar, 8036 dagen, verjaardag op 01.06.2025"},
        {"100 jaar", "36525 dagen", "Aarde: 100 jaar, 36525 dagen, verjaardag op 01.06.2025"}}}},
    {"pl", "Następne urodziny ", {{
        {"0 lat", "1 dzień", "Ziemia: 0 lat, 1 dzień, następne urodziny 31.05.2025"},
        {"1 rok", "366 dni", "Ziemia: 1 rok, 366 dni, następne urodziny 01.06.2025"},
        {"1,5 roku", "549 dni", "Ziemia: 1,5 roku, 549 dni, następne urodziny 01.06.2025"},
        {"22 lata", "8036 dni", "Ziemia: 22 lata, 8036 dni, następne urodziny 01.06.2025"},
        {"100 lat", "36525 dni", "Ziemia: 100 lat, 36525 dni, następne urodziny 01.06.2025"}}}},
    {"ru", "День рождения ", {{
        {"0 лет", "1 сутки", "Земля: 0 лет, 1 сутки, день рождения 31.05.2025"},
        {"1 год", "366 суток", "Земля: 1 год, 366 суток, день рождения 01.06.2025"},
        {"1,5 года", "549 суток", "Земля: 1,5 года, 549 суток, день рождения 01.06.2025"},
        {"22 года", "8036 суток", "Земля: 22 года, 8036 суток, день рождения 01.06.2025"},
        {"100 лет", "36525 суток", "Земля: 100 лет, 36525 суток, день рождения 01.06.2025"}}}},
    {"ja", "次の誕生日 ", {{
        {"0地球年", "1地球日", "地球：0地球年、1地球日、次の誕生日 31.05.2025"},
        {"1地球年", "366地球日", "地球：1地球年、366地球日、次の誕生日 01.06.2025"},
        {"1.5地球年", "549地球日", "地球：1.5地球年、549地球日、次の誕生日 01.06.2025"},
        {"22地球年", "8036地球日", "地球：22地球年、8036地球日、次の誕生日 01.06.2025"},
        {"100地球年", "36525地球日", "地球：100地球年、36525地球日、次の誕生日 01.06.2025"}}}},
    {"zh_CN", "下一个生日 ", {{
        {"0 地球年", "1 地球日", "地球：0 地球年，1 地球日，下一个生日 31.05.2025"},
        {"1 地球年", "366 地球日", "地球：1 地球年，366 地球日，下一个生日 01.06.2025"},
        {"1.5 地球年", "549 地球日", "地球：1.5 地球年，549 地球日，下一个生日 01.06.2025"},
        {"22 地球年", "8036 地球日", "地球：22 地球年，8036 地球日，下一个生日 01.06.2025"},
        {"100 地球年", "36525 地球日", "地球：100 地球年，36525 地球日，下一个生日 01.06.2025"}}}},
};
// clang-format on

class CountedWords : public LanguageTest, public ::testing::TestWithParam<CountedCase> {};

TEST_P(CountedWords, EarthAndTheSummaryForWholeAndFractionalNumbers) {
    const CountedCase& c = GetParam();
    Install(QString::fromUtf8(c.Language));
    const auto earth = static_cast<std::size_t>(
        std::find_if(planets::PlanetTable.begin(), planets::PlanetTable.end(),
                     [](const planets::Planet& p) { return planets::IsEarth(p); }) -
        planets::PlanetTable.begin());
    for (std::size_t i = 0; i < CountedAges.size(); ++i) {
        const CountedAge& age = CountedAges[i];
        SCOPED_TRACE(age.Name);
        const chart::ChartText text = ComposedText(GermanDates(), age.Birth, age.Target);
        const std::array<QString, 4> lines = {Text(c.Ages[i].Years), Text(c.Ages[i].Days),
                                              Text(c.Caption), Text(age.NextBirthday)};
        for (std::size_t line = 0; line < lines.size(); ++line) {
            EXPECT_EQ(text[earth].Lines[line], lines[line]) << "line " << line + 1;
        }
        EXPECT_EQ(ChartResult::summaryOf(text), Text(c.Ages[i].Summary));
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, CountedWords, ::testing::ValuesIn(CountedCases),
                         [](const auto& info) { return std::string(info.param.Language); });

TEST(CountedWordsTable, CoversEveryLanguage) {
    EXPECT_EQ(LanguagesOf(CountedCases), ProgramLanguages());
}

// ---------------------------------------------------------------------------------------------
// Every translated line fits its place for the widest values the chart can show.

struct FitCase {
    QString Language;
    double PixelsPerInch;
};

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.Language.toStdString() << " at " << c.PixelsPerInch << " ppi";
}

std::vector<FitCase> FitCases() {
    std::vector<FitCase> cases;
    for (const QString& language : ProgramLanguages()) {
        for (const double ppi : {96.0, 120.0, 144.0}) {
            cases.push_back({language, ppi});
        }
    }
    return cases;
}

// The widest number a line shows: as many whole digits as the line can reach within the
// pickers' years (Neptune never completes a hundred years of its own), at most five, with two
// decimals. 99999,99 covers every line for a person's age (Jupiter's days of 113 years); only
// spans of centuries reach seven digits, where the German lines overflow their place too. Every
// digit of the fonts is as wide as any other.
QString WidestNumber(double largest, bool whole) {
    constexpr int MostDigits = 5;
    const int digits = std::min(MostDigits, static_cast<int>(std::log10(largest)) + 1);
    QString number(digits, QLatin1Char('9'));
    if (!whole) {
        number += QLatin1Char(chart::DecimalSeparator()) + QStringLiteral("99");
    }
    return number;
}

// The years and days lines of every planet, each with its widest number, written with decimals
// and without (each plural form of a whole number is worded on its own), and the next birthday's
// caption.
std::vector<QString> WidestLines() {
    const double longest =
        planets::AgeDays(planets::MakeDate(1601, 1, 1), planets::MakeDate(9999, 12, 31));
    std::vector<QString> lines;
    for (const planets::Planet& planet : planets::PlanetTable) {
        const double years = planets::PlanetYears(longest, planet);
        const double days = planets::PlanetDays(longest, planet);
        lines.push_back(chart::YearsLine(planet, WidestNumber(years, false)));
        // Earth's days are whole days.
        lines.push_back(chart::DaysLine(planet, WidestNumber(days, planets::IsEarth(planet))));
        // Each plural form at its widest: the last digit picks the form in the Slavic languages
        // (…1, …2, …5), and a lone 1 is the singular of the others.
        lines.push_back(chart::YearsLine(planet, QStringLiteral("1")));
        lines.push_back(chart::DaysLine(planet, QStringLiteral("1")));
        for (const QChar last : {u'1', u'2', u'5'}) {
            QString wholeYears = WidestNumber(years, true);
            QString wholeDays = WidestNumber(days, true);
            wholeYears.back() = last;
            wholeDays.back() = last;
            lines.push_back(chart::YearsLine(planet, wholeYears));
            lines.push_back(chart::DaysLine(planet, wholeDays));
        }
    }
    lines.push_back(chart::AnniversaryCaption());
    return lines;
}

std::vector<QString> Names() {
    std::vector<QString> names;
    names.reserve(planets::PlanetTable.size());
    for (const planets::Planet& planet : planets::PlanetTable) {
        names.push_back(chart::PlanetName(planet));
    }
    return names;
}

class ChartFit : public LanguageTest, public ::testing::TestWithParam<FitCase> {};

// A line may take the room between two planets' centres less the gap the date lines keep, at
// 96 ppi. At a higher density the letters grow and the columns do not, so the German lines
// overflow their place there too; a line may then be as wide as the room grown with the letters,
// which is what fits at 96 ppi, but measured with the letters as they are drawn at that density.
TEST_P(ChartFit, LinesFitTheirPlace) {
    const double ppi = GetParam().PixelsPerInch;
    const QFont regular = chart::ChartFont(ppi, false);
    const QFont bold = chart::ChartFont(ppi, true);
    const int room = chart::DateLineWidthLimit(956) * regular.pixelSize() /
                     chart::ChartFont(96, false).pixelSize();

    Install(GetParam().Language);
    const QFontMetrics regularMetrics(regular);
    for (const QString& line : WidestLines()) {
        EXPECT_LE(regularMetrics.horizontalAdvance(line), room) << line.toStdString();
    }
    const QFontMetrics boldMetrics(bold);
    for (const QString& name : Names()) {
        EXPECT_LE(boldMetrics.horizontalAdvance(name), room) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, ChartFit, ::testing::ValuesIn(FitCases()),
                         [](const auto& info) {
                             return info.param.Language.toStdString() + "_" +
                                    std::to_string(static_cast<int>(info.param.PixelsPerInch));
                         });

// ---------------------------------------------------------------------------------------------
// Qt's own texts: the context menu of a date picker. Qt keeps popup menus out of the
// accessibility tree, so the menu is read here through its actions.

struct MenuCase {
    const char* Language;
    // Undo, Redo and Cut as shown, without the '&' of the mnemonic and the shortcut; Japanese and
    // Chinese name the mnemonic's letter in brackets.
    std::array<const char*, 3> FirstEntries;
};

void PrintTo(const MenuCase& c, std::ostream* os) {
    *os << c.Language;
}

// The entries of widget's context menu as shown, without the mnemonic's '&', the shortcut and
// the separators.
QStringList ContextMenuEntries(QWidget& widget) {
    const QStringList shown = UseContextMenu([&widget] { OpenWithMouse(widget); });
    EXPECT_FALSE(shown.isEmpty()) << "no context menu came up";
    QStringList entries;
    for (const QString& entry : shown) {
        if (entry != QStringLiteral("-")) {
            entries << entry.section(QLatin1Char('\t'), 0, 0);
        }
    }
    return entries;
}

class QtTexts : public LanguageTest, public ::testing::TestWithParam<MenuCase> {};

TEST_P(QtTexts, PickerContextMenu) {
    Install(QString::fromUtf8(GetParam().Language));
    DatePicker picker;
    picker.show();
    const QStringList entries = ContextMenuEntries(picker);
    ASSERT_GE(entries.size(), 3) << entries.join(QLatin1Char('|')).toStdString();
    for (std::size_t i = 0; i < GetParam().FirstEntries.size(); ++i) {
        EXPECT_EQ(entries[static_cast<qsizetype>(i)].toStdString(), GetParam().FirstEntries[i]);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Translations, QtTexts, ::testing::Values(
    MenuCase{"de", {"Rückgängig", "Wiederherstellen", "Ausschneiden"}},
    MenuCase{"en", {"Undo", "Redo", "Cut"}},
    MenuCase{"fr", {"Annuler", "Rétablir", "Couper"}},
    MenuCase{"es", {"Deshacer", "Rehacer", "Cortar"}},
    MenuCase{"it", {"Annulla", "Rifai", "Taglia"}},
    MenuCase{"pt", {"Desfazer", "Refazer", "Recortar"}},
    MenuCase{"pt_PT", {"Desfazer", "Refazer", "Recortar"}},
    MenuCase{"nl", {"Ongedaan maken", "Opnieuw", "Knippen"}},
    MenuCase{"pl", {"Cofnij", "Przywróć", "Wytnij"}},
    MenuCase{"ru", {"Отменить действие", "Повторить действие", "Вырезать"}},
    MenuCase{"ja", {"元に戻す(U)", "やり直す(R)", "切り取り(T)"}},
    MenuCase{"zh_CN", {"撤消(U)", "重做(R)", "剪切(T)"}}),
    [](const auto& info) { return std::string(info.param.Language); });
// clang-format on

// ---------------------------------------------------------------------------------------------
// The window's bar: captions, description and the names screen readers read, in each language,
// and every text inside the bar without touching the pickers.

struct BarCase {
    const char* Language;
    // The captions as written, '&' before the letter of the mnemonic, and the pickers' names
    // screen readers read, without it.
    const char* BirthCaption;
    const char* TargetCaption;
    const char* BirthName;
    const char* TargetName;
    const char* Description;
    const char* ChartName;
};

void PrintTo(const BarCase& c, std::ostream* os) {
    *os << c.Language;
}

// clang-format off
const BarCase BarCases[] = {
    BarCase{"de", "&Geburtsdatum", "&Zieldatum",
            "Geburtsdatum", "Zieldatum",
            "Berechnung des \"Alters\" in Planetenjahren \nund -tagen auf einem der 8 Planeten.",
            "Alter auf den Planeten"},
    BarCase{"en", "&Date of birth", "&As of",
            "Date of birth", "As of",
            "Calculation of the “age” in planet years \nand days on each of the 8 planets.",
            "Age on the planets"},
    BarCase{"fr", "&Naissance", "&Date cible",
            "Naissance", "Date cible",
            "Calcul de l’«\u00a0âge\u00a0» en années et en jours \nde chacune des 8 planètes.",
            "Âge sur les planètes"},
    BarCase{"es", "&Nacimiento", "&A fecha de",
            "Nacimiento", "A fecha de",
            "Cálculo de la «edad» en años y días \nde cada uno de los 8 planetas.",
            "Edad en los planetas"},
    BarCase{"it", "&Nascita", "&Alla data",
            "Nascita", "Alla data",
            "Calcolo dell’«età» in anni e giorni \ndi ciascuno degli 8 pianeti.",
            "Età sui pianeti"},
    BarCase{"pt_BR", "&Nascimento", "&Data-alvo",
            "Nascimento", "Data-alvo",
            "Cálculo da “idade” em anos e dias \nde cada um dos 8 planetas.",
            "Idade nos planetas"},
    BarCase{"pt_PT", "&Nascimento", "&Data-alvo",
            "Nascimento", "Data-alvo",
            "Cálculo da «idade» em anos e dias \nde cada um dos 8 planetas.",
            "Idade nos planetas"},
    BarCase{"nl", "&Geboren", "&Peildatum",
            "Geboren", "Peildatum",
            "Berekening van de ‘leeftijd’ in planeetjaren \nen -dagen op elk van de 8 planeten.",
            "Leeftijd op de planeten"},
    BarCase{"pl", "&Data urodzenia", "&Na dzień",
            "Data urodzenia", "Na dzień",
            "Obliczanie „wieku” w latach i dniach \nkażdej z 8 planet.",
            "Wiek na planetach"},
    BarCase{"ru", "&Рождение", "&На дату",
            "Рождение", "На дату",
            "Расчёт «возраста» в годах и сутках \nкаждой из 8 планет.",
            "Возраст на планетах"},
    BarCase{"ja", "生年月日(&B)", "基準日(&T)",
            "生年月日(B)", "基準日(T)",
            "8つの惑星それぞれの年と日で \n「年齢」を計算します。",
            "惑星での年齢"},
    BarCase{"zh_CN", "出生日期(&B)", "目标日期(&T)",
            "出生日期(B)", "目标日期(T)",
            "以 8 颗行星各自的年和日 \n计算“年龄”。",
            "在各行星上的年龄"},
};
// clang-format on

class WindowTexts : public LanguageTest, public ::testing::TestWithParam<BarCase> {
protected:
    template <typename T> T* Child(const MainWindow& form, const char* name) {
        auto* child = form.findChild<T*>(QLatin1String(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }

    // The bar's texts, the chart and the pickers, by their object names.
    struct Bar {
        const QLabel* Birth;
        const QLabel* Target;
        const QLabel* Description;
        const QWidget* Chart;
        // Not const: Qt's accessibility is asked for their names.
        QWidget* BirthPicker;
        QWidget* TargetPicker;
        [[nodiscard]] bool Found() const {
            return Birth && Target && Description && Chart && BirthPicker && TargetPicker;
        }
    };
    // Shows form and makes it the active window, as the user's first click does.
    static bool ShowActive(MainWindow& form) {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form)) {
            return false;
        }
        QApplication::setActiveWindow(&form);
        return QTest::qWaitForWindowActive(&form);
    }

    Bar BarOf(const MainWindow& form) {
        return {Child<QLabel>(form, "birthDateLabel"),   Child<QLabel>(form, "targetDateLabel"),
                Child<QLabel>(form, "descriptionLabel"), Child<QWidget>(form, "chartView"),
                Child<QWidget>(form, "birthDateEdit"),   Child<QWidget>(form, "targetDateEdit")};
    }
};

TEST_P(WindowTexts, CaptionsDescriptionAndNames) {
    const BarCase& c = GetParam();
    Install(QString::fromUtf8(c.Language));
    const MainWindow form;
    const Bar bar = BarOf(form);
    ASSERT_TRUE(bar.Found());
    const auto [birth, target, description, chart, birthPicker, targetPicker] = bar;

    EXPECT_EQ(birth->text(), Text(c.BirthCaption));
    EXPECT_EQ(target->text(), Text(c.TargetCaption));
    EXPECT_EQ(description->text(), Text(c.Description));
    // Qt names the pickers by the captions whose buddies they are.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(birthPicker)->text(QAccessible::Name),
              Text(c.BirthName));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(targetPicker)->text(QAccessible::Name),
              Text(c.TargetName));
    EXPECT_EQ(chart->accessibleName(), Text(c.ChartName));
    // Read as one sentence: the line break is only for the eye.
    EXPECT_EQ(chart->accessibleDescription(), Text(c.Description).remove(QLatin1Char('\n')));
    EXPECT_FALSE(chart->accessibleDescription().contains(QStringLiteral("  ")));
}

// Each caption has a mnemonic of its own, and Alt with its letter moves the focus to the caption's
// picker without typing into either picker.
TEST_P(WindowTexts, CaptionsHaveMnemonicsOfTheirOwn) {
    Install(QString::fromUtf8(GetParam().Language));
    MainWindow form;
    const Bar bar = BarOf(form);
    ASSERT_TRUE(bar.Found());
    ASSERT_TRUE(ShowActive(form));

    const QKeySequence birth = QKeySequence::mnemonic(bar.Birth->text());
    const QKeySequence target = QKeySequence::mnemonic(bar.Target->text());
    ASSERT_FALSE(birth.isEmpty()) << bar.Birth->text().toStdString();
    ASSERT_FALSE(target.isEmpty()) << bar.Target->text().toStdString();
    EXPECT_NE(birth, target);
    const QString birthText = Child<QLineEdit>(form, "birthDateEdit")->text();
    const QString targetText = Child<QLineEdit>(form, "targetDateEdit")->text();
    for (const auto& [key, picker] :
         {std::pair{target, bar.TargetPicker}, std::pair{birth, bar.BirthPicker}}) {
        SCOPED_TRACE(key.toString().toStdString());
        // With its letter as text: QTest finds none for keys outside Latin-1, such as Cyrillic.
        const QString letter = QString(QChar(key[0].key())).toLower();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), key[0].key(), letter,
                            key[0].keyboardModifiers());
        EXPECT_EQ(QApplication::focusWidget(), picker);
    }
    EXPECT_EQ(Child<QLineEdit>(form, "birthDateEdit")->text(), birthText);
    EXPECT_EQ(Child<QLineEdit>(form, "targetDateEdit")->text(), targetText);
}

// Each caption ends at least the chart's gap between texts before its picker begins, and the
// description stays inside the bar (956 x 54), the gap short of its right edge. The bar's font is a
// fixed 12 pixels, the same at every screen density.
TEST_P(WindowTexts, FitTheBar) {
    constexpr int Gap = 4;
    Install(QString::fromUtf8(GetParam().Language));
    const MainWindow form;
    const Bar bar = BarOf(form);
    ASSERT_TRUE(bar.Found());
    const auto [birth, target, description, chart, birthPicker, targetPicker] = bar;

    EXPECT_LE(birth->geometry().right() + Gap, birthPicker->geometry().left());
    EXPECT_LE(target->geometry().right() + Gap, targetPicker->geometry().left());
    EXPECT_LE(description->geometry().right() + Gap, 956);
    for (const QLabel* label : {birth, target, description}) {
        EXPECT_TRUE(QRect(0, 0, 956, 54).contains(label->geometry()))
            << label->objectName().toStdString();
        // The label shows all of its text: nothing is cut off at its edges.
        EXPECT_EQ(label->size(), label->sizeHint()) << label->objectName().toStdString();
    }
}

// Where a caption's text is drawn on an image of the window: the rightmost column of its ink and
// its baseline, the row most of its columns' ink ends on (descenders and underlines are few).
struct Ink {
    int Right = -1;
    int Baseline = -1;
};

Ink InkIn(const QImage& image, const QRect& area) {
    Ink ink;
    std::map<int, int> ends;
    for (int x = area.left(); x <= area.right(); ++x) {
        int lowest = -1;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 160) {
                lowest = y;
            }
        }
        if (lowest >= 0) {
            ink.Right = x;
            ++ends[lowest];
        }
    }
    const auto most = std::max_element(
        ends.begin(), ends.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    ink.Baseline = most == ends.end() ? -1 : most->first;
    return ink;
}

// In every language each caption is drawn the same distance before its picker as in German, and
// on the baseline of the date in the picker, whatever fonts its script needs.
TEST_P(WindowTexts, CaptionsStandBeforeTheirPickersAsInGerman) {
    // The caption's and the picker's ink, as drawn in the window: the picker's date left of its
    // calendar button, inside its frame.
    const auto inkOf = [this](MainWindow& form) {
        const Bar bar = BarOf(form);
        const QImage image = form.grab().toImage();
        std::vector<std::pair<Ink, Ink>> inks;
        for (const auto& [caption, picker] :
             {std::pair{bar.Birth, bar.BirthPicker}, std::pair{bar.Target, bar.TargetPicker}}) {
            const QRect captionArea(caption->mapTo(&form, QPoint(0, 0)), caption->size());
            const QRect pickerArea(picker->mapTo(&form, QPoint(0, 0)), picker->size());
            inks.emplace_back(InkIn(image, captionArea),
                              InkIn(image, pickerArea.adjusted(3, 3, -40, -3)));
        }
        return inks;
    };
    std::vector<int> germanGaps;
    {
        MainWindow german;
        const Bar bar = BarOf(german);
        ASSERT_TRUE(bar.Found());
        const auto inks = inkOf(german);
        germanGaps = {bar.BirthPicker->x() - inks[0].first.Right,
                      bar.TargetPicker->x() - inks[1].first.Right};
    }
    Install(QString::fromUtf8(GetParam().Language));
    MainWindow form;
    const Bar bar = BarOf(form);
    ASSERT_TRUE(bar.Found());
    const auto inks = inkOf(form);
    const int pickers[] = {bar.BirthPicker->x(), bar.TargetPicker->x()};
    for (std::size_t i = 0; i < inks.size(); ++i) {
        SCOPED_TRACE(i == 0 ? "birth" : "target");
        const auto& [caption, field] = inks[i];
        ASSERT_GE(caption.Right, 0);
        ASSERT_GE(field.Baseline, 0);
        // Ink ends where each letter's own side bearing lets it: a pixel or two either way.
        EXPECT_NEAR(pickers[i] - caption.Right, germanGaps[i], 2);
        EXPECT_NEAR(caption.Baseline, field.Baseline, 1);
    }
}

// A note that refuses a text lies inside the window, over none of its texts: the captions, the
// description, the pickers and every line of the chart, whichever picker refused and however long
// the language's words. The text is one that cannot be read, whose note is the longest.
TEST_P(WindowTexts, ARefusalNoteCoversNoText) {
    Install(QString::fromUtf8(GetParam().Language));
    MainWindow form;
    const Bar bar = BarOf(form);
    ASSERT_TRUE(bar.Found());
    ASSERT_TRUE(ShowActive(form));
    const auto* view = qobject_cast<const ChartView*>(bar.Chart);
    ASSERT_NE(view, nullptr);

    const auto inForm = [&form](const QWidget* widget, QRect rect) {
        return rect.translated(widget->mapTo(&form, QPoint(0, 0)));
    };
    std::vector<std::pair<std::string, QRect>> texts;
    for (const QWidget* widget :
         {static_cast<const QWidget*>(bar.Birth), static_cast<const QWidget*>(bar.Target),
          static_cast<const QWidget*>(bar.Description),
          static_cast<const QWidget*>(bar.BirthPicker),
          static_cast<const QWidget*>(bar.TargetPicker)}) {
        texts.emplace_back(widget->objectName().toStdString(), inForm(widget, widget->rect()));
    }
    for (const chart::PlanetText& planet : view->result().text()) {
        texts.emplace_back(planet.Name.toStdString(), inForm(view, planet.NameCell));
        for (const QRect& cell : planet.LineCells) {
            texts.emplace_back(planet.Name.toStdString() + " line", inForm(view, cell));
        }
    }
    for (QWidget* widget : {bar.BirthPicker, bar.TargetPicker}) {
        auto* picker = qobject_cast<DatePicker*>(widget);
        ASSERT_NE(picker, nullptr);
        SCOPED_TRACE(picker->objectName().toStdString());
        picker->setFocus();
        QTest::keyClicks(picker, "Geboren am dritten Mai 1980 in Bonn");
        QTest::keyClick(picker, Qt::Key_Tab);
        const QLabel* note = picker->refusalNote();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->size(), note->sizeHint()) << "cut off";
        const QRect noteRect = inForm(note, note->rect());
        EXPECT_TRUE(form.rect().contains(noteRect)) << note->text().toStdString();
        for (const auto& [name, rect] : texts) {
            EXPECT_FALSE(noteRect.intersects(rect))
                << name << " under " << note->text().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Translations, WindowTexts, ::testing::ValuesIn(BarCases),
                         [](const auto& info) { return std::string(info.param.Language); });

TEST(WindowTextsTable, CoversEveryLanguage) {
    EXPECT_EQ(LanguagesOf(BarCases), ProgramLanguages());
}

// The error box's text for a date outside the calendar is translated from the arithmetic's own
// German text: were that to change, the box would fall back to German.
class ErrorTexts : public LanguageTest, public ::testing::Test {};

TEST_F(ErrorTexts, DateEncodingErrorIsTranslated) {
    Install(QStringLiteral("en"));
    EXPECT_EQ(QCoreApplication::translate("app::ChartResult", planets::DateEncodingError().what()),
              QStringLiteral("Invalid argument for encoding the date"));
}

} // namespace
} // namespace app
