#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# What the real program tells screen readers through AT-SPI, heard by the listener of
# tests/tools on the accessibility bus of a session of its own, the keyboard driven by
# xdotool on a display of its own with a window manager:
# - the month view opened with F4 is named with its month and year, and Page Down and
#   Page Up name it with each new month, which takes the focus (what a reader says);
# - in the help, Tab focuses the links one after the other, each named with its text.
# Usage: dbus-run-session -- screen_reader_events_test.sh <calendrier>
set -uo pipefail
here=$(dirname "$0")
source "$here/display_session.sh"

program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "pas de bus de session : lancer sous dbus-run-session"; exit 1; }

fail() {
    echo "ÉCHEC : $*" >&2
    echo "--- événements entendus :" >&2
    cat "$work/events" >&2
    exit 1
}

start_display "$work" || exit 1
pids+=("$XVFB_PID")
start_window_manager "$work" || exit 1
pids+=("$WM_PID")

/usr/bin/python3 "$here/../tools/atspi_listener.py" >"$work/events" 2>"$work/listener.err" &
pids+=("$!")
wait_for grep -q "^# à l'écoute" "$work/events" || { cat "$work/listener.err" >&2; exit 1; }

mkdir "$work/temp" "$work/config"
(cd "$work" && exec env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 HOME="$work" \
    XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" "$program" 15/04/2001 >"$work/output" 2>&1) &
calendar=$!
pids+=("$calendar")

# heard PATTERN: a line of the listener's matches the extended regular expression.
heard() {
    grep -qE "$1" "$work/events"
}
# key WINDOW KEY: the key, sent to that window once it has the keyboard.
key() {
    xdotool windowactivate --sync "$1" key "$2"
}

# The year view's year box has the keyboard, and the bus carries what the program says.
wait_for heard '^focus: \| text \| Année \|' || fail "le calendrier ne parle pas sur le bus"

year=$(find_window "$calendar" 2001)
[ -n "$year" ] || fail "pas de vue de l'année"
key "$year" F4
wait_for heard '^focus: \| frame \| Avril 2001 \|' || fail "F4 : la vue du mois n'est pas nommée « Avril 2001 »"
month=$(xdotool getactivewindow)
key "$month" Next
wait_for heard 'accessible-name \| frame \| Mai 2001 \|' || fail "Pg Suiv : la fenêtre n'est pas renommée « Mai 2001 »"
wait_for heard '^focus: \| label \| Mai 2001 \|' || fail "Pg Suiv : « Mai 2001 » ne prend pas le focus"
key "$month" Prior
key "$month" Prior
wait_for heard '^focus: \| label \| Mars 2001 \|' || fail "Pg Préc : « Mars 2001 » ne prend pas le focus"

key "$year" F1
wait_for heard '^focus: \| document frame \| Manuel \|' || fail "F1 : le manuel n'est pas un document"
help=$(xdotool getactivewindow)
key "$help" Tab
wait_for heard '^focus: \| link \| Afficher la vue de l.année \|' || fail "Tab : le lien n'est pas dit"
key "$help" Tab
wait_for heard '^focus: \| link \| fêtes \|' || fail "Tab : le lien suivant n'est pas dit"
exit 0
