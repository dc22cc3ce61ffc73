#pragma once

#include <array>
#include <string_view>

namespace planets {

struct Planet {
    std::string_view Name; // drawn in bold under the picture, at most 7 characters
    std::string_view Stem; // put before "jahre" and "tage"; "Erd" marks Earth
    double OrbitYears;     // orbital period in Earth years
    double RotationDays;   // rotation period in Earth days
    int Tile;              // tile index in the planet picture sheet, 0..7
    int Row;               // 0 = upper chart row, 1 = lower
    int Column;            // chart column from the left, 0..3
};

// Table order is the tile order of the picture sheet and the reading order of the chart.
inline constexpr std::array<Planet, 8> PlanetTable{{
    {"Merkur", "Merkur", 0.2408467, 58.646225, 0, 0, 0},
    {"Venus", "Venus", 0.61519726, 243.0187, 1, 0, 1},
    {"Erde", "Erd", 1.0, 1.0, 2, 0, 2},
    {"Mars", "Mars", 1.8808476, 1.02595675, 3, 0, 3},
    {"Jupiter", "Jupiter", 11.862615, 0.41354, 4, 1, 0},
    {"Saturn", "Saturn", 29.447498, 0.44401, 5, 1, 1},
    {"Uranus", "Uranus", 84.016846, 0.71833, 6, 1, 2},
    {"Neptun", "Neptun", 164.79132, 0.67125, 7, 1, 3},
}};

// Earth years in days, held in extended precision. The planet-year count uses the sidereal
// year and the anniversary the tropical one; they are not interchangeable.
inline constexpr long double SiderealYearDays = 365.25636042L;
inline constexpr long double TropicalYearDays = 365.24219879L;

} // namespace planets
