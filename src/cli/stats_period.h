// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/statistics.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The PERIODE of the statistics commands: AAAA (a year), AAAA-MM (a month) or DATE DATE (a
// period of at most 40001 days, its last day not before its first), as the statistics
// window asks for them.

// What the period is read for: the message for a period that is too long names it.
enum class PeriodUse {
    Statistics,      // stats and liste
    CalendarExport,  // ics
};

// Reads the period from one or two words; nothing, with a French message in error, when
// they name none that use accepts.
std::optional<StatRequest> ParseStatPeriod(std::span<const std::string_view> words, PeriodUse use,
                                           std::string& error);

