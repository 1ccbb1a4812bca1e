// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/logo.h"

#include "drawing/surface.h"

#include <array>
#include <string_view>

namespace {

// The logo as three strings of 712 hexadecimal digits, six columns of points each (string
// 0 the leftmost six). Each pair of digits is one row of six points, the first pair the
// bottom row: its value less 63 is a mask whose bit b is the point b columns right of the
// string's first column. Drawn by scripts/make-logo.py.
void FillLogoTable(std::array<std::string_view, 3>& table)
{
    static constexpr std::string_view Strings[3] = {
#include "drawing/logo_data.inc"
    };
    for (std::size_t k = 0; k < table.size(); ++k)
        table[k] = Strings[k];
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return c - 'a' + 10;
}

}  // namespace

void Draw_Logo(Surface& surface, double y0, double x0, double ystep, double xstep)
{
    std::array<std::string_view, 3> table;
    FillLogoTable(table);
    int band = 0;  // the first column of the string's six
    for (const std::string_view digits : table) {  // LogoPointsUp pairs each
        int j = 0;  // the row, 0 at the bottom
        for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
            const int mask = HexDigit(digits[i]) * 16 + HexDigit(digits[i + 1]) - 63;
            for (int b = 0; b < 6; ++b) {
                if (mask & (1 << b))
                    surface.point(x0 + (b + band) * xstep, y0 - j * ystep);
            }
            ++j;
        }
        band += 6;
    }
}
