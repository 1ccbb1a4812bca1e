// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>

// The eight moon pictures, one per eighth of the lunation: 0 new moon, 2 first quarter,
// 4 full moon, 6 last quarter. Windows take their icons from them. An eighth outside 0..7
// is taken modulo 8.

// The picture of eighth e at `pixels` × `pixels`, on a transparent ground.
QImage MoonPicture(int eighth, int pixels);

// MoonIcon(e): the icon of eighth e, at 16 and 32 pixels. The eight icons are made once, on
// first use, and shared by every window for as long as the application lives: windows
// change their icons with every day they show.
const QIcon& MoonIcon(int eighth);
