#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server and window manager, the day sheet driven by the
# keyboard alone: Return in the year view opens the sheet of the reference date, 16 April
# 2001; Ctrl+Down goes a week on, Alt+Shift+L back to the last moon phase (the last
# quarter of 15 April; 23 April is a new moon), Tab to the difference box, from which
# Ctrl+Shift+Page Down goes a year on and Alt+R exchanges the shown and reference dates.
# Usage: sheet_keys_test.sh <calendrier>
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

start_display "$work" || exit 1
pids+=("$XVFB_PID")
start_window_manager "$work" || exit 1
pids+=("$WM_PID")

mkdir "$work/temp" "$work/config"
(cd "$work" && QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" \
    exec "$program" 16/04/2001 >"$work/output" 2>&1) &
app=$!
pids+=("$app")

shownWindows() {
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l
}
windowsShownAre() {
    [ "$(shownWindows)" -eq "$1" ]
}
activeIs() {
    [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ]
}
# key KEYS SHEET: the keys, then the sheet's caption once it names that day.
key() {
    xdotool key "$1"
    if ! wait_for activeIs "$2"; then
        echo "$1 : la fenêtre active est « $(xdotool getactivewindow getwindowname) », et non « $2 »" >&2
        exit 1
    fi
}

# The year view and the today strip, which leaves it the keyboard.
wait_for windowsShownAre 2
wait_for activeIs 2001
key Return "16 Avril 2001"
key ctrl+Down "23 Avril 2001"
key alt+shift+l "15 Avril 2001"
xdotool key Tab
key ctrl+shift+Next "15 Avril 2002"
key alt+r "16 Avril 2001"
echo "la feuille du jour au clavier : 16, 23, 15 avril 2001, 15 avril 2002, 16 avril 2001"
