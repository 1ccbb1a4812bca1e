#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints what the calendar tells screen readers, one line per event, as AT-SPI gives it.

    dbus-run-session -- tests/tools/atspi_listener.py [--text] [--seconds N] [--app NAME]

Start it on the session bus of the program (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 makes Qt
speak to AT-SPI without a desktop that asks it to). Each line holds the event, then the
object's role, name and description, and for a value change its new value:

    focus  | list item | Lundi 16 Avril 2001 Lundi de Pâques | ...

--text also prints the changes of text and caret (what a screen reader reads again after
a key in a text box). The listener ends after --seconds (none: on Ctrl+C or SIGTERM).
Needs python3-pyatspi (Debian), run by the system's python3.
"""

import argparse
import signal
import sys

import pyatspi

EVENTS = [
    "focus:",
    "object:state-changed:focused",
    "object:property-change:accessible-name",
    "object:property-change:accessible-value",
    "object:property-change:accessible-description",
    "object:value-changed",
    "object:selection-changed",
    "object:active-descendant-changed",
    "object:announcement",
    "window:activate",
]
TEXT_EVENTS = ["object:text-changed", "object:text-caret-moved"]


def describe(accessible):
    """Role, name and description of an object; what cannot be read says so."""
    try:
        return "%s | %s | %s" % (accessible.getRoleName(), accessible.name, accessible.description)
    except Exception as error:  # the object may be gone by the time we ask
        return "? | (%s)" % error.__class__.__name__


def value_of(accessible):
    try:
        return " | valeur %s" % accessible.queryValue().currentValue
    except Exception:
        pass
    try:
        text = accessible.queryText()
        return " | texte %r" % text.getText(0, text.characterCount)
    except Exception:
        return ""


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--app", default="", help="application name (default: every application)")
    parser.add_argument("--text", action="store_true", help="also the text and caret changes")
    parser.add_argument("--seconds", type=float, default=0, help="end after this time")
    options = parser.parse_args()

    def show(event):
        try:
            app = event.source.getApplication().name
        except Exception:
            app = ""
        if options.app and app != options.app:
            return
        # A state change says whether the state was set (1) or cleared (0): only a focus
        # gained is a focus event.
        if event.type.startswith("object:state-changed") and event.detail1 != 1:
            return
        line = "%s | %s" % (event.type, describe(event.source))
        if event.type.startswith("object:text"):
            line += " | %s %s %r" % (event.detail1, event.detail2, event.any_data)
        elif "value" in event.type:
            line += value_of(event.source)
        elif event.type == "object:announcement":
            line += " | %r" % event.any_data
        elif event.type == "object:active-descendant-changed" and event.any_data is not None:
            line += " | " + describe(event.any_data)
        print(line, flush=True)

    pyatspi.Registry.registerEventListener(show, *(EVENTS + (TEXT_EVENTS if options.text else [])))
    print("# à l'écoute", flush=True)  # what comes after this line is heard
    signal.signal(signal.SIGTERM, lambda *_: pyatspi.Registry.stop())
    if options.seconds > 0:
        from gi.repository import GLib

        GLib.timeout_add(int(options.seconds * 1000), lambda: pyatspi.Registry.stop())
    try:
        pyatspi.Registry.start()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
