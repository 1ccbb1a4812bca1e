#include "ui/change_day.h"

#include "ui/shared_state.h"
#include "ui/window_hub.h"

void Change_Day(DayNumber dd)
{
    if (!IsInWorkingRange(dd))
        return;
    WindowHub& windows = Windows();
    DayNumber& sel = Shared().SelDay;
    if (sel > 0) {
        windows.SelectInYear(sel);
        windows.SelectInMonth(sel, 0);
    }
    if (sel == dd) {
        sel = NoDay;
        return;
    }
    windows.ShowOnDaySheet(dd);
    windows.SelectInYear(dd);
    windows.SelectInMonth(dd, -1);
    sel = dd;
}
