#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program's settings file (calendrier-perpetuel/calendrier.conf under
# $XDG_CONFIG_HOME, or ~/.config): a named pipe there is not read, so the program starts
# and ends on SIGTERM, and so it does with a saved place that is none; a region chosen in
# Préférences that cannot be saved (read-only folder or file, unreadable file) holds for
# the session and a warning box says so.
# The second part runs on a private Xvfb display, driven with xdotool, and as the user
# nobody when run by root, whom permissions do not stop.
# Usage: settings_test.sh PROGRAM
set -u
source "$(dirname "$0")/display_session.sh"
program=$(realpath "$1")
work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
    chmod -R u+rwX "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() { echo "$*"; status=1; }

# Waits until the program's private temporary folder exists under $1/temp, which it
# makes once its settings are read; false if the program ended first. The wait's
# generous end only keeps a broken program from hanging the test.
started() {
    for _ in $(seq 600); do
        compgen -G "$1/temp/TIRV-*" >/dev/null && return 0
        kill -0 "$2" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# --- A named pipe in place of the settings file, found through XDG_CONFIG_HOME or HOME.
for through in XDG_CONFIG_HOME HOME; do
    case_dir="$work/pipe-$through"
    mkdir -p "$case_dir/temp" "$case_dir/home"
    if [ "$through" = XDG_CONFIG_HOME ]; then
        config="$case_dir/config"
        env=(XDG_CONFIG_HOME="$config")
    else
        config="$case_dir/home/.config"
        env=()
    fi
    mkdir -p "$config/calendrier-perpetuel"
    mkfifo "$config/calendrier-perpetuel/calendrier.conf"
    (cd "$case_dir" && exec env -u XDG_CONFIG_HOME HOME="$case_dir/home" "${env[@]}" \
        TEMP="$case_dir/temp" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    if started "$case_dir" "$pid"; then
        kill -TERM "$pid"
        wait "$pid" || fail "pipe through $through: the program ended with status $?"
    else
        fail "pipe through $through: the program did not start"
    fi
    [ -p "$config/calendrier-perpetuel/calendrier.conf" ] ||
        fail "pipe through $through: the named pipe was replaced"
done

# --- Places that are none in the settings file: the program starts on the region's own
# place and ends on SIGTERM, and leaves the file as it was.
bad_places=('lieu=ailleurs' 'lieu=95,400' 'lieu=nan,inf' 'lieu=48.8,2.3,7' $'lieu=\xff\xfe\x01')
for i in "${!bad_places[@]}"; do
    case_dir="$work/place-$i"
    mkdir -p "$case_dir/temp" "$case_dir/home" "$case_dir/config/calendrier-perpetuel"
    file="$case_dir/config/calendrier-perpetuel/calendrier.conf"
    printf '[General]\nregion=reunion\n%s\n' "${bad_places[$i]}" >"$file"
    before=$(md5sum <"$file")
    (cd "$case_dir" && exec env XDG_CONFIG_HOME="$case_dir/config" HOME="$case_dir/home" \
        TEMP="$case_dir/temp" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    if started "$case_dir" "$pid"; then
        kill -TERM "$pid"
        wait "$pid" || fail "place « ${bad_places[$i]} »: the program ended with status $?"
    else
        fail "place « ${bad_places[$i]} »: the program did not start"
    fi
    [ "$(md5sum <"$file")" = "$before" ] || fail "place « ${bad_places[$i]} »: the file changed"
done

# --- A region that cannot be saved.
start_display "$work" || exit 1
pids+=("$XVFB_PID")

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi

# make_unsavable FOLDER FILE: each case leaves FOLDER/FILE unwritable its own way.
read_only_folder() { chmod 555 "$1"; }
read_only_file() { printf '[General]\nregion=metropole\n' >"$2"; chmod 444 "$2"; }
unreadable_file() { printf '[General]\nregion=metropole\n' >"$2"; chmod 200 "$2"; }

for unsavable in read_only_folder read_only_file unreadable_file; do
    case_dir="$work/$unsavable"
    folder="$case_dir/config/calendrier-perpetuel"
    file="$folder/calendrier.conf"
    mkdir -p "$folder" "$case_dir/temp" "$case_dir/home"
    chmod 755 "$case_dir"
    $unsavable "$folder" "$file"
    [ ${#as_user[@]} -gt 0 ] && chown -R 65534:65534 "$case_dir"
    before=$(stat -c '%F %s %Y' "$file" 2>/dev/null)

    # Saturday 4 April 2026: Alsace-Moselle adds Good Friday, the 3rd.
    (cd "$case_dir" && exec env XDG_CONFIG_HOME="$case_dir/config" HOME="$case_dir/home" \
        TEMP="$case_dir/temp" "${as_user[@]}" "$program" 04/04/2026 >/dev/null 2>&1) &
    pid=$!
    pids+=("$pid")
    main=$(find_window "$pid" 2026)
    if [ -z "$main" ]; then
        fail "$unsavable: no year view"
        continue
    fi
    xdotool windowfocus --sync "$main" key F9
    preferences=$(find_window "$pid" "Préférences")
    [ -n "$preferences" ] && xdotool windowfocus --sync "$preferences" key Down
    box=$(find_window "$pid" "Calendrier Perpétuel")
    if [ -z "$box" ]; then
        fail "$unsavable: no warning box"
    else
        xdotool windowfocus --sync "$box" key Return
    fi
    title=$(xdotool getwindowname "$main")
    [ "$title" = "2026 — Alsace-Moselle" ] || fail "$unsavable: the year view is titled « $title »"
    [ "$(stat -c '%F %s %Y' "$file" 2>/dev/null)" = "$before" ] || fail "$unsavable: the file changed"
    kill -TERM "$pid"
    wait "$pid" || fail "$unsavable: the program ended with status $?"
done
exit "$status"
