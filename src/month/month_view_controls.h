// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control_places.h"

#include <array>

// The month view's controls in creation order: titles, week numbers, week-day names
// (which each drawing places across its columns) and the buttons, each year button under
// its month button, showing as a frame around it.
extern const std::array<ControlPlace, 22> MonthViewControls;
