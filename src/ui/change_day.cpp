// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/change_day.h"

#include "ui/day_selection.h"
#include "ui/keep_keyboard.h"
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
    // The day sheet opens beside the window the day was chosen in, which keeps the keyboard.
    KeepKeyboard keep;
    Windows().ShowOnDaySheet(dd);
    Selection().select(dd);
}
