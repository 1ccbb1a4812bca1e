#include "ui/window_hub.h"

WindowHub& Windows()
{
    static WindowHub hub;
    return hub;
}
