#pragma once

#include "engine/day_numbers.h"

// The day markers and switches that several windows share.

inline constexpr DayNumber NoDay = -1;

// Illustrations of the month view and the day sheet.
enum IllustrationModes : int { IllustrationNone = 0, IllustrationIcons = 1, IllustrationBiorhythms = 2 };

struct SharedState {
    DayNumber TodayDay = 0;   // the system date
    DayNumber RefDay = 0;     // the command-line date, or today
    DayNumber ShownDay = 0;   // the day on the day sheet
    DayNumber SelDay = NoDay; // the highlighted day
    int IllustrationMode = IllustrationIcons;
};

SharedState& Shared();
