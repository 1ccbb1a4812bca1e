// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/qbcolor.h"

#include <array>

QColor QBColor(int index)
{
    // clang-format off
    static constexpr std::array<Rgb, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    // clang-format on
    if (index < 0 || index >= int(palette.size()))
        return ColorOf(palette[0]);
    return ColorOf(palette[std::size_t(index)]);
}
