#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds data/tirvicon.dat, the icon store the program ships, from its loose sources in
# data/icones/ (key.gif and key.txt) with the program's own Build_Icon_Store.
# With --dessins, first draws the sources again from data/icones/dessins.tsv with the
# Noto Color Emoji font (Debian package fonts-noto-color-emoji).
# Usage: scripts/make-icon-store.sh [--dessins]   (after make build)
# Sources and licence: data/tirvicon.README.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR=${BUILD_DIR:-build}
if [ "${1:-}" = "--dessins" ]; then
    cmake --build "$BUILD_DIR" --target make_icon_pictures
    "$BUILD_DIR/tools/icones/make_icon_pictures" data/icones/dessins.tsv
fi
cmake --build "$BUILD_DIR" --target build_icon_store
"$BUILD_DIR/tools/icones/build_icon_store" data/icones data/tirvicon.dat
echo "data/tirvicon.dat : $(wc -c < data/tirvicon.dat) octets"
