#pragma once

#include "engine/region.h"

// The region the desktop program shows, kept in its settings (QSettings) from one run to
// the next.

// Shows the saved region (ShownRegion); the mainland when none is saved or the saved key
// names no region.
void LoadRegionSetting();

// Shows the region and saves it for the next runs.
void ChooseRegion(Region region);
