#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Every window of the real program within the screen when the windows are scaled: at
# QT_SCALE_FACTOR 1.5 on a 1366×768 screen, and at the display size 150 % saved in the
# settings file on a 1920×1080 screen. Each window is opened from the year view's keys
# (the day list from the statistics' row of holidays), and its frame, title bar included,
# must lie on the screen. Runs on private Xvfb displays with a window manager.
# Usage: screen_fit_test.sh PROGRAM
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

# press WINDOW KEY: the key to the window, given the keyboard first.
press() {
    xdotool windowactivate --sync "$1" 2>/dev/null
    xdotool windowfocus --sync "$1" key "$2"
}

# window_value WINDOW FIELD: a figure of xwininfo's ("Absolute upper-left X", "Width"...).
window_value() {
    xwininfo -id "$1" | sed -n "s/^ *$2: *//p"
}

# The screen, and how the windows are scaled: an environment variable or a saved size.
while read -r screen scale saved; do
    case_dir="$work/$screen"
    mkdir -p "$case_dir/temp" "$case_dir/config/calendrier-perpetuel"
    [ "$saved" != "-" ] && printf '[General]\ntaille_affichage=%s\n' "$saved" \
        >"$case_dir/config/calendrier-perpetuel/calendrier.conf"
    start_display "$case_dir" "$screen" || exit 1
    pids+=("$XVFB_PID")
    start_window_manager "$case_dir" || exit 1
    pids+=("$WM_PID")
    scale_env=()
    [ "$scale" != "-" ] && scale_env=(QT_SCALE_FACTOR="$scale")
    (cd "$case_dir" && exec env XDG_CONFIG_HOME="$case_dir/config" TEMP="$case_dir/temp" \
        "${scale_env[@]}" "$program" 15/04/2001 >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    main=$(find_window "$pid" 2001)
    if [ -z "$main" ]; then
        fail "$screen: no year view"
        continue
    fi
    # Each key once its window has the keyboard, each window awaited before the next key.
    for step in "Return|15 Avril 2001" "F4|Avril" "F3|" "F6|Statistiques" "F1|AIDE" "F9|Préférences"; do
        press "$main" "${step%%|*}"
        title=${step#*|}
        [ -z "$title" ] || [ -n "$(find_window "$pid" "$title")" ] || fail "$screen: « $title » did not open"
    done
    # The day list: a click on the statistics' row of holidays, the third of its 20 rows,
    # until the window has taken it.
    statistics=$(xdotool search --onlyvisible --pid "$pid" --name "^Statistiques\$" | tail -n 1)
    click_holidays() {
        xdotool mousemove --window "$statistics" $(($(window_value "$statistics" Width) / 3)) \
            $(($(window_value "$statistics" Height) * 86 / 406)) click 1
        xdotool search --onlyvisible --pid "$pid" --name "^Jours fériés \(non w-e\)\$" >/dev/null
    }
    [ -n "$statistics" ] && wait_for click_holidays || fail "$screen: no day list"

    width=${screen%x*}
    height=${screen#*x}
    for window in $(xdotool search --onlyvisible --pid "$pid" --name . | sort -u); do
        name=$(xdotool getwindowname "$window")
        left=$(window_value "$window" "Absolute upper-left X")
        top=$(window_value "$window" "Absolute upper-left Y")
        right=$((left + $(window_value "$window" Width)))
        bottom=$((top + $(window_value "$window" Height)))
        # The frame's left, right, top and bottom widths; none on a window not framed.
        extents=$(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ,)
        read -r fl fr ft fb <<<"${extents:-0 0 0 0}"
        if [ $((left - fl)) -lt 0 ] || [ $((top - ft)) -lt 0 ] ||
            [ $((right + fr)) -gt "$width" ] || [ $((bottom + fb)) -gt "$height" ]; then
            fail "$screen: « $name » from ($((left - fl)), $((top - ft))) to ($((right + fr)), $((bottom + fb)))"
        fi
    done
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    kill "$WM_PID" "$XVFB_PID" 2>/dev/null
done <<'CASES'
1366x768 1.5 -
1920x1080 - 150
CASES
exit "$status"
