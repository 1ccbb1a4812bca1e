// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a laid-out view shows of each day, in twips: enough for its painter, and for what
// finds a day by place or reads the days out (clicks, screen readers), without a display.

#include "engine/day_label.h"
#include "engine/day_numbers.h"

#include <algorithm>
#include <vector>

struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    // Left and top edges inside, right and bottom outside: boxes side by side never share
    // a point.
    bool contains(double x, double y) const { return x >= left && x < right() && y >= top && y < bottom(); }
    friend bool operator==(const TwipsBox&, const TwipsBox&) = default;
};

struct LayoutPoint {
    double x = 0;
    double y = 0;
};

// The marks of a day, bits of DayCell::marks; the first four are the engine's day flags.
enum DayMark : unsigned {
    MarkRest = 1,      // Sunday, public holiday or rest feast
    MarkToday = 2,
    MarkFeast = 4,     // shown in italics
    MarkBridge = 8,    // a working day between two days off
    MarkSelected = 16,
};

// The marks of the engine's day flags (DF_*).
inline unsigned MarksOfFlags(int flags)
{
    return unsigned(flags) & (MarkRest | MarkToday | MarkFeast | MarkBridge);
}

struct DayCell {
    TwipsBox box;          // the whole cell: a point anywhere in it is on this day
    DayNumber day = 0;     // the date shown
    unsigned marks = 0;    // DayMark bits
    int moonPhase = 0;     // 0 none, 1..4 (engine/moon.h)
    Rgb color = 0;         // the colour of the day's texts
};

// The cell of a layout (anything with `cells`, cells that do not overlap) under a point,
// or none.
template <class Layout>
auto CellAt(const Layout& layout, LayoutPoint point) -> decltype(&layout.cells.front())
{
    for (const auto& cell : layout.cells)
        if (cell.box.contains(point.x, point.y))
            return &cell;
    return nullptr;
}

// The cell of a layout that shows a day, or none.
template <class Layout>
auto CellShowing(const Layout& layout, DayNumber day) -> decltype(&layout.cells.front())
{
    for (const auto& cell : layout.cells)
        if (cell.day == day)
            return &cell;
    return nullptr;
}

// The cells of a layout in reading order: by date.
template <class Layout>
auto ReadingOrder(const Layout& layout) -> std::vector<decltype(&layout.cells.front())>
{
    std::vector<decltype(&layout.cells.front())> order;
    for (const auto& cell : layout.cells)
        order.push_back(&cell);
    std::stable_sort(order.begin(), order.end(), [](auto a, auto b) { return a->day < b->day; });
    return order;
}
