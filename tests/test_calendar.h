// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/clock.h"
#include "ui/desktop_calendar.h"

// The calendar that the windows of a test show: today from a clock the test sets, the
// mainland's holidays unless the test chooses a region. It is the windows' calendar for
// as long as it lives.
struct TestCalendar {
    FixedClock clock;
    DesktopCalendar calendar;

    explicit TestCalendar(const LocalDateTime& instant)
        : clock(instant)
        , calendar(clock)
    {
        UseCalendar(&calendar);
    }
    TestCalendar(int year, int month, int day)
        : TestCalendar(LocalDateTime{year, month, day, 12, 0, 0})
    {
    }
    ~TestCalendar() { UseCalendar(nullptr); }

    // The clock at `instant` and today its date, as the main window's timer reads them.
    void moveTo(const LocalDateTime& instant)
    {
        clock.set(instant);
        calendar.followClock();
    }
    void moveTo(int year, int month, int day) { moveTo(LocalDateTime{year, month, day, 12, 0, 0}); }
    TestCalendar(const TestCalendar&) = delete;
    TestCalendar& operator=(const TestCalendar&) = delete;
};
