#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Orca screen reader would say while the keyboard drives the real program: a
# private display with openbox, a session bus of its own with the accessibility bus, Orca
# speaking to speech-dispatcher's silent "dummy" voice, and Orca's debug log, from which
# the lines it sends to speech are printed (« SPEECH OUTPUT »). With --events, the AT-SPI
# events of the program are printed as well (tests/tools/atspi_listener.py), with --text
# their text and caret changes too.
#
#     tests/tools/orca_speech.sh [--events | --text] [--date JJ/MM/AAAA] PROGRAM KEY...
#     tests/tools/orca_speech.sh build/src/app/calendrier Tab Right Right Return ctrl+Down
#
# Each KEY is an xdotool key name, sent to the window that has the keyboard, one every 1.5 s
# (Orca speaks after each); "wait" waits 1.5 s more. The date is the program's
# argument (15/04/2001 when not given). Needs orca, at-spi2-core, python3-pyatspi,
# speech-dispatcher, xvfb, openbox, xdotool and dbus (scripts/install-deps.sh --tests).
set -uo pipefail

if [ -z "${ORCA_SPEECH_BUS:-}" ]; then
    # A session bus of our own, which the accessibility bus and Orca join.
    ORCA_SPEECH_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

tools=$(dirname "$(realpath "$0")")
source "$tools/../app/display_session.sh"

events=0
listener=()
date=15/04/2001
while [ $# -gt 0 ]; do
    case $1 in
    --events) events=1; shift ;;
    --text) events=1; listener+=(--text); shift ;;
    --date) date=$2; shift 2 ;;
    *) break ;;
    esac
done
[ $# -ge 1 ] || { sed -n '/^# What/,/^set/p' "$0" | sed 's/^# \{0,1\}//;/^set/d' >&2; exit 2; }
program=$(realpath "$1")
shift

work=$(mktemp -d)
pids=()
cleanup() {
    # Last started first: Orca writes the end of its log when it stops, before the display.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    [ -n "${ORCA_SPEECH_KEEP:-}" ] && echo "gardé : $work" >&2 || rm -rf "$work"
}
trap cleanup EXIT

start_display "$work" || exit 1
pids+=("$XVFB_PID")
start_window_manager "$work" || exit 1
pids+=("$WM_PID")

# A home of its own: speech-dispatcher's silent voice, Orca's default settings, no
# settings of the calendar's but its defaults.
export HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$work/config/speech-dispatcher" "$work/data" "$work/run" "$work/temp" "$work/calendar"
chmod 700 "$work/run"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nAudioOutputMethod "libao"\n' \
    >"$work/config/speech-dispatcher/speechd.conf"
# Asks every toolkit to speak to AT-SPI, as a desktop with a screen reader does.
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 GTK_MODULES=gail:atk-bridge NO_AT_BRIDGE=0

orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
pids+=("$orca")
wait_for grep -q "SPEECH OUTPUT" "$work/orca.log" || { cat "$work/orca.out" >&2; exit 1; }

if [ "$events" -eq 1 ]; then
    /usr/bin/python3 "$tools/atspi_listener.py" "${listener[@]}" >"$work/events" 2>&1 &
    pids+=("$!")
    sleep 1
fi

# Orca's log lines begin with the time: the keys are logged beside them in the same form.
stamp() { echo "$(date +%H:%M:%S.%6N) - $*" >>"$work/keys"; }
stamp "--- calendrier $date"
(cd "$work/calendar" && exec env QT_QPA_PLATFORM=xcb TEMP="$work/temp" "$program" "$date" \
    >"$work/calendar.out" 2>&1) &
pids+=("$!")
calendar=$!
wait_for test -n "$(find_window "$calendar" ".*")" || exit 1
sleep 3

for key in "$@"; do
    if [ "$key" != wait ]; then
        stamp "--- touche $key"
        xdotool key --clearmodifiers "$key"
    fi
    sleep 1.5
done
sleep 3  # Orca lags behind the events
# Orca writes the end of its log when it stops.
kill "$calendar" "$orca" 2>/dev/null
wait "$calendar" "$orca" 2>/dev/null

echo "=== Orca dirait :"
grep -h "SPEECH OUTPUT: '" "$work/orca.log" | cat - "$work/keys" | sort \
    | sed -n '/--- calendrier/,$p' | sed -E "s/^[0-9:.]+ - (SPEECH OUTPUT: )?//; s/\{'established': False\}//"
if [ "$events" -eq 1 ]; then
    echo "=== Événements AT-SPI :"
    cat "$work/events"
fi
