#include "chart/chart_words.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <optional>
#include <string>

namespace chart {

namespace {

// The translations file the chart's words under this context.
constexpr const char* Context = "Chart";

// The disambiguation of the lines written for a whole number.
constexpr const char* WholeNumber = "whole number";

struct WholeNumberText {
    const char* Text;
    const char* Disambiguation;
};

// Every text the chart translates, for lupdate to find; the texts used at run time are built
// from the planet table in the same way, so a planet added there without its words here is
// caught by the tests, and a planet a test makes up simply stays German.
// clang-format off
constexpr std::array SourceTexts = {
    //: Planet name, bold, centred under its picture. Neighbouring planets are 238 pixels apart;
    //: keep it to the usual short name (at most about 12 letters).
    QT_TRANSLATE_NOOP("Chart", "Merkur"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Venus"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Erde"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Mars"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Jupiter"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Saturn"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Uranus"),
    //: Planet name, bold, centred under its picture (see Merkur).
    QT_TRANSLATE_NOOP("Chart", "Neptun"),
    //: First line under Mercury's name: the age in Mercury's years. %1 is the number, up to
    //: "-34871,46" in the language's digits and separator. The whole line may be 234 pixels
    //: wide at the regular 14-point size (about 22 characters); use the language's usual short
    //: wording, and keep %1 first if the language allows. This entry serves numbers with
    //: decimals ("1,5", "44,08"): use the form your language takes after a fraction. A whole
    //: number has its own entry with plural forms (marked "whole number").
    QT_TRANSLATE_NOOP("Chart", "%1 Merkurjahre"),
    //: Second line under Mercury's name: the age in Mercury's solar days (from one sunrise to the
    //: next). %1 is the number, up to "-52308,06"; at most 234 pixels (see the years line).
    QT_TRANSLATE_NOOP("Chart", "%1 Merkurtage"),
    //: Venus's years line, %1 up to "-13652,01" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Venusjahre"),
    //: Venus's days line, %1 up to "-12623,18" (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Venustage"),
    //: Earth's years line, %1 up to "-8398,68" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Erdjahre"),
    //: Earth's days line, %1 up to "-3067670", always whole days (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Erdtage"),
    //: Mars's years line, %1 up to "-4465,37" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Marsjahre"),
    //: Mars's days line, %1 up to "-2990057,82" (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Marstage"),
    //: Jupiter's years line, %1 up to "-707,99" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Jupiterjahre"),
    //: Jupiter's days line, %1 up to "-7418073,22", the widest number (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Jupitertage"),
    //: Saturn's years line, %1 up to "-285,21" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Saturnjahre"),
    //: Saturn's days line, %1 up to "-6909011,06" (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Saturntage"),
    //: Uranus's years line, %1 up to "-99,96" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Uranusjahre"),
    //: Uranus's days line, %1 up to "-4270558,1" (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Uranustage"),
    //: Neptune's years line, %1 up to "-50,97" (see "%1 Merkurjahre").
    QT_TRANSLATE_NOOP("Chart", "%1 Neptunjahre"),
    //: Neptune's days line, %1 up to "-4570085,66" (see "%1 Merkurtage").
    QT_TRANSLATE_NOOP("Chart", "%1 Neptuntage"),
    //: Third line of each planet's block, above the date on which the person completes their
    //: next whole year on that planet: their next birthday there, as one speaks of a next
    //: Martian birthday ("next birthday"). Use the word for a person's birthday, not the one
    //: for the anniversary of an event such as a wedding or a founding. Keep the trailing
    //: space. At most 234 pixels.
    QT_TRANSLATE_NOOP("Chart", "Jahrestag am "),
    //: The decimal separator of the years and days lines, one character: the one the language
    //: writes between whole part and decimals (German ",", English ".").
    QT_TRANSLATE_NOOP("Chart", ","),
};
// clang-format on

// The years and days lines once more, for a number written without decimals: lupdate files
// them as plural messages, so that each language gives its forms for one, two, five ... of a
// count; a number with decimals takes the plain message above, in the form the language uses for
// fractions. The German source text is the same for both.
// clang-format off
constexpr std::array<WholeNumberText, 16> WholeNumberTexts = {{
    //: The years line under Mercury's name, as "%1 Merkurjahre", when the number is whole (no
    //: decimals: "1", "2", "16100"). Give each plural form of your language for that count, with
    //: %1 (not %n) where the number goes: "%1 Mercury year" / "%1 Mercury years". Where your
    //: language has one wording for every number, repeat it in each form. At most 234 pixels.
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Merkurjahre", "whole number"),
    //: Mercury's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Merkurtage", "whole number"),
    //: Venus's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Venusjahre", "whole number"),
    //: Venus's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Venustage", "whole number"),
    //: Earth's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Erdjahre", "whole number"),
    //: Earth's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Erdtage", "whole number"),
    //: Mars's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Marsjahre", "whole number"),
    //: Mars's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Marstage", "whole number"),
    //: Jupiter's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Jupiterjahre", "whole number"),
    //: Jupiter's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Jupitertage", "whole number"),
    //: Saturn's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Saturnjahre", "whole number"),
    //: Saturn's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Saturntage", "whole number"),
    //: Uranus's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Uranusjahre", "whole number"),
    //: Uranus's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Uranustage", "whole number"),
    //: Neptune's years line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Neptunjahre", "whole number"),
    //: Neptune's days line for a whole number (see "%1 Merkurjahre" for a whole number).
    QT_TRANSLATE_N_NOOP3("Chart", "%1 Neptuntage", "whole number"),
}};
// clang-format on

QString Translated(const std::string& german) {
    return QCoreApplication::translate(Context, german.c_str());
}

// The count a number written without decimals stands for, or none for a number with decimals.
// The plural forms follow the count's size; a negative age takes the form of its distance.
std::optional<int> WholeCount(const QString& number) {
    QStringView digits(number);
    if (digits.startsWith(u'-')) {
        digits = digits.mid(1);
    }
    constexpr qsizetype MostDigits = 9;
    if (digits.isEmpty() || digits.size() > MostDigits ||
        !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); })) {
        return std::nullopt;
    }
    return digits.toInt();
}

