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

# The tests that drive the real program with the keyboard share what follows.

# require_tools TOOL...: fails, naming the missing tool, when one is not installed.
require_tools() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool manque : scripts/install-deps.sh l'installe" >&2
            return 1
        fi
    done
}

# start_session: a work folder `work`, a display with its window manager, and at the
# script's exit their end; a failed test first prints the program's windows and output.
start_session() {
    work=$(mktemp -d)
    pids=()
    trap end_session EXIT
    start_display "$work" || return 1
    pids+=("$XVFB_PID")
    start_window_manager "$work" || return 1
    pids+=("$WM_PID")
}

end_session() {
    local status=$?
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

# start_program FOLDER PROGRAM ARGUMENT...: the program on that display, working in FOLDER,
# with settings of its own (the mainland); its process id in `app`, its output in
# $work/output.
start_program() {
    local folder=$1
    shift
    mkdir -p "$work/temp" "$work/config" "$folder"
    (cd "$folder" && HOME="$work" XDG_CONFIG_HOME="$work/config" TEMP="$work/temp" \
        exec "$@" >"$work/output" 2>&1) &
    app=$!
    pids+=("$app")
}

shown_windows() {
    xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l
}

windows_shown_are() {
    [ "$(shown_windows)" -eq "$1" ]
}

active_name() {
    xdotool getactivewindow getwindowname 2>/dev/null
}

active_is() {
    [ "$(active_name)" = "$1" ]
}

# settle: returns once the window manager has dealt with what the program asked of it
# before, which it has when it answers a request made after it: one more desktop, asked
# for and seen.
settle() {
    local desktops
    desktops=$(($(xdotool get_num_desktops) + 1))
    xdotool set_num_desktops "$desktops"
    wait_for test "$(xdotool get_num_desktops)" = "$desktops"
}

# expect_active NAME WHAT: once the window manager has settled, fails unless the active
# window is NAME, saying what led there.
expect_active() {
    settle
    local active
    active=$(active_name)
    if [ "$active" != "$1" ]; then
        echo "$2 : la fenêtre active est « $active », et non « $1 »" >&2
        exit 1
    fi
}
