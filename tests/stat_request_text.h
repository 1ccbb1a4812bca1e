// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/stat_request.h"

#include <string>
#include <variant>

// A statistics request as the tests' logs write it: "year 2026", "month 2010-2",
// "days 730956..730966".
inline std::string StatRequestText(const StatRequest& request)
{
    if (const auto* year = std::get_if<StatYearRequest>(&request))
        return "year " + std::to_string(year->year);
    if (const auto* month = std::get_if<StatMonthRequest>(&request))
        return "month " + std::to_string(month->year) + "-" + std::to_string(month->month);
    const auto& days = std::get<StatDaysRequest>(request);
    return "days " + std::to_string(days.first) + ".." + std::to_string(days.last);
}
