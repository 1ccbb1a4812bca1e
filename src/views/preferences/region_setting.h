// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/region.h"

#include <QString>

// The region the desktop program shows, kept in its settings file from one run to the
// next (views/preferences/settings_file.h).

// The saved region; the mainland when none is saved, the saved key names no region, or
// the file cannot be read.
Region LoadRegionSetting();

// Shows the region (the windows' calendar takes it, and the views draw again) and saves
// it for the next runs. Returns an empty text when it is saved, otherwise a French
// message that says why it is not; the region is shown all the same.
QString ChooseRegion(Region region);
