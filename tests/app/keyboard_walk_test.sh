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
require_tools Xvfb openbox xdotool || exit 1
start_session || exit 1
# The export goes to the working folder: the program's own, with settings of its own.
start_program "$work/folder" "$program" 15/04/2001

# The year view and the today strip. Tab takes the keyboard from the year box to the grid,
# Right selects the day after the reference day and Return opens its sheet, where
# Ctrl+Down steps a week.
wait_for windows_shown_are 2
expect_active 2001 "au départ"
xdotool key Tab Right Return
wait_for windows_shown_are 3
expect_active "16 Avril 2001" "Tab, Droite, Entrée dans la vue de l'année"
xdotool key ctrl+Down
expect_active "23 Avril 2001" "Ctrl+Bas dans la fiche du jour"
sheet=$(active_name)

# F6: the statistics of the sheet's period; Down chooses its first row, Return lists it.
xdotool key F6
wait_for windows_shown_are 4
expect_active Statistiques "F6 dans la fiche du jour"
xdotool key Down Return
wait_for windows_shown_are 5
settle
list=$(active_name)
listWindow=$(xdotool getactivewindow)
[ "$list" != Statistiques ] || { echo "Entrée n'a pas ouvert la liste des jours" >&2; exit 1; }

# The day sheet closed (Ctrl+W), the list given the keyboard again: its first arrow opens
# the sheet beside it and the list keeps the keyboard.
xdotool windowactivate --sync "$(find_window "$app" "$sheet")"
xdotool key ctrl+w
wait_for windows_shown_are 4
xdotool windowactivate --sync "$listWindow"
expect_active "$list" "la liste des jours reprise"
xdotool key Down
wait_for windows_shown_are 5
expect_active "$list" "la flèche qui ouvre la fiche du jour"

# F11: the export panel; Tab to "Jours", Space writes the export by days.
xdotool key F11 Tab space
wait_for test -s "$work/folder/Export_Jours.txt"
head -n 1 "$work/folder/Export_Jours.txt" | grep -q '^N°;Lune;JourSem;Jour;Mois;Ann' ||
    head -n 1 "$work/folder/Export_Jours.txt" | iconv -f WINDOWS-1252 -t UTF-8 | grep -q '^N°;Lune;JourSem;Jour;Mois;Ann'
expect_active "$list" "l'export écrit"
echo "de la vue de l'année à Export_Jours.txt, au clavier seul"
