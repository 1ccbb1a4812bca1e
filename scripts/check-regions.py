#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the holidays each region adds to the mainland's against python3-holidays (a
list kept apart from this program) over a span of years: the days named by the "R" lines
of `calendrier-cli annee --tsv --region R` must be those python3-holidays gives the region
and not the mainland. Each of them must be a rest day, no other day's label may differ
from the mainland's, and `ics --quoi feries` must add one holiday event on each.

Usage: scripts/check-regions.py path/to/calendrier-cli FIRST LAST   (exit 1 on a fault)"""
import datetime as dt, re, subprocess, sys
import holidays

CLI, FIRST, LAST = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
# The program's keys and python3-holidays' names of the same regions.
REGIONS = {
    "alsace-moselle": "Alsace-Moselle", "guadeloupe": "Guadeloupe", "martinique": "Martinique",
    "guyane": "Guyane", "reunion": "La Réunion", "mayotte": "Mayotte",
}
# python3-holidays renames Christmas in Alsace-Moselle ("Premier jour de Noël"): a name,
# not a day more.
RENAMED = {"Premier jour de Noël"}
faults = []

def run(args):
    result = subprocess.run([CLI] + args, capture_output=True, check=True)
    return result.stdout.decode("utf-8")

def tsv(region):
    """Label and flags of each day, and the days of the R lines."""
    days, regional = {}, set()
    args = ["annee", str(FIRST), str(LAST), "--tsv"] + (["--region", region] if region else [])
    for line in run(args).splitlines():
        fields = line.split("\t")
        if fields[0] == "R":
            regional.add(dt.date.fromordinal(int(fields[1]) - 366))
        elif re.fullmatch(r"\d{4}-\d\d-\d\d", fields[0]):
            days[dt.date.fromisoformat(fields[0])] = (int(fields[3]), fields[5])
    return days, regional

def holiday_uids(region):
    args = ["ics", f"{FIRST}-01-01", f"{LAST}-12-31", "--quoi", "feries"] + (["--region", region] if region else [])
    return set(re.findall(r"^UID:(\S+)\r$", run(args), re.M))

def names(prov):
    years = range(FIRST, LAST + 1)
    try:
        table = holidays.France(prov=prov, years=years)
    except TypeError:  # later versions call the region a subdivision
        table = holidays.France(subdiv=prov, years=years)
    return {day: set(name.split(", ")) for day, name in table.items()}

mainland_days, mainland_regional = tsv(None)
mainland_names = names("Métropole")
mainland_uids = holiday_uids(None)
if mainland_regional:
    faults.append(f"métropole : lignes R {sorted(mainland_regional)}")
for key, prov in REGIONS.items():
    days, regional = tsv(key)
    region_names = names(prov)
    expected = {day for day, n in region_names.items()
                if n - mainland_names.get(day, set()) - RENAMED}
    for day in sorted(regional ^ expected):
        faults.append(f"{key} : {day} {'en trop' if day in regional else 'manquant'}")
    for day in sorted(regional):
        if not days[day][0] & 1:
            faults.append(f"{key} : {day} n'est pas un jour de repos")
    relabelled = {day for day in days if days[day][1] != mainland_days[day][1]}
    for day in sorted(relabelled - regional):
        faults.append(f"{key} : {day} renommé {days[day][1]!r} sans être un jour de la région")
    added = {dt.date(int(uid[:4]), int(uid[4:6]), int(uid[6:8])) for uid in holiday_uids(key) - mainland_uids}
    for day in sorted(added ^ regional):
        faults.append(f"{key} : {day} {'en trop' if day in added else 'manquant'} dans l'export iCalendar")
    print(f"{key} : {len(regional)} jours ajoutés de {FIRST} à {LAST}")

for f in faults:
    print(f, file=sys.stderr)
sys.exit(1 if faults else 0)
