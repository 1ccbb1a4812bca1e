// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <variant>

// What a statistics request covers: a year, a month of a year, or a span of days.

struct StatYearRequest {
    int year = 0;
    friend bool operator==(const StatYearRequest&, const StatYearRequest&) = default;
};

struct StatMonthRequest {
    int year = 0;
    int month = 0;  // 1..12
    friend bool operator==(const StatMonthRequest&, const StatMonthRequest&) = default;
};

struct StatDaysRequest {
    DayNumber first = 0;  // both included
    DayNumber last = 0;
    friend bool operator==(const StatDaysRequest&, const StatDaysRequest&) = default;
};

using StatRequest = std::variant<StatYearRequest, StatMonthRequest, StatDaysRequest>;
