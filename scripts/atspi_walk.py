#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Walks the year view as a screen reader sees it, through AT-SPI.

Starts the calendar on the reference date 15/04/2001 (the page of April to June), finds
its year view on the accessibility bus, and checks that the page's 91 days are there,
each named with its full date, that a hit-test at a day's middle finds that day, and
that every object shown has a spoken name. Prints what it found; exits 1 on a fault.

Needs an X display, a session bus and python3-pyatspi (at-spi2-core), for instance:

    Xvfb :57 & DISPLAY=:57 dbus-run-session -- python3 scripts/atspi_walk.py build/src/app/calendrier
"""

import datetime
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WEEKDAYS = ["lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi", "dimanche"]
MONTHS = ["janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août",
          "septembre", "octobre", "novembre", "décembre"]
# Objects that hold or decorate others and are not spoken as controls of their own.
CONTAINERS = {pyatspi.ROLE_FILLER, pyatspi.ROLE_PANEL, pyatspi.ROLE_SCROLL_BAR,
              pyatspi.ROLE_SEPARATOR, pyatspi.ROLE_APPLICATION}


def full_date(day):
    """'dimanche 15 avril 2001', with the '1er' of the first of a month."""
    number = "1er" if day.day == 1 else str(day.day)
    return f"{WEEKDAYS[day.weekday()]} {number} {MONTHS[day.month - 1]} {day.year}"


def find_year_view(pid, timeout=30):
    deadline = time.time() + timeout
    while time.time() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is None:
                continue
            try:
                if app.get_process_id() != pid:
                    continue
            except Exception:
                continue
            # The year view's caption is the shown year.
            for frame in app:
                if frame is not None and frame.getRole() == pyatspi.ROLE_FRAME and frame.name == "2001":
                    return frame
        time.sleep(0.5)
    return None


def walk(obj, seen):
    seen.append(obj)
    for child in obj:
        if child is not None:
            walk(child, seen)


def says_something(name):
    return any(c.isalnum() for c in name)


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: atspi_walk.py PROGRAM")
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1")
    program = subprocess.Popen([os.path.abspath(sys.argv[1]), "15/04/2001"], env=env)
    faults = []
    try:
        frame = find_year_view(program.pid)
        if frame is None:
            sys.exit("The year view did not show on the accessibility bus.")
        seen = []
        walk(frame, seen)
        shown = [o for o in seen if o.getState().contains(pyatspi.STATE_SHOWING)]
        print(f"Objects under the year view: {len(seen)}, shown: {len(shown)}")

        unnamed = [o for o in shown
                   if o.getRole() not in CONTAINERS and not says_something(o.name)]
        for o in unnamed:
            faults.append(f"no spoken name: {o.getRoleName()} '{o.name}'")
        print(f"Shown objects without a spoken name: {len(unnamed)}")
        for o in shown:
            if o.getRole() != pyatspi.ROLE_LIST_ITEM:
                print(f"  {o.getRoleName()}: {o.name}")

        lists = [o for o in seen if o.getRole() == pyatspi.ROLE_LIST and o.name == "Jours"]
        if not lists:
            sys.exit("No list of days.")
        days = lists[0]
        first = datetime.date(2001, 4, 1)
        names = [days.getChildAtIndex(i).name for i in range(days.childCount)]
        print(f"Days in the list: {len(names)}")
        if len(names) != 91:
            faults.append(f"{len(names)} days instead of 91")
        misnamed = [(i, n) for i, n in enumerate(names)
                    if not n.startswith(full_date(first + datetime.timedelta(days=i)))]
        for i, n in misnamed:
            faults.append(f"day {i} named '{n}'")
        print(f"Days named with their full date: {len(names) - len(misnamed)}")
        for i in (0, 14, len(names) - 1):
            print(f"  {names[i]}")

        # The hit-test a screen reader makes under the mouse.
        easter = days.getChildAtIndex(14)
        x, y, w, h = easter.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        found = days.queryComponent().getAccessibleAtPoint(x + w // 2, y + h // 2, pyatspi.DESKTOP_COORDS)
        hit = found.name if found is not None else None
        print(f"At the middle of 15 April ({x + w // 2}, {y + h // 2}): {hit}")
        if hit != easter.name:
            faults.append("the hit-test at 15 April found something else")

        # A click on 15 April selects it: the selection is told and the day says so.
        told = []
        def listen(event):
            told.append((event.type, event.source.name if event.source else ""))
        kinds = ["object:selection-changed", "object:state-changed:selected",
                 "object:state-changed:focused", "focus:"]
        for kind in kinds:
            pyatspi.Registry.registerEventListener(listen, kind)
        subprocess.run(["xdotool", "mousemove", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)
        loop = GLib.MainLoop()
        GLib.timeout_add(2000, loop.quit)
        loop.run()
        for kind in kinds:
            pyatspi.Registry.deregisterEventListener(listen, kind)
        selected = easter.getState().contains(pyatspi.STATE_SELECTED)
        print(f"After a click on 15 April: selected {selected}; events told:")
        for kind, source in told:
            print(f"  {kind} from '{source}'")
        if not selected or not any(source == easter.name for _, source in told):
            faults.append("the click on 15 April was not told")
    finally:
        program.terminate()
        program.wait()
    for fault in faults:
        print("FAULT:", fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
