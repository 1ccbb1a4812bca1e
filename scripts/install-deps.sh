#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that are missing: those the program needs to be built and
# to run, and with --tests those of the tests, the benchmarks and the package checks too.
#
#     scripts/install-deps.sh            # make run, make install, make deb
#     scripts/install-deps.sh --tests    # make test
set -eu

# The build (compiler, CMake, Qt with QtDBus and its private headers for the display size,
# libical for calendrier-cli's ics, Hinnant's date/tz for the time zones, the icons drawn
# from their SVG, Debian's hardening flags from dpkg-buildflags) and what the program uses
# when it runs (its fonts, Qt's French texts, the time-zone database).
program="g++ cmake ninja-build make pkg-config ccache dpkg-dev
qt6-base-dev qt6-base-private-dev libqt6printsupport6 libgl-dev libqt6gui6
libical-dev libhowardhinnant-date-dev librsvg2-bin
fonts-liberation qt6-translations-l10n tzdata"

# GoogleTest and Google Benchmark, the Python checks, the checks of the installed files
# and of the package, the displays, window manager and session bus the tests drive the
# real program on, and the accessibility bus and listener that hear what it tells screen
# readers. tests/tools/orca_speech.sh also needs orca and speech-dispatcher.
tests="libgtest-dev libgmock-dev libbenchmark-dev
python3 python3-dateutil python3-icalendar python3-ephem python3-holidays python3-convertdate
desktop-file-utils appstream man-db mandoc lintian reuse
xvfb openbox xdotool x11-utils poppler-utils dbus-daemon at-spi2-core python3-pyatspi
qt6ct"

case ${1:-} in
--tests) packages="$program $tests" ;;
"") packages=$program ;;
*)
    echo "usage : scripts/install-deps.sh [--tests]" >&2
    exit 2
    ;;
esac

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

echo "Installation des paquets manquants :$missing"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
# shellcheck disable=SC2086
$sudo apt-get install -y -q --no-install-recommends $missing
