#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the sunrises and sunsets of `calendrier-cli soleil` with PyEphem's (a separate
ephemeris), read on the same clocks: the place's legal time from Python's own time-zone
reader (zoneinfo), or before it the place's local mean time (its longitude in hours).
PyEphem is asked for the sun's upper limb on a horizon lowered by the standard
refraction of 34', no atmosphere of its own. The tool writes minutes, so a difference
holds up to 30 s of rounding.

Two samples: the places below over 1900-2100, every STEP_YEARS-th year (each place
starting on its own year) and every STEP_DAYS-th day; and Paris over 1583-5000, every
20th year and every 6th day. Prints the largest difference of each; exit 1 when one
exceeds its limit (60 s, and 120 s for the long range).

Usage: scripts/check-sun-ephem.py path/to/calendrier-cli [STEP_YEARS STEP_DAYS]"""
import datetime as dt, re, subprocess, sys, zoneinfo
import ephem

CLI = sys.argv[1]
STEP_YEARS = int(sys.argv[2]) if len(sys.argv) > 2 else 5
STEP_DAYS = int(sys.argv[3]) if len(sys.argv) > 3 else 4

# key: latitude, longitude, zone, as the tool's table has them.
PLACES = {
    "paris": (48.86, 2.35, "Europe/Paris"),
    "brest": (48.39, -4.49, "Europe/Paris"),
    "strasbourg": (48.58, 7.75, "Europe/Paris"),
    "ajaccio": (41.93, 8.74, "Europe/Paris"),
    "pointe-a-pitre": (16.24, -61.53, "America/Guadeloupe"),
    "cayenne": (4.94, -52.33, "America/Cayenne"),
    "saint-denis": (-20.88, 55.45, "Indian/Reunion"),
    "mamoudzou": (-12.78, 45.23, "Indian/Mayotte"),
}
MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
          "septembre", "octobre", "novembre", "décembre"]
HEADER = re.compile(r"^Soleil à .*, (\S+) (\d+) \(")
DAY = re.compile(r"^  \S+ (\d+) \S+ +(\d+) h (\d\d) +(\d+) h (\d\d) ")


def tool_year(key, year):
    """{date: (rise minutes, set minutes)} as the tool writes them."""
    out = subprocess.run([CLI, "soleil", str(year), "--lieu", key], check=True,
                         capture_output=True).stdout.decode("utf-8")
    days, month = {}, None
    for line in out.splitlines():
        if m := HEADER.match(line):
            month = MONTHS.index(m.group(1)) + 1
        elif m := DAY.match(line):
            d = dt.date(year, month, int(m.group(1)))
            days[d] = (int(m.group(2)) * 60 + int(m.group(3)), int(m.group(4)) * 60 + int(m.group(5)))
    return days


def offset(instant, lon, zone):
    """Seconds from universal to the place's clock time at a UTC datetime."""
    local = instant.replace(tzinfo=dt.timezone.utc).astimezone(zone)
    if local.tzname() == "LMT":
        return round(lon * 240)
    return local.utcoffset().total_seconds()


def local_seconds(event, day, lon, zone):
    """The event's seconds after the midnight starting day, on the place's clock."""
    instant = ephem.Date(event).datetime()
    local = instant + dt.timedelta(seconds=offset(instant, lon, zone))
    return (local - dt.datetime(day.year, day.month, day.day)).total_seconds()


def largest_difference(key, years):
    lat, lon, zone_name = PLACES[key]
    zone = zoneinfo.ZoneInfo(zone_name)
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.pressure, observer.horizon = 0, "-0:34"
    sun = ephem.Sun()
    worst = (0, None)
    for year in years:
        days = tool_year(key, year)
        for d in sorted(days)[::STEP_DAYS]:
            # Start the search at the place's mean midnight, a safe distance before both.
            start = dt.datetime(d.year, d.month, d.day) - dt.timedelta(hours=lon / 15)
            observer.date = ephem.Date(start)
            for minutes, find in zip(days[d], (observer.next_rising, observer.next_setting)):
                seconds = local_seconds(find(sun), d, lon, zone)
                diff = abs(minutes * 60 - seconds)
                if diff > worst[0]:
                    worst = (diff, f"{key} {d} : {minutes // 60} h {minutes % 60:02d}, "
                                   f"ephem {seconds / 3600:.4f} h")
    return worst


failed = False
overall = (0, None)
for index, key in enumerate(PLACES):
    worst = largest_difference(key, range(1900 + index % STEP_YEARS, 2101, STEP_YEARS))
    print(f"{key} 1900-2100 : écart maximal {worst[0]:.0f} s ({worst[1]})")
    overall = max(overall, worst, key=lambda w: w[0])
failed |= overall[0] > 60
worst = largest_difference("paris", range(1583, 5001, 20))
print(f"paris 1583-5000 : écart maximal {worst[0]:.0f} s ({worst[1]})")
failed |= worst[0] > 120
sys.exit(1 if failed else 0)
