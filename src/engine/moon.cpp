// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/moon.h"

#include <array>
#include <cmath>

namespace {

// Reference new moon (6 January 2000) and mean synodic month, first edition values.
constexpr double ReferenceNewMoon = 2451550.09765;
constexpr double SynodicMonth = 29.530588853;
// 13/24 day: half a day from the Julian day's noon epoch to midnight, plus one hour of
// local time.
constexpr double LocalMidnightShift = 0.541666666666667;

struct Term {
    double coefficient;
    int eccentricityPower;  // 0, 1 or 2: the term is multiplied by E to that power
    int mPrime, m, f, omega;  // multiples of M', M, F and Omega in the sine's argument
};

// Periodic terms of the new moon, the full moon and the quarters (Meeus, chapter 47).
// clang-format off
constexpr Term NewMoonTerms[] = {
    {-0.40720, 0, 1, 0, 0, 0}, { 0.17241, 1, 0, 1, 0, 0}, { 0.01608, 0, 2, 0, 0, 0},
    { 0.01039, 0, 0, 0, 2, 0}, { 0.00739, 1, 1,-1, 0, 0}, {-0.00514, 1, 1, 1, 0, 0},
    { 0.00208, 2, 0, 2, 0, 0}, {-0.00111, 0, 1, 0,-2, 0}, {-0.00057, 0, 1, 0, 2, 0},
    { 0.00056, 1, 2, 1, 0, 0}, {-0.00042, 0, 3, 0, 0, 0}, { 0.00042, 1, 0, 1, 2, 0},
    { 0.00038, 1, 0, 1,-2, 0}, {-0.00024, 1, 2,-1, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 1, 2, 0, 0}, { 0.00004, 0, 2, 0,-2, 0}, { 0.00004, 0, 0, 3, 0, 0},
    { 0.00003, 0, 1, 1,-2, 0}, { 0.00003, 0, 2, 0, 2, 0}, {-0.00003, 0, 1, 1, 2, 0},
    { 0.00003, 0, 1,-1, 2, 0}, {-0.00002, 0, 1,-1,-2, 0}, {-0.00002, 0, 3, 1, 0, 0},
    { 0.00002, 0, 4, 0, 0, 0},
};
constexpr Term FullMoonTerms[] = {
    {-0.40614, 0, 1, 0, 0, 0}, { 0.17302, 1, 0, 1, 0, 0}, { 0.01614, 0, 2, 0, 0, 0},
    { 0.01043, 0, 0, 0, 2, 0}, { 0.00734, 1, 1,-1, 0, 0}, {-0.00515, 1, 1, 1, 0, 0},
    { 0.00209, 2, 0, 2, 0, 0}, {-0.00111, 0, 1, 0,-2, 0}, {-0.00057, 0, 1, 0, 2, 0},
    { 0.00056, 1, 2, 1, 0, 0}, {-0.00042, 0, 3, 0, 0, 0}, { 0.00042, 1, 0, 1, 2, 0},
    { 0.00038, 1, 0, 1,-2, 0}, {-0.00024, 1, 2,-1, 0, 0}, {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 1, 2, 0, 0}, { 0.00004, 0, 2, 0,-2, 0}, { 0.00004, 0, 0, 3, 0, 0},
    { 0.00003, 0, 1, 1,-2, 0}, { 0.00003, 0, 2, 0, 2, 0}, {-0.00003, 0, 1, 1, 2, 0},
    { 0.00003, 0, 1,-1, 2, 0}, {-0.00002, 0, 1,-1,-2, 0}, {-0.00002, 0, 3, 1, 0, 0},
    { 0.00002, 0, 4, 0, 0, 0},
};
constexpr Term QuarterTerms[] = {
    {-0.62801, 0, 1, 0, 0, 0}, { 0.17172, 1, 0, 1, 0, 0}, {-0.01183, 1, 1, 1, 0, 0},
    { 0.00862, 0, 2, 0, 0, 0}, { 0.00804, 0, 0, 0, 2, 0}, { 0.00454, 1, 1,-1, 0, 0},
    { 0.00204, 2, 0, 2, 0, 0}, {-0.00180, 0, 1, 0,-2, 0}, {-0.00070, 0, 1, 0, 2, 0},
    {-0.00040, 0, 3, 0, 0, 0}, {-0.00034, 1, 2,-1, 0, 0}, { 0.00032, 1, 0, 1, 2, 0},
    { 0.00032, 1, 0, 1,-2, 0}, {-0.00028, 2, 1, 2, 0, 0}, { 0.00027, 1, 2, 1, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, 1,-1,-2, 0}, { 0.00004, 0, 2, 0, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, { 0.00004, 0, 1,-2, 0, 0}, { 0.00003, 0, 1, 1,-2, 0},
    { 0.00003, 0, 0, 3, 0, 0}, { 0.00002, 0, 2, 0,-2, 0}, { 0.00002, 0, 1,-1, 2, 0},
    {-0.00002, 0, 3, 1, 0, 0},
};

// The additional corrections: coefficients of sin A1..A14, and A = a0 + a1 x in degrees
// (A1 also has a T^2 term).
constexpr double AdditionalCoefficients[14] = {
    0.000325, 0.000165, 0.000164, 0.000126, 0.000110, 0.000062, 0.000060,
    0.000056, 0.000047, 0.000042, 0.000040, 0.000037, 0.000035, 0.000023,
};
constexpr double AdditionalArguments[14][2] = {
    {299.77, 0.107408}, {251.88, 0.016321}, {251.83, 26.651886}, {349.42, 36.412478},
    {84.66, 18.206239}, {141.74, 53.303771}, {207.14, 2.453732}, {154.84, 7.30686},
    {34.52, 27.261239}, {207.19, 0.121824}, {291.34, 1.844379}, {161.72, 24.198154},
    {239.56, 25.513099}, {331.55, 3.592518},
};
// clang-format on

template <std::size_t N>
double periodicSum(const Term (&terms)[N], double e, double mPrime, double m, double f,
                   double omega)
{
    double sum = 0;
    for (const Term& t : terms) {
        const double scale = t.eccentricityPower == 0 ? 1 : t.eccentricityPower == 1 ? e : e * e;
        const double argument = t.mPrime * mPrime + t.m * m + t.f * f + t.omega * omega;
        sum += t.coefficient * scale * std::sin(argument);
    }
    return sum;
}

} // namespace

std::string_view PhaseName(int phaseCode)
{
    static constexpr std::array<std::string_view, 5> names{
        "", "Nouvelle lune", "Premier quartier", "Pleine lune", "Dernier quartier"};
    return phaseCode >= 1 && phaseCode <= 4 ? names[static_cast<std::size_t>(phaseCode)] : names[0];
}

double DegToRad(double& degrees)
{
    degrees -= 360.0 * std::floor(degrees / 360.0);
    return degrees * 0.0174532925199433;
}

JulianDay TruePhase(std::int32_t k, int q)
{
    const double x = k + q / 4.0;
    const double t = x / 1236.85;  // Julian centuries from 2000.0
    const double t2 = t * t, t3 = t2 * t, t4 = t3 * t;

    double j = ReferenceNewMoon + SynodicMonth * x + 0.0001337 * t2 - 0.00000015 * t3
               + 0.00000000073 * t4;

    double mDeg = 2.5534 + 29.10535669 * x - 0.0000218 * t2 - 0.00000011 * t3;
    double mPrimeDeg = 201.5643 + 385.81693528 * x + 0.0107438 * t2 + 0.00001239 * t3
                       - 0.000000058 * t4;
    double fDeg = 160.7108 + 390.67050274 * x - 0.0016341 * t2 - 0.00000227 * t3
                  + 0.000000011 * t4;
    double omegaDeg = 124.7746 - 1.5637558 * x + 0.0020691 * t2 + 0.00000215 * t3;
    const double m = DegToRad(mDeg);
    const double mPrime = DegToRad(mPrimeDeg);
    const double f = DegToRad(fDeg);
    const double omega = DegToRad(omegaDeg);

    const double e = 1 - 0.002516 * t - 0.0000074 * t2;  // eccentricity of Earth's orbit

    switch (q) {
    case 0:
        j += periodicSum(NewMoonTerms, e, mPrime, m, f, omega);
        break;
    case 2:
        j += periodicSum(FullMoonTerms, e, mPrime, m, f, omega);
        break;
    default: {
        j += periodicSum(QuarterTerms, e, mPrime, m, f, omega);
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mPrime)
                         - 0.00002 * std::cos(mPrime - m) + 0.00002 * std::cos(mPrime + m)
                         + 0.00002 * std::cos(2 * f);
        j += q == 1 ? w : -w;
        break;
    }
    }

