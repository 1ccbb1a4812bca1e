#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the moon phases and season starts of `calendrier-cli ics` with PyEphem's (a
separate ephemeris, in universal time): for each year, each timed event is matched with
PyEphem's event of the same kind nearest to it, and the differences in seconds are
summed up (largest, median). Exit 1 when the largest or the median exceeds its limit.

Usage: scripts/check-ics-ephem.py path/to/calendrier-cli FIRST LAST [MAX MEDIAN]
       (default limits 90 and 40 seconds)"""
import datetime as dt, statistics, subprocess, sys
import ephem

CLI, FIRST, LAST = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
MAX_S = float(sys.argv[4]) if len(sys.argv) > 4 else 90
MEDIAN_S = float(sys.argv[5]) if len(sys.argv) > 5 else 40

# The UID's kind word (stable whatever the titles say) and PyEphem's search for it.
NEXT = {
    "lunes-nouvelle-lune": ephem.next_new_moon,
    "lunes-premier-quartier": ephem.next_first_quarter_moon,
    "lunes-pleine-lune": ephem.next_full_moon,
    "lunes-dernier-quartier": ephem.next_last_quarter_moon,
    "saisons-printemps": ephem.next_vernal_equinox,
    "saisons-ete": ephem.next_summer_solstice,
    "saisons-automne": ephem.next_autumnal_equinox,
    "saisons-hiver": ephem.next_winter_solstice,
}

def unfold(text):
    return text.replace("\r\n ", "").split("\r\n")

def events(year):
    out = subprocess.run([CLI, "ics", str(year), "--quoi", "lunes,saisons"], check=True,
                         capture_output=True).stdout.decode("utf-8")
    uid = start = None
    for line in unfold(out):
        if line.startswith("UID:"):
            uid = line[4:]
        elif line.startswith("DTSTART:"):
            start = dt.datetime.strptime(line[8:], "%Y%m%dT%H%M%SZ")
        elif line == "END:VEVENT":
            yield uid.split("@")[0][9:], start
            uid = start = None

diffs = {"lunes": [], "saisons": []}
worst = (0, None)
for year in range(FIRST, LAST + 1):
    for kind, start in events(year):
        truth = ephem.Date(NEXT[kind](ephem.Date(start - dt.timedelta(days=3)))).datetime()
        d = (start - truth).total_seconds()
        diffs[kind.split("-")[0]].append(d)
        if abs(d) > abs(worst[0]):
            worst = (d, f"{kind} {start:%Y-%m-%d %H:%M} (PyEphem {truth:%H:%M:%S})")

failed = False
diffs["tous"] = diffs["lunes"] + diffs["saisons"]
for name, values in diffs.items():
    absolute = [abs(v) for v in values]
    largest, median = max(absolute), statistics.median(absolute)
    print(f"{name}: {len(values)} événements {FIRST}-{LAST}, écart max {largest:.0f} s, "
          f"médian {median:.0f} s, moyen signé {statistics.mean(values):+.0f} s")
    failed |= largest > MAX_S or median > MEDIAN_S
print("plus grand écart :", f"{worst[0]:+.0f} s", worst[1])
sys.exit(1 if failed else 0)
