// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The day sheet laid out: its controls' places and the texts, colour and marks of the day
// it shows.

#include "engine/control_places.h"
#include "engine/day_cells.h"
#include "engine/place.h"

#include <array>
#include <string>
#include <vector>

struct DayInfo;

// The sheet's controls in creation order: later ones lie over earlier ones (the moon and
// the curves over the year, the clickable bridge place over the bridge picture, the icons
// on top).
extern const std::array<ControlPlace, 21> DaySheetControls;

struct DaySheetLayout {
    // The day shown, over the whole sheet panel (in the window's twips).
    std::vector<DayCell> cells;
    std::string caption;    // the window's title: "15 Avril 2001"
    std::string weekday;    // "Dimanche"
    std::string dayNumber;
    std::string month;
    std::string year;
    std::string label;      // feasts and saint, on two lines
    std::string counts;     // the day of the year and the days left
    std::string week;
    std::string reference;  // the reference date
    // The almanac at the place, a paragraph a line (AlmanacParagraphs): the sun, the
    // Republican date when there is one, the Julian date, the Julian day number last.
    std::vector<std::string> almanac;
};

// The sheet of `info` (filled for that day) with `reference` as the reference date and
// the sun of `place`.
DaySheetLayout LayOutDaySheet(const DayInfo& info, DayNumber day, DayNumber reference, const Place& place);