    for (int i = 0; i < 14; ++i) {
        double a = AdditionalArguments[i][0] + AdditionalArguments[i][1] * x;
        if (i == 0)
            a -= 0.009173 * t2;
        j += AdditionalCoefficients[i] * std::sin(DegToRad(a));
    }
    return j;
}

namespace {

// The instants computed last, each in the slot of its quarter number (4 k + q) modulo the
// table's size.
struct KeptPhase {
    int quarters = 0;
    JulianDay instant = 0;
    bool valid = false;
};
std::array<KeptPhase, 64> keptPhases;
long long computations = 0;

// The instant of the principal phase of quarter number 4 k + q.
JulianDay truePhaseKept(int quarters)
{
    constexpr int slotCount = static_cast<int>(std::tuple_size_v<decltype(keptPhases)>);
    KeptPhase& kept = keptPhases[static_cast<std::size_t>((quarters % slotCount + slotCount) % slotCount)];
    if (!(kept.valid && kept.quarters == quarters)) {
        const std::int32_t k = FloorToInt(quarters / 4.0);
        kept = {quarters, TruePhase(k, quarters - 4 * k), true};
        ++computations;
    }
    return kept.instant;
}

// The quarter number of the mean principal phase nearest to an instant given in
// lunations since the reference new moon.
int nearestQuarter(double lunations)
{
    return FloorToInt(4 * lunations + 0.5);
}

// The local day on which an instant falls, as an integer count.
int localDay(JulianDay instant)
{
    return FloorToInt(instant + LocalMidnightShift);
}

} // namespace

