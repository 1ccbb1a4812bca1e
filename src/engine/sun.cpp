// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/sun.h"

#include "engine/civil_time.h"
#include "engine/delta_t.h"

#include <cmath>
#include <numbers>

// The method of J. Meeus, Astronomical Algorithms (2nd ed., 1998): the sun's apparent
// right ascension and declination from the low-accuracy theory of chapter 25 (about 0.01°),
// Greenwich mean sidereal time from chapter 12, and the rising and setting of chapter 15,
// each event found by iterating on its own instant so that the sun's motion during the
// day is followed. Angles in degrees, times as Julian days of universal time unless said.

namespace {

constexpr double Degree = std::numbers::pi / 180;
constexpr double J2000 = 2451545.0;
constexpr double UnixEpochJulian = 2440587.5;  // 1970-01-01 0h UT
constexpr double SecondsPerDay = 86400;
// Altitude of the sun's centre when its upper limb rises: refraction 34', semi-diameter 16'.
constexpr double RiseAltitude = -0.8333;

double sinDeg(double a) { return std::sin(a * Degree); }
double cosDeg(double a) { return std::cos(a * Degree); }

// a brought into -180..180.
double signedAngle(double a)
{
    a = std::fmod(a, 360.0);
    if (a > 180)
        a -= 360;
    else if (a < -180)
        a += 360;
    return a;
}

struct Equatorial {
    double rightAscension = 0;
    double declination = 0;
};

// The sun's apparent place at the dynamical time jde (Meeus 25.2 to 25.8, 22.2).
Equatorial sunAt(double jde)
{
    const double t = (jde - J2000) / 36525;  // Julian centuries
    const double meanLongitude = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double meanAnomaly = 357.52911 + t * (35999.05029 - t * 0.0001537);
    const double centre = (1.914602 - t * (0.004817 + t * 0.000014)) * sinDeg(meanAnomaly)
        + (0.019993 - t * 0.000101) * sinDeg(2 * meanAnomaly) + 0.000289 * sinDeg(3 * meanAnomaly);
    const double node = 125.04 - 1934.136 * t;
    const double longitude = meanLongitude + centre - 0.00569 - 0.00478 * sinDeg(node);
    const double obliquity = 23.4392911 - t * (0.0130042 + t * (1.64e-7 - t * 5.04e-7))
        + 0.00256 * cosDeg(node);
    return {std::atan2(cosDeg(obliquity) * sinDeg(longitude), cosDeg(longitude)) / Degree,
            std::asin(sinDeg(obliquity) * sinDeg(longitude)) / Degree};
}

// Greenwich mean sidereal time at the universal time jd (Meeus 12.4).
double siderealTime(double jd)
{
    const double t = (jd - J2000) / 36525;
    return 280.46061837 + 360.98564736629 * (jd - J2000) + t * t * (0.000387933 - t / 38710000);
}

// cos of the hour angle at which the sun stands at the rising altitude (Meeus 15.1);
// beyond -1 it stays up, beyond 1 it stays down.
double cosRiseHourAngle(double latitude, double declination)
{
    return (sinDeg(RiseAltitude) - sinDeg(latitude) * sinDeg(declination))
        / (cosDeg(latitude) * cosDeg(declination));
}

struct Sky {
    double deltaT;  // days
    double latitude;
    double longitude;
};

// The rise (side -1) or set (side +1) nearest to the universal time guess; nothing when the
// sun does not cross the horizon there.
std::optional<double> crossingNear(double guess, int side, const Sky& sky)
{
    double jd = guess;
    for (int i = 0; i < 8; ++i) {
        const Equatorial sun = sunAt(jd + sky.deltaT);
        const double c = cosRiseHourAngle(sky.latitude, sun.declination);
        if (c < -1 || c > 1)
            return std::nullopt;
        const double wanted = side * std::acos(c) / Degree;
        const double hourAngle = siderealTime(jd) + sky.longitude - sun.rightAscension;
        // The hour angle grows 360.9856° a day, less the sun's own motion: 360° is close
        // enough for the step, which the next round corrects.
        const double step = signedAngle(wanted - hourAngle) / 360;
        jd += step;
        if (std::abs(step) * SecondsPerDay < 0.1)
            return jd;
    }
    return jd;
}

struct LocalEvent {
    std::optional<double> seconds;  // after the place's midnight
    double universal = 0;           // Julian day
    bool legalTime = true;
};

// The event of the solar day that has its local noon on day n: seconds after the local
// midnight of n, or nothing when it falls on another day (a typed place far from its
// zone's meridian) or does not happen.
LocalEvent localEvent(DayNumber n, int side, const Place& place, const Sky& sky)
{
    const double midnightUt = n + DayNumberToJulian;
    for (const double shift : {0.0, -1.0, 1.0}) {
        const double noon = midnightUt + 0.5 - place.longitude / 360 + shift;
        const std::optional<double> jd = crossingNear(noon + side * 0.25, side, sky);
        if (!jd)
            continue;  // near a polar day or night, a neighbouring solar day may have it
        const double unixSeconds = (*jd - UnixEpochJulian) * SecondsPerDay;
        const CivilOffset offset = CivilOffsetAt(place, std::llround(unixSeconds));
        const double seconds = (*jd - midnightUt) * SecondsPerDay + offset.seconds;
        if (seconds >= 0 && seconds < SecondsPerDay)
            return {seconds, *jd, offset.legalTime};
    }
    return {};
}

} // namespace

SunDay SunOf(DayNumber n, const Place& place)
{
    const double noon = n + DayNumberToJulian + 0.5 - place.longitude / 360;
    const double year = 2000 + (noon - J2000) / 365.25;
    const Sky sky{DeltaT(year) / SecondsPerDay, place.latitude, place.longitude};

    SunDay day;
    const LocalEvent rise = localEvent(n, -1, place, sky);
    const LocalEvent set = localEvent(n, +1, place, sky);
    day.rise = rise.seconds;
    day.set = set.seconds;
    if (rise.seconds && set.seconds && set.universal > rise.universal) {
        day.daylight = (set.universal - rise.universal) * SecondsPerDay;
        day.legalTime = rise.legalTime && set.legalTime;
    } else if (!rise.seconds && !set.seconds) {
        const double c = cosRiseHourAngle(place.latitude, sunAt(noon + sky.deltaT).declination);
        day.alwaysUp = c < -1;
        day.alwaysDown = c > 1;
        if (day.alwaysUp)
            day.daylight = SecondsPerDay;
        else if (day.alwaysDown)
            day.daylight = 0;
    }
    if (!rise.seconds || !set.seconds)
        day.legalTime = CivilOffsetAt(place, std::llround((noon - UnixEpochJulian) * SecondsPerDay)).legalTime;
    return day;
}
