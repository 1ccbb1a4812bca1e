#pragma once

// Puts the entry points of every secondary window in the window hub. Call once, after
// the main window is made and before it starts.
void ConnectWindows();
