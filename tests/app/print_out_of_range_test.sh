#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# F12 in the real program on a year the calendar does not show (year box "264", "0",
# empty, "9999", "10000"), with no printer installed: the PDF in the working folder holds what
# the window shows, the out-of-range text, and a box tells where it went. Runs on a
# private Xvfb display, driven with xdotool.
# Usage: print_out_of_range_test.sh PROGRAM
set -u
source "$(dirname "$0")/display_session.sh"
program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "$*"; status=1; }

start_display "$work" || exit 1
pids+=("$XVFB_PID")
mkdir "$work/temp" "$work/config"
cd "$work" || exit 1
XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" "$program" 15/01/2001 >/dev/null 2>&1 &
pid=$!
pids+=("$pid")
main=$(find_window "$pid" 2001)
[ -n "$main" ] || { echo "no year view"; exit 1; }

# The year box's text typed, a key pressed after it ("-" for none: typing stops at four
# digits, the Up arrow goes past), and the PDF written.
while read -r typed key pdf; do
    [ "$typed" = "-" ] && typed=""
    rm -f "$pdf"
    # The box takes digits and Backspace: nine of these empty it.
    xdotool windowfocus --sync "$main" key End $(printf 'BackSpace %.0s' {1..9})
    [ -n "$typed" ] && xdotool type --delay 50 "$typed"
    [ "$key" != "-" ] && xdotool key "$key"
    xdotool key F12
    box=$(find_window "$pid" "Calendrier Perpétuel")
    if [ -z "$box" ]; then
        fail "« $typed »: no message box"
        continue
    fi
    xdotool windowfocus --sync "$box" key Return
    if [ ! -s "$pdf" ]; then
        fail "« $typed »: no $pdf"
        continue
    fi
    text=$(pdftotext "$pdf" - | tr -s ' \n\f' ' ' | sed 's/^ //; s/ $//')
    [ "$text" = "Calendrier grégorien de 1583 à 5000." ] || fail "« $typed »: the page says « $text »"
done <<'CASES'
264 - Calendrier_264.pdf
0 - Calendrier_0.pdf
- - Calendrier_0.pdf
9999 - Calendrier_9999.pdf
9999 Up Calendrier_10000.pdf
CASES

kill -TERM "$pid"
wait "$pid" || fail "the program ended with status $?"
exit "$status"