long long PhaseComputations()
{
    return computations;
}

MoonPhase MoonPhaseOf(JulianDay j)
{
    const double lunations = (j - ReferenceNewMoon) / SynodicMonth;
    const int quarters = nearestQuarter(lunations);
    const std::int32_t k = FloorToInt(quarters / 4.0);
    const int q = quarters - 4 * k;  // [0, 3]
    const int eighths = FloorToInt(8 * lunations + 0.5);

    MoonPhase phase;
    phase.eighth = eighths - 8 * FloorToInt(eighths / 8.0);
    phase.instant = truePhaseKept(quarters);
    if (localDay(phase.instant) == localDay(j))
        phase.code = q + 1;
    return phase;
}

// A true phase lies within a day of its mean phase, and a principal phase's mean phase is
// the nearest to the days around it up to 3.6 days away: the phase that falls on a day is
// always the one MoonPhaseOf looks at for that day. Walking the quarters from the one
// before the first day's nearest gives each phase of the run once.
std::vector<PrincipalPhase> PrincipalPhasesOf(JulianDay first, int days)
{
    std::vector<PrincipalPhase> phases;
    const int firstDay = localDay(first);
    for (int quarters = nearestQuarter((first - ReferenceNewMoon) / SynodicMonth) - 1;; ++quarters) {
        const JulianDay instant = truePhaseKept(quarters);
        const int day = localDay(instant) - firstDay;
        if (day >= days)
            break;
        if (day >= 0) {
            const int q = quarters - 4 * FloorToInt(quarters / 4.0);
            phases.push_back({day, q + 1, instant});
        }
    }
    return phases;
}