// A years or days line: the plural form for the count where the number is whole, the form for
// fractions where it has decimals ("1 Earth year", "2 Earth years", "1.5 Earth years"). A
// translation that lacks the plural entry (Qt then gives back the German key) still has the
// plain one, which reads better than German in the middle of another language.
QString CountedLine(const std::string& german, const QString& number) {
    if (const std::optional<int> count = WholeCount(number)) {
        const QString whole =
            QCoreApplication::translate(Context, german.c_str(), WholeNumber, *count);
        if (whole != QString::fromStdString(german)) {
            return whole.arg(number);
        }
    }
    return Translated(german).arg(number);
}

} // namespace

QString PlanetName(const planets::Planet& planet) {
    return Translated(std::string(planet.Name));
}

QString YearsLine(const planets::Planet& planet, const QString& number) {
    return CountedLine("%1 " + std::string(planet.Stem) + "jahre", number);
}

QString DaysLine(const planets::Planet& planet, const QString& number) {
    return CountedLine("%1 " + std::string(planet.Stem) + "tage", number);
}

QString AnniversaryCaption() {
    return QCoreApplication::translate(Context, "Jahrestag am ");
}

char DecimalSeparator() {
    const QString separator = Translated(",");
    if (separator.size() != 1 || separator.front().unicode() > 0x7F) {
        return ',';
    }
    return static_cast<char>(separator.front().unicode());
}

std::vector<SourceText> ChartSourceTexts() {
    std::vector<SourceText> texts;
    texts.reserve(SourceTexts.size() + WholeNumberTexts.size());
    for (const char* text : SourceTexts) {
        texts.push_back({Context, text, nullptr});
    }
    for (const WholeNumberText& text : WholeNumberTexts) {
        texts.push_back({Context, text.Text, text.Disambiguation});
    }
    return texts;
}

} // namespace chart
