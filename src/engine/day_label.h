// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The text and colour of a day's label, shared by every view.

// Mode 1: the first component of a label cell ("J. DE L'AN" of "J. DE L'AN/Marie").
// Mode 2: the first two components separated by a line feed. A text without "/" is
// returned unchanged in both modes.
std::string Day_Label(std::string_view text, int mode);

// The last component of a label cell: the saint's name of the day.
std::string_view SaintOf(std::string_view cell);

// An RGB colour, 0xRRGGBB.
using Rgb = std::uint32_t;
inline constexpr Rgb RgbOf(int r, int g, int b)
{
    return (Rgb(r) << 16) | (Rgb(g) << 8) | Rgb(b);
}

// Dark blue for ordinary days, magenta for today, dark red for other rest days.
Rgb Day_Color(int flags);
