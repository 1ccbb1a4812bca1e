// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/seasons.h"

#include <cmath>

// clang-format off
// Meeus, table 27.C: the 24 periodic terms (A, B, C) of the equinoxes and solstices,
// B and C in degrees.
const std::array<double, 73> SeasonTerms = {
    0,
    485, 324.96,   1934.136,   203, 337.23,  32964.467,   199, 342.08,     20.186,
    182,  27.85, 445267.112,   156,  73.14,  45036.886,   136, 171.52,  22518.443,
     77, 222.54,  65928.934,    74, 296.72,   3034.906,    70, 243.58,   9037.513,
     58, 119.81,  33718.147,    52, 297.17,    150.678,    50,  21.02,   2281.226,
     45, 247.54,  29929.562,    44, 325.15,  31555.956,    29,  60.93,   4443.417,
     18, 155.12,  67555.328,    17, 288.79,   4562.452,    16, 198.04,  62894.029,
     14, 199.76,  31436.921,    12,  95.39,  14577.848,    12, 287.11,  31931.756,
     12, 320.81,  34777.259,     9, 227.73,   1222.114,     8,  15.45,  16859.074,
};
// clang-format on

double CosDeg(double degrees)
{
    return std::cos(degrees * 0.017453292519943278);
}

void SeasonCorrect(JulianDay& j0)
{
    const double t = (j0 - 2451545) / 36525;  // Julian centuries from J2000.0
    const double w = 35999.373 * t - 2.47;     // degrees
    const double deltaLambda = 1 + 0.0334 * CosDeg(w) + 0.0007 * CosDeg(2 * w);
    double s = 0;
    for (std::size_t i = 1; i <= 70; i += 3)
        s += SeasonTerms[i] * CosDeg(SeasonTerms[i + 1] + SeasonTerms[i + 2] * t);
    j0 = j0 + 0.00001 * s / deltaLambda - 1.0 / 24;
}

std::array<JulianDay, 4> SeasonStarts(double y)
{
    const double y2 = y * y, y3 = y2 * y, y4 = y3 * y;
    // Meeus, table 27.B: mean instants for the years +1000..+3000.
    std::array<JulianDay, 4> starts = {
        2451623.80984 + 365242.37404 * y + 0.05169 * y2 - 0.00411 * y3 - 0.00057 * y4,
        2451716.56767 + 365241.62603 * y + 0.00325 * y2 + 0.00888 * y3 - 0.00030 * y4,
        2451810.21715 + 365242.01767 * y - 0.11575 * y2 + 0.00337 * y3 + 0.00078 * y4,
        2451900.05952 + 365242.74049 * y - 0.06223 * y2 - 0.00823 * y3 + 0.00032 * y4,
    };
    for (JulianDay& j : starts)
        SeasonCorrect(j);
    return starts;
}
