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
require_tools Xvfb openbox xdotool || exit 1
start_session || exit 1
start_program "$work" "$program" 16/04/2001

# key KEYS SHEET: the keys, then the sheet's caption once it names that day.
key() {
    xdotool key "$1"
    if ! wait_for active_is "$2"; then
        echo "$1 : la fenêtre active est « $(active_name) », et non « $2 »" >&2
        exit 1
    fi
}

# The year view and the today strip, which leaves it the keyboard.
wait_for windows_shown_are 2
wait_for active_is 2001
key Return "16 Avril 2001"
key ctrl+Down "23 Avril 2001"
key alt+shift+l "15 Avril 2001"
xdotool key Tab
key ctrl+shift+Next "15 Avril 2002"
key alt+r "16 Avril 2001"
echo "la feuille du jour au clavier : 16, 23, 15 avril 2001, 15 avril 2002, 16 avril 2001"
