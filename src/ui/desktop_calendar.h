// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/clock.h"

#include <QObject>

// The calendar every window of the desktop program shows: the region chosen in the
// preferences and today's date, read from a clock. main owns one and makes it the
// windows' (UseCalendar); a window asks TheCalendar() for the context it hands to the
// engine, and for the clock when it shows the time of day.
class DesktopCalendar : public QObject {
    Q_OBJECT

public:
    // Today is the clock's date when it is made; the clock must outlive the calendar.
    explicit DesktopCalendar(const Clock& clock, Region region = Region::Metropole);

    const CalendarContext& context() const { return m_context; }
    Region region() const { return m_context.region; }
    DayNumber today() const;
    const Clock& clock() const { return m_clock; }

    // Another region: regionChanged().
    void setRegion(Region region);
    // Reads the clock: when its date is no longer today (midnight passed, or the system
    // date was set), today follows and todayChanged() is emitted.
    void followClock();

signals:
    void regionChanged();
    void todayChanged();

private:
    const Clock& m_clock;
    CalendarContext m_context;
};

// The calendar the windows show, from UseCalendar. There must be one while windows exist.
DesktopCalendar& TheCalendar();
// Makes `calendar` the windows' calendar; none (nullptr) when its owner ends.
void UseCalendar(DesktopCalendar* calendar);
