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
for tool in Xvfb openbox xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool manque : scripts/install-deps.sh l'installe" >&2
        exit 1
    fi
done

work=$(mktemp -d)
pids=()
cleanup() {
    status=$?
    if [ "$status" -ne 0 ] && [ -n "${app:-}" ]; then
        echo "--- fenêtres du programme :" >&2
        for window in $(xdotool search --pid "$app" 2>/dev/null); do
            echo "$(xdotool getwindowname "$window")" >&2
        done
        echo "--- sa sortie :" >&2
        cat "$work/output" >&2
    fi
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT


# A display of its own, whichever number is free, with a window manager.
start_display "$work" || exit 1
pids+=("$XVFB_PID")
start_window_manager "$work" || exit 1
pids+=("$WM_PID")

# The program on that display, whatever platform the other tests ask Qt for, in a folder
# of its own with settings of its own (the mainland).
mkdir "$work/temp" "$work/config"
(cd "$work" && QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" \
    exec "$program" 15/04/2001 >"$work/output" 2>&1) &
app=$!
pids+=("$app")

shownWindows() {
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l
}
windowsShownAre() {
    [ "$(shownWindows)" -eq "$1" ]
}
# The window manager has dealt with what the program asked of it before once it answers
# a request made after it: one more desktop, asked for and seen.
desktopsAre() {
    [ "$(xdotool get_num_desktops)" = "$1" ]
}
settle() {
    local desktops
    desktops=$(($(xdotool get_num_desktops) + 1))
    xdotool set_num_desktops "$desktops"
    wait_for desktopsAre "$desktops"
}
expectActive() {
    settle
    local active
    active=$(xdotool getactivewindow getwindowname)
    if [ "$active" != "$1" ]; then
        echo "$2 : la fenêtre active est « $active », et non « $1 »" >&2
        exit 1
    fi
}

# The year view (its caption the year), then the strip at the clock's first tick.
wait_for windowsShownAre 2
expectActive 2001 "la bande du jour ouverte seule"

# The keys reach the year view: F4 opens the month, which takes the keyboard.
xdotool key F4
wait_for windowsShownAre 3
expectActive Avril "F4 dans la vue de l'année"

# Space hides the strip and shows it again; the month view keeps the keyboard.
xdotool key space
wait_for windowsShownAre 2
xdotool key space
wait_for windowsShownAre 3
expectActive Avril "la bande du jour montrée par Espace"
echo "la bande du jour s'ouvre sans prendre le clavier ; F4 ouvre Avril"
