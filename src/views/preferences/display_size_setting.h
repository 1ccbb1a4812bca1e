// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <array>

// The display size: how much larger than drawn every window appears, controls and painted
// views together, for a user who sees poorly (the windows' fonts are fixed, so the
// system's font size does not enlarge them). Kept in the settings file
// (views/preferences/settings_file.h) from one run to the next.

// The sizes offered, in percent.
inline constexpr std::array<int, 4> DisplaySizes = {100, 125, 150, 200};

// "150 %".
QString DisplaySizeText(int percent);

// The saved size, in percent; 100 when none is saved, the saved value is not one of
// DisplaySizes, or the file cannot be read.
int LoadDisplaySizeSetting();

// Saves the size, one of DisplaySizes, for the next runs. Returns an empty text when it is
// saved, otherwise a French message that says why it is not.
QString SaveDisplaySizeSetting(int percent);
