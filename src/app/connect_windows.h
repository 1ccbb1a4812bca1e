#pragma once

class QObject;

// Starts the icon service and puts the entry points of every secondary window in the
// window hub, all owned by `mainWindow`. Call once, after the main window is made and
// before it starts.
void ConnectWindows(QObject* mainWindow);
