#!/bin/sh
# SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
# SPDX-License-Identifier: GPL-3.0-or-later
# Draws the pictures of the manual again (data/Aide/*.png) from the program's own
# windows, without a display. Run it after changing a window, from the repository:
#   scripts/render-help-pictures.sh [build folder]
set -e
build=${1:-build}
cmake --build "$build" --target calendrier-images-aide
QT_QPA_PLATFORM=offscreen "$build/src/app/calendrier-images-aide" data/Aide
