#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Holds the calendar's Julian day numbers, Julian calendar dates and Republican dates
against python3-convertdate's: the Republican date and day name of every day from
22 September 1792 to 31 December 1805, and the Julian day number and Julian calendar
date of every hundredth day of 1583-5000. Prints each difference; exit 1 on any.

convertdate's method "romme" is asked for: up to the year XIV it is the rule the
calendar kept (a sixth complementary day in the years III, VII and XI), and it agrees
with the slower computation of the autumn equinoxes.

Usage: scripts/check-calendars-convertdate.py path/to/calendar_dates_table"""
import subprocess, sys, unicodedata
from convertdate import french_republican, julian, julianday

TABLE = sys.argv[1]

# Names that convertdate spells otherwise: hyphens it leaves out, an accent, and its
# words for the complementary days ("La Fête de la Vertu" for our "jour de la Vertu").
SPELLINGS = {
    "Bâton d'or": "Bâton-d'or",
    "Bouillon blanc": "Bouillon-blanc",
    "Épine vinette": "Épine-vinette",
    "Chamerisier": "Chamérisier",
}


def rows(first, last, step):
    out = subprocess.run([TABLE, first, last, str(step)], check=True,
                         capture_output=True).stdout.decode("utf-8")
    return [line.split("\t") for line in out.splitlines()]


def same_name(ours, theirs):
    theirs = unicodedata.normalize("NFC", theirs).strip()
    theirs = SPELLINGS.get(theirs, theirs).replace("La Fête ", "jour ")
    return unicodedata.normalize("NFC", ours) == theirs


failures = []
for fields in rows("1583-01-01", "5000-12-31", 100):
    iso, jdn, jul = fields[0], int(fields[1]), fields[2]
    y, m, d = map(int, iso.split("-"))
    theirs_jd = julianday.from_gregorian(y, m, d) + 0.5
    if jdn != theirs_jd:
        failures.append(f"{iso} : jour julien {jdn}, convertdate {theirs_jd}")
    theirs_jul = "%04d-%02d-%02d" % julian.from_gregorian(y, m, d)
    if jul != theirs_jul:
        failures.append(f"{iso} : julien {jul}, convertdate {theirs_jul}")

count = 0
for fields in rows("1792-09-20", "1806-01-02", 1):
    iso = fields[0]
    y, m, d = map(int, iso.split("-"))
    inside = "1792-09-22" <= iso <= "1805-12-31"
    if not inside:
        if len(fields) > 3:
            failures.append(f"{iso} : date républicaine hors du calendrier")
        continue
    count += 1
    theirs = french_republican.from_gregorian(y, m, d, method="romme")
    ours = tuple(map(int, fields[3:6]))
    if ours != theirs:
        failures.append(f"{iso} : républicain {ours}, convertdate {theirs}")
    theirs_name = french_republican.day_name(theirs[1], theirs[2])
    if not same_name(fields[6], theirs_name):
        failures.append(f"{iso} : nom « {fields[6]} », convertdate « {theirs_name} »")

for failure in failures:
    print(failure)
print(f"{count} jours républicains, {len(failures)} différences")
sys.exit(1 if failures else 0)
