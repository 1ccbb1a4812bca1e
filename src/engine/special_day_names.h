// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The full names of the SpecialDays slots (engine/year.h), where the calendar's own labels
// are abbreviated for its grid ("ARMIST. 18", "Lun. Pâques"): "Armistice 1918",
// "Lundi de Pâques". Slot 0..SpecialDayCount - 1; empty for any other slot.
std::string_view SpecialDayName(int slot);
