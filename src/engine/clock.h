#pragma once

#include <functional>

// The one place the core reads the system date and time. Tests and the terminal tool's
// --aujourdhui replace it; nothing deeper in the code reads the system clock.

struct LocalDateTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

using ClockFunction = std::function<LocalDateTime()>;

// The current local date and time, from the installed clock (the system clock by default).
LocalDateTime Now();

// Installs a replacement clock; an empty function restores the system clock.
void SetClock(ClockFunction clock);

// A clock that always gives the same instant: noon of the date given, or the time given.
ClockFunction FixedClock(int year, int month, int day, int hour = 12, int minute = 0,
                         int second = 0);
