#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads `calendrier-cli ics YEAR` back with python3-icalendar (a parser of its own) for
each year given, with every kind of event: every event has a unique UID, a DTSTAMP and
a DTSTART; a whole-day event lies on the day its UID names, in YEAR, and ends the next
day; a timed one is in UTC, less than a day before or after that day (the calendar marks
the day of its own instant plus one hour; universal time is up to nine hours earlier by
the year 5000).

Usage: scripts/check-ics-years.py path/to/calendrier-cli YEAR...   (exit 1 on a fault)"""
import datetime as dt, subprocess, sys
from icalendar import Calendar

CLI = sys.argv[1]
ALL_KINDS = "feries,fetes,repos,ponts,lunes,saisons,saints"
faults = []

def fault(year, text):
    faults.append(f"{year} : {text}")

for year in [int(y) for y in sys.argv[2:]]:
    run = subprocess.run([CLI, "ics", str(year), "--quoi", ALL_KINDS], capture_output=True)
    if run.returncode != 0:
        fault(year, f"code de sortie {run.returncode} : {run.stderr.decode()}")
        continue
    text = run.stdout.decode("utf-8")
    try:
        events = Calendar.from_ical(text).walk("VEVENT")
        for event in events:
            event.decoded("DTSTART")
    except Exception as error:  # the parser's own complaint, whatever its kind
        fault(year, f"illisible : {error!r}")
        continue
    if len(events) != text.count("BEGIN:VEVENT\r\n") or len(events) < 365:
        fault(year, f"{len(events)} événements lus sur {text.count('BEGIN:VEVENT')}")
    uids = set()
    for event in events:
        uid = str(event.get("UID"))
        if uid in uids:
            fault(year, f"UID en double {uid}")
        uids.add(uid)
        if "DTSTAMP" not in event or not isinstance(event.decoded("DTSTAMP"), dt.datetime):
            fault(year, f"{uid} : DTSTAMP absent ou illisible")
        marked = dt.date(int(uid[0:4]), int(uid[4:6]), int(uid[6:8]))
        if marked.year != year:
            fault(year, f"{uid} : jour hors de l'année")
        start = event.decoded("DTSTART")
        if isinstance(start, dt.datetime):
            if start.utcoffset() != dt.timedelta(0):
                fault(year, f"{uid} : heure hors UTC {start}")
            noon = dt.datetime.combine(marked, dt.time(12), tzinfo=start.tzinfo)
            if abs(start - noon) >= dt.timedelta(hours=36):
                fault(year, f"{uid} : instant {start} loin du jour marqué")
            if "DTEND" in event:
                fault(year, f"{uid} : DTEND sur un instant")
        else:
            if start != marked:
                fault(year, f"{uid} : DTSTART {start}")
            if event.decoded("DTEND") != marked + dt.timedelta(days=1):
                fault(year, f"{uid} : DTEND {event.decoded('DTEND')}")
    print(f"{year} : {len(events)} événements relus")

for line in faults[:20]:
    print(line, file=sys.stderr)
sys.exit(1 if faults else 0)
