// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

// The system date and time come in through a clock handed to whoever needs them, so that
// tests and the terminal tool's --aujourdhui give their own; nothing in the core reads the
// system clock by itself.

struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    // The current local date and time.
    virtual LocalDateTime now() const = 0;
};

// The system's local time.
class SystemClock final : public Clock {
public:
    LocalDateTime now() const override;
};

// A clock that gives the instant it was set to: noon of a date unless told the time.
class FixedClock final : public Clock {
public:
    explicit FixedClock(const LocalDateTime& instant) : m_instant(instant) {}
    FixedClock(int year, int month, int day) : m_instant{year, month, day, 12, 0, 0} {}

    LocalDateTime now() const override { return m_instant; }
    void set(const LocalDateTime& instant) { m_instant = instant; }

private:
    LocalDateTime m_instant;
};

// The date of an instant.
inline CivilDate DateOf(const LocalDateTime& instant)
{
    return CivilDate{instant.day, instant.month, instant.year};
}

// The date of the clock's present instant.
inline CivilDate TodayOf(const Clock& clock)
{
    return DateOf(clock.now());
}
