#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# "calendrier" as a command: its options are answered before the display is opened, and
# without a display it ends with a French message instead of Qt's abort.
# Usage: command_line_test.sh PROGRAM
set -u
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
status=0

# run NAME STATUS STDOUT-TEXT STDERR-TEXT [ENV=VALUE...] -- ARGUMENTS...
# Runs the program with no display at all (unless the environment given sets one) and
# checks its exit status and that each output holds its text ("" for an empty output).
run() {
    local name=$1 expected=$2 out_text=$3 err_text=$4
    shift 4
    local env=()
    while [ "$1" != "--" ]; do env+=("$1"); shift; done
    shift
    # The end of a generous wait only keeps a broken program from hanging the test.
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${env[@]}" \
        timeout 120 "$program" "$@" >out 2>err </dev/null
    local got=$?
    if [ "$got" -ne "$expected" ]; then
        echo "$name: exit status $got, expected $expected; stderr: $(cat err)"
        status=1
    fi
    for stream in out err; do
        local text=$out_text
        [ "$stream" = err ] && text=$err_text
        if [ -z "$text" ]; then
            [ -s "$stream" ] && { echo "$name: unexpected std$stream: $(cat "$stream")"; status=1; }
        elif ! grep -qF -- "$text" "$stream"; then
            echo "$name: std$stream lacks « $text »: $(cat "$stream")"
            status=1
        fi
    done
    if grep -qiE 'qt\.qpa|platform plugin|aborted|core dumped' err; then
        echo "$name: Qt's own failure: $(cat err)"
        status=1
    fi
}

usage="Utilisation : calendrier [DATE]"
unknown="calendrier : option inconnue : « --aide-moi »."
no_display="calendrier : aucun affichage graphique (la variable DISPLAY n'est pas définie)"
run help 0 "$usage" "" -- --help
run "help after a date" 0 "$usage" "" -- 14/07/1789 --help
run version 0 "calendrier " "" -- --version
run "unknown option" 2 "" "$unknown" -- --aide-moi
run "unknown option before a date" 2 "" "$unknown" -- --aide-moi 14/07/1789
run "unknown option after a date" 2 "" "$unknown" -- 14 juillet 1789 --aide-moi
run "no display" 1 "" "$no_display" -- 14/07/1789
run "a word, no display" 1 "" "$no_display" -- bonjour
run "a display that cannot be opened" 1 "" \
    "calendrier : l'affichage graphique « :9999 » ne peut pas être ouvert" DISPLAY=:9999 --
run "a platform that cannot be opened" 1 "" \
    "calendrier : la plateforme graphique « inexistante » (QT_QPA_PLATFORM) ne peut pas être ouverte" \
    QT_QPA_PLATFORM=inexistante --

# The help holds every option and fits 80 columns.
env -u DISPLAY "$program" --help >out
for option in --help --version; do
    grep -q -- "^  $option " out || { echo "the help does not describe $option"; status=1; }
done
width=$(LC_ALL=C.UTF-8 wc -L <out)
if [ "$width" -gt 80 ]; then
    echo "the help has lines $width columns wide"
    status=1
fi

# A word that is no date still opens the calendar, on today, with a French note.
mkdir temp
TEMP="$work/temp" QT_QPA_PLATFORM=offscreen "$program" bonjour >out 2>err &
pid=$!
for _ in $(seq 600); do
    compgen -G "temp/TIRV-*" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if compgen -G "temp/TIRV-*" >/dev/null; then
    kill -TERM "$pid"
    wait "$pid" || { echo "a word: the calendar ended with status $?"; status=1; }
    grep -qF "« bonjour » n'est pas une date, le calendrier s'ouvre sur aujourd'hui." err ||
        { echo "a word: no note on stderr: $(cat err)"; status=1; }
else
    wait "$pid"
    echo "a word: the calendar did not open (status $?): $(cat err)"
    status=1
fi
exit "$status"
