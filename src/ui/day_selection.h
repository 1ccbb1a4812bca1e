// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/shared_state.h"

#include <QObject>

// The selected day: the one day highlighted in the year grid and the month view, or none.
// The views paint its look from this value in their paint events and repaint the cells
// concerned when it changes; nothing is inverted twice to take a highlight away.
class DaySelection : public QObject {
    Q_OBJECT
public:
    // The selected day, NoDay for none.
    DayNumber day() const { return m_day; }
    // Makes dd the selected day (NoDay: none), and tells whoever listens when that changes.
    void select(DayNumber dd);
    void clear() { select(NoDay); }

signals:
    void changed(DayNumber before, DayNumber now);

private:
    DayNumber m_day = NoDay;
};

// The program's selection, which every view reads.
DaySelection& Selection();
