// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/change_day.h"

#include "ui/day_selection.h"
#include "ui/window_hub.h"

void Change_Day(DayNumber dd)
{
    if (IsInWorkingRange(dd) && Selection().day() == dd)
        Selection().clear();
    else
        ShowAndSelectDay(dd);
}

void ShowAndSelectDay(DayNumber dd)
{
    if (!IsInWorkingRange(dd))
        return;
    Windows().ShowOnDaySheet(dd);
    Selection().select(dd);
}
