// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop_calendar.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The desktop calendar tells the windows when its context changes, and only then: a new
// region, or a new date on its clock once it reads it (midnight passed).
TEST(DesktopCalendar, SaysWhenItsRegionOrTodayChanges)
{
    FixedClock clock(LocalDateTime{2026, 12, 12, 23, 59, 58});
    DesktopCalendar calendar(clock, Region::Reunion);
    EXPECT_EQ(calendar.context(), (CalendarContext{Region::Reunion, {12, 12, 2026}}));
    EXPECT_EQ(calendar.today(), DayNumberOf(12, 12, 2026));
    QSignalSpy regionChanges(&calendar, &DesktopCalendar::regionChanged);
    QSignalSpy todayChanges(&calendar, &DesktopCalendar::todayChanged);

    calendar.setRegion(Region::Reunion);  // the same: nothing to tell
    EXPECT_EQ(regionChanges.count(), 0);
    calendar.setRegion(Region::Guyane);
    EXPECT_EQ(regionChanges.count(), 1);
    EXPECT_EQ(calendar.region(), Region::Guyane);

    clock.set({2026, 12, 12, 23, 59, 59});
    calendar.followClock();  // the same day, a second later
    EXPECT_EQ(todayChanges.count(), 0);
    clock.set({2026, 12, 13, 0, 0, 0});
    EXPECT_EQ(calendar.today(), DayNumberOf(12, 12, 2026));  // until the clock is read
    calendar.followClock();
    EXPECT_EQ(todayChanges.count(), 1);
    EXPECT_EQ(calendar.context(), (CalendarContext{Region::Guyane, {13, 12, 2026}}));
    EXPECT_EQ(regionChanges.count(), 1);
}

// The windows' calendar is the one handed out last, until its owner withdraws it.
TEST(DesktopCalendar, TheWindowsUseTheCalendarHandedOut)
{
    const FixedClock clock(2001, 4, 15);
    DesktopCalendar first(clock);
    DesktopCalendar second(clock, Region::Martinique);
    UseCalendar(&first);
    EXPECT_EQ(&TheCalendar(), &first);
    UseCalendar(&second);
    EXPECT_EQ(TheCalendar().region(), Region::Martinique);
    UseCalendar(nullptr);
}

}  // namespace
