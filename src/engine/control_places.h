// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where a window's controls stand: a table of name, rectangle and kind that the window
// builds its controls from, readable without a display.

#include "engine/day_cells.h"

#include <span>
#include <string_view>

enum class ControlKind {
    Panel,         // a frame holding others
    Label,         // text from the left
    CentredLabel,  // text centred across
    TextBox,
    Button,
    Drawing,       // a surface drawn on (moon, curves)
};

struct ControlPlace {
    std::string_view name;    // the control's name, its object name where it has one
    std::string_view parent;  // empty: the window
    TwipsBox box;             // in the parent
    ControlKind kind = ControlKind::Label;
};

// The place of the control named, which the table must hold.
const ControlPlace& PlaceOf(std::span<const ControlPlace> table, std::string_view name);

// A control's box in the window: its box moved by those of the panels it lies in.
TwipsBox WindowBoxOf(std::span<const ControlPlace> table, std::string_view name);
