# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the tests that drive the real program's windows: a private Xvfb display
# (DISPLAY is exported) and the search for the program's windows with xdotool. Without a
# window manager, "xdotool windowfocus" gives a window the keyboard.

# wait_for COMMAND...: runs the command until it succeeds; a minute without success is a
# hang, not slowness.
wait_for() {
    for _ in $(seq 600); do
        "$@" && return 0
        sleep 0.1
    done
    echo "jamais vu : $*" >&2
    return 1
}

# start_display FOLDER [WIDTHxHEIGHT]: starts Xvfb on a free display number, which it
# writes in FOLDER/display, with a screen of that size (1280x1024 by default), and sends
# the programs started afterwards to it (DISPLAY, and QT_QPA_PLATFORM, which the test run
# sets to offscreen); the caller ends the process XVFB_PID.
start_display() {
    exec 3>"$1/display"
    Xvfb -displayfd 3 -screen 0 "${2:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
    XVFB_PID=$!
    exec 3>&-
    wait_for test -s "$1/display" || return 1
    export DISPLAY=":$(cat "$1/display")" QT_QPA_PLATFORM=xcb
    export LSAN_OPTIONS="suppressions=$(dirname "${BASH_SOURCE[0]}")/system_leaks.supp"
}

# start_window_manager FOLDER: openbox on that display, once it has started; the caller
# ends the process WM_PID.
start_window_manager() {
    openbox --startup "touch $1/wm-ready" >/dev/null 2>&1 &
    WM_PID=$!
    wait_for test -e "$1/wm-ready"
}

# find_window PID NAME: the visible window of process PID whose whole title is NAME,
# once it is there (nothing after a generous minute, which only keeps a broken program
# from hanging the test).
find_window() {
    timeout 60 xdotool search --sync --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -n 1
}
