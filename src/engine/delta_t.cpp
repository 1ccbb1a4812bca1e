// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/delta_t.h"

#include <array>
#include <cmath>

namespace {

// c0 + c1 t + c2 t² + ...
template <std::size_t N>
double Polynomial(const std::array<double, N>& c, double t)
{
    double sum = 0;
    for (std::size_t i = N; i-- > 0;)
        sum = sum * t + c[i];
    return sum;
}

// The long-term parabola of Morrison and Stephenson (2004).
double LongTermDeltaT(double y)
{
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
}

}  // namespace

// F. Espenak and J. Meeus, "Polynomial Expressions for Delta T", NASA Eclipse Web Site,
// 2006 (Five Millennium Canon of Solar Eclipses: -1999 to +3000), one expression per
// range of years, each range taking its first year. The calendar's years 1583..5000 need
// the ranges from +500 on; the expression after 2150, the long-term parabola, also
// serves beyond 3000, where the published ones end.
double DeltaT(double y)
{
    if (y < 1600)  // +500 .. +1600
        return Polynomial(std::array{1574.2, -556.01, 71.23472, 0.319781, -0.8503463, -0.005050998, 0.0083572073},
                          (y - 1000) / 100);
    if (y < 1700)
        return Polynomial(std::array{120.0, -0.9808, -0.01532, 1 / 7129.0}, y - 1600);
    if (y < 1800)
        return Polynomial(std::array{8.83, 0.1603, -0.0059285, 0.00013336, -1 / 1174000.0}, y - 1700);
    if (y < 1860)
        return Polynomial(std::array{13.72, -0.332447, 0.0068612, 0.0041116, -0.00037436, 0.0000121272,
                                     -0.0000001699, 0.000000000875},
                          y - 1800);
    if (y < 1900)
        return Polynomial(std::array{7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1 / 233174.0}, y - 1860);
    if (y < 1920)
        return Polynomial(std::array{-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, y - 1900);
    if (y < 1941)
        return Polynomial(std::array{21.20, 0.84493, -0.076100, 0.0020936}, y - 1920);
    if (y < 1961)
        return Polynomial(std::array{29.07, 0.407, -1 / 233.0, 1 / 2547.0}, y - 1950);
    if (y < 1986)
        return Polynomial(std::array{45.45, 1.067, -1 / 260.0, -1 / 718.0}, y - 1975);
    if (y < 2005)
        return Polynomial(std::array{63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599}, y - 2000);
    if (y < 2050)
        return Polynomial(std::array{62.92, 0.32217, 0.005589}, y - 2000);
    if (y < 2150)  // the last term joins the parabola at 2150
        return LongTermDeltaT(y) - 0.5628 * (2150 - y);
    return LongTermDeltaT(y);
}

// The published decimal year of a date: year + (month − 0.5) / 12, the middle of its
// month, close enough for a quantity that changes by a second a year.
JulianDay UniversalTimeOf(JulianDay dynamicalTime)
{
    const CivilDate date = DateOfDayNumber(FloorToInt(dynamicalTime - DayNumberToJulian));
    const double decimalYear = date.year + (date.month - 0.5) / 12;
    return dynamicalTime - DeltaT(decimalYear) / 86400;
}
