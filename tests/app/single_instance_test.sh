#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# One program per session, with the real program on a display of its own with a window
# manager, on the session bus that the test run gives it (dbus-run-session):
# - a second launch with a date shows the first program's year view in front, on that
#   date, and ends with status 0, opening no window (nor a second today strip);
# - a second launch without a date brings the year view to the front as it is;
# - without a session bus, or while the first program does not answer (stopped), a
#   launch starts as a program of its own.
# Usage: dbus-run-session -- single_instance_test.sh <calendrier>
set -uo pipefail
source "$(dirname "$0")/display_session.sh"

program=$(realpath "$1")
work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        kill -CONT "$pid" 2>/dev/null
        kill "$pid" 2>/dev/null
    done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || { echo "pas de bus de session : lancer sous dbus-run-session"; exit 1; }

fail() {
    echo "ÉCHEC : $*" >&2
    exit 1
}

# A display of its own, whichever number is free, with a window manager.
start_display "$work" || exit 1
pids+=("$XVFB_PID")
start_window_manager "$work" || exit 1
pids+=("$WM_PID")

mkdir "$work/temp" "$work/config"
# launch [ENV=VALUE...] -- [ARGUMENTS...]: the program on that display, with settings of
# its own; its process id in $launched.
launch() {
    local environment=()
    while [ "$1" != "--" ]; do environment+=("$1"); shift; done
    shift
    (cd "$work" && exec env QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" \
        TEMP="$work/temp" "${environment[@]}" "$program" "$@" >>"$work/output" 2>&1) &
    launched=$!
    pids+=("$launched")
}
shownWindows() {
    xdotool search --onlyvisible --name '' 2>/dev/null | sort
}
windowsOf() {
    xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l
}
windowsOfAre() {
    [ "$(windowsOf "$1")" -eq "$2" ]
}
# The window manager has dealt with what the programs asked of it once it answers a
# request made after them: one more desktop, asked for and seen.
desktopsAre() {
    [ "$(xdotool get_num_desktops)" = "$1" ]
}
settle() {
    local desktops=$(($(xdotool get_num_desktops) + 1))
    xdotool set_num_desktops "$desktops"
    wait_for desktopsAre "$desktops"
}
activeIs() {
    [ "$(xdotool getactivewindow getwindowpid 2>/dev/null)" = "$1" ] &&
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$2" ]
}
# The visible window of process $1 titled $2, once there (a search may fail while the
# program makes and drops windows at start-up, and is then made again).
yearWindowOf() {
    local window
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && { echo "$window"; return 0; }
        sleep 0.1
    done
}

# The first program: its year view and, at the clock's first tick, its today strip.
launch -- 15/04/2001
first=$launched
wait_for windowsOfAre "$first" 2 || fail "le premier programme n'a pas ouvert ses deux fenêtres"
windows=$(shownWindows)
xdotool windowminimize "$(yearWindowOf "$first" 2001)"
settle

# second_launch EXPECTED-YEAR [ARGUMENTS...]: a second launch ends with status 0, the
# first program's year view is in front with EXPECTED-YEAR, and no window was opened.
second_launch() {
    local year=$1
    shift
    # A launch that does not end in a minute is a program of its own: status 124.
    (cd "$work" && exec timeout 60 env QT_QPA_PLATFORM=xcb HOME="$work" \
        XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" "$program" "$@" >>"$work/output" 2>&1)
    local status=$?
    [ $status -eq 0 ] || fail "calendrier $* : code $status au lieu de 0"
    kill -0 "$first" || fail "calendrier $* : le premier programme s'est arrêté"
    settle
    wait_for activeIs "$first" "$year" ||
        fail "calendrier $* : la fenêtre active est « $(xdotool getactivewindow getwindowname) »"
    [ "$(shownWindows)" = "$windows" ] || fail "calendrier $* : les fenêtres montrées ont changé"
}
second_launch 1789 14/07/1789
# July 1789 on the page shown: the page of three months that holds July.
second_launch 1789
second_launch 2000 "1er janvier 2000"

# No session bus: a program of its own, on its own date.
launch DBUS_SESSION_BUS_ADDRESS="unix:path=$work/aucun-bus" -- 25/12/1999
[ -n "$(yearWindowOf "$launched" 1999)" ] || fail "sans bus de session, pas de programme à part"
kill "$launched"

# The first program stopped holds its name without answering: after the wait, a program
# of its own.
kill -STOP "$first"
launch -- 01/01/1900
[ -n "$(yearWindowOf "$launched" 1900)" ] || fail "le premier arrêté, pas de programme à part"
kill "$launched"
kill -CONT "$first"
echo "un seul programme par session"
