// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/day_selection.h"

void DaySelection::select(DayNumber dd)
{
    if (dd == m_day)
        return;
    const DayNumber before = m_day;
    m_day = dd;
    emit changed(before, dd);
}

DaySelection& Selection()
{
    static DaySelection selection;
    return selection;
}
