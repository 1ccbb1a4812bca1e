#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop program under a file-size limit (ulimit -f) too small for one of its icons:
# the icon that cannot be unpacked is not shown, the program runs on, and its private
# temporary folder is removed when it ends. Usage: file_size_limit_test.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/temp"

# An icon store of the working folder (it comes before the shipped one): noel, 100
# bytes, fits under the limit; paques, 4000 bytes, does not. Each record starts on the
# previous picture's last byte, and six zero bytes end the store.
picture() { head -c "$1" /dev/zero | tr '\0' "$2"; }
{
    printf '\x63\x00\x04\x00noel\x00\x00\x00\x00'
    picture 99 n
    printf '\x9f\x0f\x06\x00paques\x00\x00\x00\x00'
    picture 3999 p
    printf '\x00\x00\x00\x00\x00\x00'
} > "$work/tirvicon.dat"

cd "$work" || exit 1
# 2 blocks of 1024 bytes.
(ulimit -f 2 && TEMP="$work/temp" QT_QPA_PLATFORM=offscreen exec "$program") &
pid=$!

# The today strip unpacks the icons a second or so after start-up: noel first. The wait
# has a generous end only so that a broken program cannot hang the test.
for _ in $(seq 600); do
    compgen -G "$work/temp/TIRV-*/tirv_noel.gif" >/dev/null && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if ! compgen -G "$work/temp/TIRV-*/tirv_noel.gif" >/dev/null; then
    wait "$pid"
    echo "the icons were never unpacked (exit status $?)"
    exit 1
fi
# The termination signal is handled by the event loop, so only once the unpacking, with
# its paques past the limit, has returned.
status=0
kill -TERM "$pid"
wait "$pid"
ended=$?
if [ "$ended" -ne 0 ]; then
    echo "the program ended with status $ended"
    status=1
fi
if compgen -G "$work/temp/TIRV-*" >/dev/null; then
    echo "the private temporary folder was left: $(ls "$work/temp")"
    status=1
fi
exit "$status"
