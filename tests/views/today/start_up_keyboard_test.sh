#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server and window manager, driven by the keyboard alone:
# the today strip, which opens by itself at the clock's first tick, leaves the keyboard
# with the year view, so that F4 pressed once the strip is up opens the month view.
# Usage: start_up_keyboard_test.sh <calendrier>
set -euo pipefail
source "$(dirname "$0")/../../app/display_session.sh"

program=$(realpath "$1")
require_tools Xvfb openbox xdotool || exit 1
# A display of its own, whichever number is free, with a window manager, and the program
# on it.
start_session || exit 1
start_program "$work" "$program" 15/04/2001

# The year view (its caption the year), then the strip at the clock's first tick.
wait_for windows_shown_are 2
expect_active 2001 "la bande du jour ouverte seule"

# The keys reach the year view: F4 opens the month, which takes the keyboard.
xdotool key F4
wait_for windows_shown_are 3
expect_active Avril "F4 dans la vue de l'année"

# Space hides the strip and shows it again; the month view keeps the keyboard.
xdotool key space
wait_for windows_shown_are 2
xdotool key space
wait_for windows_shown_are 3
expect_active Avril "la bande du jour montrée par Espace"
echo "la bande du jour s'ouvre sans prendre le clavier ; F4 ouvre Avril"
