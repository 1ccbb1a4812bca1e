// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/place.h"

#include <QString>

#include <optional>

// The place whose sunrise and sunset the desktop program gives, kept in its settings file
// (views/preferences/settings_file.h) beside the region, under "lieu", written as
// calendrier-cli's --lieu takes it: "lyon", or "45.76,4.84" for a typed place. Absent
// while the place is the region's own, which follows the region.

// The saved place; nothing when none is saved, the saved text names no place, or the file
// cannot be read (the region's own place is shown then: Paris on the mainland).
std::optional<Place> LoadPlaceSetting();

// Shows the place (the windows' calendar takes it, and the views draw again) and saves it
// for the next runs; nothing, or the region's own place, lets the place follow the region
// again. Returns an empty text when it is saved, otherwise a French message that says why
// it is not; the place is shown all the same.
QString ChoosePlace(const std::optional<Place>& place);
