#include "ui/window_hub.h"

#include "ui/key_codes.h"

WindowHub& Windows()
{
    static WindowHub hub;
    return hub;
}

void HandKeyDownToTodayStrip(int& keyCode)
{
    Windows().Form7_KeyDown(keyCode);
    if (keyCode == KeyCodes::Space)
        keyCode = 0;
}
