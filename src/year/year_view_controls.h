// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/control_places.h"

#include <array>

// The year view's controls as designed, in creation order: the about picture first, so
// that in a one-column window the year box and its buttons lie over it. The window moves
// the year box and its buttons as it is resized, and widens the box for long texts.
extern const std::array<ControlPlace, 5> YearViewControls;
