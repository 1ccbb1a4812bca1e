// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/day_label.h"

#include "engine/year.h"

std::string Day_Label(std::string_view text, int mode)
{
    const std::size_t first = text.find('/');
    if (first == std::string_view::npos)
        return std::string(text);
    const std::string_view head = text.substr(0, first);
    if (mode == 1)
        return std::string(head);
    // The second component ends at the next "/", unless that "/" is the last character.
    std::string_view rest = text.substr(first + 1);
    const std::size_t second = rest.find('/');
    if (second != std::string_view::npos && second + 1 < rest.size())
        rest = rest.substr(0, second);
    std::string label(head);
    label += '\n';
    label += rest;
    return label;
}

std::string_view SaintOf(std::string_view cell)
{
    const std::size_t slash = cell.rfind('/');
    return slash == std::string_view::npos ? cell : cell.substr(slash + 1);
}

Rgb Day_Color(int flags)
{
    if ((flags & DF_REST_OR_TODAY) == 0)
        return RgbOf(0, 0, 128);    // QBColor 1, dark blue
    if ((flags & DF_TODAY) != 0)
        return RgbOf(255, 0, 255);  // QBColor 13, magenta: today
    return RgbOf(128, 0, 0);        // QBColor 4, dark red: a rest day
}
