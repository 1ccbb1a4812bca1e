#!/bin/sh
# Installs the Debian packages the build, the tests and the program need, when missing.
set -eu

packages="g++ cmake ninja-build make pkg-config
qt6-base-dev libqt6printsupport6 libgl-dev libqt6gui6
libgtest-dev libgmock-dev libbenchmark-dev
libical-dev
python3 python3-dateutil python3-icalendar python3-ephem python3-holidays
fonts-liberation
librsvg2-bin desktop-file-utils man-db mandoc dpkg-dev lintian reuse
ccache qt6-translations-l10n
xvfb openbox xdotool poppler-utils dbus-daemon
qt6ct"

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
