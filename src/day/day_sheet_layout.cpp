// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "day/day_sheet_layout.h"

#include "engine/day_info.h"
#include "engine/day_label.h"
#include "engine/spoken_day.h"
#include "engine/tables.h"

namespace {

using K = ControlKind;

}  // namespace

// clang-format off
const std::array<ControlPlace, 21> DaySheetControls = {{
    {"Frame32",  "",        {120, 120, 3255, 735},   K::Panel},  // the reference panel
    {"Ref3",     "Frame32", {120, 315, 1455, 255},   K::CentredLabel},
    {"Frame33",  "Frame32", {1680, 0, 1575, 735},    K::Panel},
    {"Delta3",   "Frame33", {120, 320, 1215, 285},   K::TextBox},
    {"Frame31",  "",        {120, 840, 3255, 5295},  K::Panel},  // the sheet panel
    {"Jour3",    "Frame31", {360, 570, 2415, 1350},  K::CentredLabel},
    {"JourSem3", "Frame31", {360, 240, 2415, 495},   K::CentredLabel},
    {"Mois3",    "Frame31", {360, 1920, 2415, 465},  K::CentredLabel},
    {"An3",      "Frame31", {600, 2400, 1995, 465},  K::CentredLabel},
    {"Fete3",    "Frame31", {360, 2880, 2415, 735},  K::CentredLabel},
    {"Cnt3",     "Frame31", {720, 3660, 975, 315},   K::Label},
    {"Sem3",     "Frame31", {1800, 3660, 855, 315},  K::Label},
    {"Pont3_0",  "Frame31", {120, 2400, 420, 405},   K::Label},  // the bridge picture
    {"Pont3_1",  "Frame31", {120, 2400, 420, 405},   K::Label},  // its clickable place
    {"Lune3",    "Frame31", {550, 2370, 550, 470},   K::Drawing},
    {"Bior",     "Frame31", {2100, 2220, 1000, 700}, K::Drawing},
    {"Ikon_0",   "Frame31", {120, 240, 450, 450},    K::Label},  // the corners' icons
    {"Ikon_1",   "Frame31", {2640, 240, 450, 450},   K::Label},
    {"Ikon_2",   "Frame31", {120, 3600, 450, 450},   K::Label},
    {"Ikon_3",   "Frame31", {2640, 3600, 450, 450},  K::Label},
    // Under the leaf, five lines of Arial Narrow 8.25: the sun's two, the Republican
    // date's two, the Julian date; the Julian day number where they leave a line.
    {"Almanach3", "Frame31", {120, 4080, 3015, 1050}, K::CentredLabel},
}};
// clang-format on

DaySheetLayout LayOutDaySheet(const DayInfo& info, DayNumber day, DayNumber reference, const Place& place)
{
    // The sheet holds a single cell, the day laid over the whole sheet panel, with its box read
    // from the Frame31 entry of the controls table.
    DaySheetLayout sheet;
    DayCell cell;
    cell.box = WindowBoxOf(DaySheetControls, "Frame31");
    // The cell takes its day from the `day` argument, while marks, phase and colour come from
    // info, so info must have been filled for that same day.
    cell.day = day;
    cell.marks = MarksOfFlags(info.Flags);
    cell.moonPhase = info.PhaseCode;
    cell.color = Day_Color(info.Flags);
    sheet.cells.push_back(cell);

    // MonthNames and WeekdayNames are indexed directly with info.Month and info.Weekday; the month
    // text is kept alone and reused in the caption.
    sheet.month = std::string(MonthNames[std::size_t(info.Month)]);
    // Day, month name and year with single spaces: 15, "Avril" and 2001 give "15 Avril 2001".
    sheet.caption = std::to_string(info.Day) + " " + sheet.month + " " + std::to_string(info.Year);
    sheet.weekday = std::string(WeekdayNames[std::size_t(info.Weekday)]);
    sheet.dayNumber = std::to_string(info.Day);
    sheet.year = std::to_string(info.Year);
    sheet.label = info.Label;
    // A leading space, then the rank and the days left: 15 April 2001 is day 105 of 365, so this
    // reads " 105 - 260".
    sheet.counts = " " + std::to_string(info.DayOfYear) + " - " + std::to_string(info.DaysLeft);
    sheet.week = "Sem. :  " + std::to_string(info.WeekNumber);
    // The reference date is converted here from its day number rather than taken from info, and it
    // is formatted like the caption with a leading space.
    const CivilDate ref = DateOfDayNumber(reference);
    sheet.reference = " " + std::to_string(ref.day) + " " + std::string(MonthNames[std::size_t(ref.month)]) + " "
                      + std::to_string(ref.year);
    // The almanac depends only on the day number and the place, not on info.
    sheet.almanac = AlmanacParagraphs(day, place);
    return sheet;
}
