#!/bin/bash
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian package on a fresh Debian 12 with apt-get, uses it, removes it and
# checks that nothing of it stays. The fresh system is a folder made by debootstrap
# (minbase) and entered with chroot, so this needs root, debootstrap and the network to
# a Debian mirror; it takes a few minutes and is run by hand:
#
#     sudo scripts/test-deb-fresh.sh build/calendrier_0.1_amd64.deb [FOLDER]
#
# FOLDER keeps the fresh system between runs (a new temporary folder otherwise).
set -eu
deb=$(realpath "${1:?usage : scripts/test-deb-fresh.sh PAQUET.deb [DOSSIER]}")
root=${2:-$(mktemp -d "${TMPDIR:-/tmp}/calendrier-debian12-XXXXXX")}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ ! -x "$root/usr/bin/apt-get" ]; then
    echo "== debootstrap bookworm dans $root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp "$deb" "$root/tmp/"
package=/tmp/$(basename "$deb")

in_root()
{
    chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
        DEBIAN_FRONTEND=noninteractive HOME=/root "$@"
}

echo "== apt-get install ./$(basename "$deb")"
in_root apt-get update -q >/dev/null
before=$(in_root dpkg-query -W -f '${Package}\n' | wc -l)
in_root apt-get install -y -q "$package" | tail -3
after=$(in_root dpkg-query -W -f '${Package}\n' | wc -l)
echo "paquets installés avec lui : $((after - before))"

echo "== utilisation, depuis un dossier sans fichier de données"
in_root sh -c 'cd /tmp && calendrier-cli annee 2001 | head -10'
in_root sh -c 'cd /tmp && calendrier-cli prenoms "jean*" --annee 2001 | head -3'
in_root sh -c 'cd /tmp && calendrier-cli jour 2001-04-15 | head -2'
in_root sh -c 'cd /tmp && calendrier-cli ics 2001 --quoi saisons | grep "^SUMMARY"'
# The desktop program starts (offscreen) and runs until stopped: status 124 from timeout.
set +e
in_root sh -c 'cd /tmp && QT_QPA_PLATFORM=offscreen timeout 5 calendrier' 2>&1 | head -5
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 124 ] || { echo "ÉCHEC : calendrier s'est arrêté (code $status)"; exit 1; }
echo "calendrier tourne (arrêté au bout de 5 s)"

echo "== apt-get purge calendrier"
in_root apt-get purge -y -q calendrier | tail -2
left=$(in_root sh -c 'ls -d /usr/bin/calendrier* /usr/libexec/calendrier /usr/share/calendrier /usr/share/doc/calendrier \
    /usr/share/man/man1/calendrier* /usr/share/applications/*.calendrier.*.desktop \
    /usr/share/metainfo/*.calendrier.* /usr/share/icons/hicolor/*/apps/*.calendrier.* \
    /usr/share/bash-completion/completions/calendrier-cli 2>/dev/null' || true)
if [ -n "$left" ] || in_root dpkg-query -W calendrier >/dev/null 2>&1; then
    echo "ÉCHEC : restes après purge : $left"
    exit 1
fi
echo "paquet installé, utilisé et retiré sans reste"
