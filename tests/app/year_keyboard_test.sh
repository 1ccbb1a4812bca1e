#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The year view with the keyboard alone, in the real program on a private Xvfb display
# with a window manager, at twice the normal scale on a 1280×1024 screen, where the
# designed window (547 pixels high, 1094 at that scale) does not fit:
# - the window, its frame counted, stands within the screen;
# - from the command line's 15/04/2001, Tab, Right and Return open the day sheet of
#   16 April 2001.
# Usage: year_keyboard_test.sh PROGRAM
set -u
source "$(dirname "$0")/display_session.sh"
program=$(realpath "$1")
status=0
fail() { echo "ÉCHEC : $*"; status=1; }

start_session || exit 1
QT_SCALE_FACTOR=2 start_program "$work" "$program" 15/04/2001
pid=$app
main=$(find_window "$pid" 2001)
[ -n "$main" ] || { echo "pas de vue de l'année"; exit 1; }
# The today strip opens at the clock's first tick: once it is there, nothing else takes
# the keyboard.
twoWindows() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -ge 2 ]; }
wait_for twoWindows || exit 1

# The window within the screen: its client area, and the frame the window manager gives.
screenHeight=$(xdpyinfo | awk '/dimensions:/ { split($2, size, "x"); print size[2] }')
frameFits() {
    local top height extents
    top=$(xwininfo -id "$main" | awk '/Absolute upper-left Y/ { print $4 }')
    height=$(xwininfo -id "$main" | awk '/^  Height/ { print $2 }')
    # left, right, top, bottom
    read -r -a extents <<<"$(xprop -id "$main" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')"
    [ "${#extents[@]}" -eq 4 ] || return 1
    [ $((top - extents[2])) -ge 0 ] && [ $((top + height + extents[3])) -le "$screenHeight" ]
}
wait_for frameFits || fail "la vue de l'année dépasse l'écran de $screenHeight pixels"

xdotool windowactivate --sync "$main"
xdotool key --delay 100 Tab Right Return
sheet=$(find_window "$pid" "16 Avril 2001")
[ -n "$sheet" ] || fail "Tab, Droite, Entrée n'ouvrent pas la feuille du 16 avril 2001"

kill -TERM "$pid"
wait "$pid" || fail "le programme a fini avec le code $?"
exit "$status"
