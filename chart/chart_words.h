#pragma once

#include "planets/planet_table.h"

#include <QString>

#include <vector>

// The chart's words in the language of the translations the application has installed, and in
// German, the original, where none is. The German texts are the keys of the translations.
namespace chart {

// The planet's name, drawn in bold under its picture.
[[nodiscard]] QString PlanetName(const planets::Planet& planet);

// The years and days lines around a number already written in the language's way: in German
// the number, a space and the planet's stem with "jahre" or "tage" ("23,44 Marsjahre"). A number
// without decimals takes the plural form of its count, one with decimals the form for fractions.
[[nodiscard]] QString YearsLine(const planets::Planet& planet, const QString& number);
[[nodiscard]] QString DaysLine(const planets::Planet& planet, const QString& number);

// The line above the date of the next birthday on the planet, "Jahrestag am " with its trailing
// space.
[[nodiscard]] QString AnniversaryCaption();

// The character the language writes between a number's whole part and its decimals: ',' in
// German, '.' in English.
[[nodiscard]] char DecimalSeparator();

// The German source texts of the chart, each with the context the translations file it under
// and the disambiguation of the plural messages for whole numbers (none for the others), for the
// checks that every one of them is translated.
struct SourceText {
    const char* Context;
    const char* Text;
    const char* Disambiguation;
};
[[nodiscard]] std::vector<SourceText> ChartSourceTexts();

} // namespace chart
