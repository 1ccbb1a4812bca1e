// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

// The three pictures of the first-name window's sex filter, Image4(0..2), drawn by the
// program: 0 every name (the two signs side by side), 1 men (the sign ♂ in blue), 2 women
// (the sign ♀ in red), on a transparent ground, `pixels` × `pixels`. A filter outside
// 0..2 gives the picture of 0.
QImage SexFilterPicture(int filter, int pixels);

// The colours of the signs, which tests look for.
inline constexpr QRgb MaleSignColor = 0xFF1F4FD0;
inline constexpr QRgb FemaleSignColor = 0xFFC8203C;
