#include "chart/chart_words.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace chart {

namespace {

// The translations file the chart's words under this context.
constexpr const char* Context = "Chart";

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
    //: wording, and keep %1 first if the language allows.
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
    //: Third line of each planet's block, before the date of the next full planet year shown on
    //: the line below it ("anniversary on"). Keep the trailing space. At most 234 pixels.
    QT_TRANSLATE_NOOP("Chart", "Jahrestag am "),
    //: The decimal separator of the years and days lines, one character: the one the language
    //: writes between whole part and decimals (German ",", English ".").
    QT_TRANSLATE_NOOP("Chart", ","),
};
// clang-format on

QString Translated(const std::string& german) {
    return QCoreApplication::translate(Context, german.c_str());
}

} // namespace

QString PlanetName(const planets::Planet& planet) {
    return Translated(std::string(planet.Name));
}

QString YearsLine(const planets::Planet& planet, const QString& number) {
    return Translated("%1 " + std::string(planet.Stem) + "jahre").arg(number);
}

QString DaysLine(const planets::Planet& planet, const QString& number) {
    return Translated("%1 " + std::string(planet.Stem) + "tage").arg(number);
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
    texts.reserve(SourceTexts.size());
    for (const char* text : SourceTexts) {
        texts.push_back({Context, text});
    }
    return texts;
}

} // namespace chart
