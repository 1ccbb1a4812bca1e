// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Scales the windows on every screen, screens plugged in later included, to `percent` of
// their size, over the scale the environment asks (QT_SCALE_FACTOR,
// QT_SCREEN_SCALE_FACTORS): each logical pixel becomes percent/100 times as many device
// pixels, so that the controls, their fonts and the painted views grow together, and the
// views, painted at the device pixel ratio, stay sharp. Printing is not concerned. Qt lays out and draws at the new scale only the
// windows made after the change: called while no window exists.
void ScaleScreens(int percent);
