#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program under a real X server and window manager, driven by the keyboard alone,
# from the year view to an export: Tab, Right and Return open the sheet of the day after
# the reference day, Ctrl+Down steps it a week; F6 opens the statistics of the sheet's period, Down
# chooses a row and Return lists its days; the day list keeps the keyboard when its arrows
# open the day sheet beside it; F11 opens the export panel, Tab reaches "Jours" and Space
# writes Export_Jours.txt in the working folder.
# Usage: keyboard_walk_test.sh <calendrier>
set -euo pipefail
source "$(dirname "$0")/display_session.sh"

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
        for window in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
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

# The export goes to the working folder: the program's own, with settings of its own.
mkdir "$work/temp" "$work/config" "$work/folder"
(cd "$work/folder" && QT_QPA_PLATFORM=xcb HOME="$work" XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" \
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
activeName() {
    xdotool getactivewindow getwindowname
}
expectActive() {
    settle
    local active
    active=$(activeName)
    if [ "$active" != "$1" ]; then
        echo "$2 : la fenêtre active est « $active », et non « $1 »" >&2
        exit 1
    fi
}

# The year view and the today strip. Tab takes the keyboard from the year box to the grid,
# Right selects the day after the reference day and Return opens its sheet, where
# Ctrl+Down steps a week.
wait_for windowsShownAre 2
expectActive 2001 "au départ"
xdotool key Tab Right Return
wait_for windowsShownAre 3
expectActive "16 Avril 2001" "Tab, Droite, Entrée dans la vue de l'année"
xdotool key ctrl+Down
expectActive "23 Avril 2001" "Ctrl+Bas dans la fiche du jour"
sheet=$(activeName)

# F6: the statistics of the sheet's period; Down chooses its first row, Return lists it.
xdotool key F6
wait_for windowsShownAre 4
expectActive Statistiques "F6 dans la fiche du jour"
xdotool key Down Return
wait_for windowsShownAre 5
settle
list=$(activeName)
listWindow=$(xdotool getactivewindow)
[ "$list" != Statistiques ] || { echo "Entrée n'a pas ouvert la liste des jours" >&2; exit 1; }

# The day sheet closed (Ctrl+W), the list given the keyboard again: its first arrow opens
# the sheet beside it and the list keeps the keyboard.
xdotool windowactivate --sync "$(find_window "$app" "$sheet")"
xdotool key ctrl+w
wait_for windowsShownAre 4
xdotool windowactivate --sync "$listWindow"
expectActive "$list" "la liste des jours reprise"
xdotool key Down
wait_for windowsShownAre 5
expectActive "$list" "la flèche qui ouvre la fiche du jour"

# F11: the export panel; Tab to "Jours", Space writes the export by days.
xdotool key F11 Tab space
wait_for test -s "$work/folder/Export_Jours.txt"
head -n 1 "$work/folder/Export_Jours.txt" | grep -q '^N°;Lune;JourSem;Jour;Mois;Ann' ||
    head -n 1 "$work/folder/Export_Jours.txt" | iconv -f WINDOWS-1252 -t UTF-8 | grep -q '^N°;Lune;JourSem;Jour;Mois;Ann'
expectActive "$list" "l'export écrit"
echo "de la vue de l'année à Export_Jours.txt, au clavier seul"
