#include "app/windows.h"

#include "app/shared_state.h"

#include <QIcon>

WindowHub& Windows()
{
    static WindowHub hub;
    return hub;
}

namespace {

template <typename Fn, typename... Args>
void callIfSet(const Fn& fn, Args&&... args)
{
    if (fn)
        fn(std::forward<Args>(args)...);
}

template <typename Fn>
auto answerIfSet(const Fn& fn)
{
    return fn ? fn() : decltype(fn()){};
}

}  // namespace

// clang-format off
void Select_Day(DayNumber dd) { callIfSet(Windows().Select_Day, dd); }
int ShownYear() { return answerIfSet(Windows().ShownYear); }
void Form1_KeyPress(int keyAscii) { callIfSet(Windows().Form1_KeyPress, keyAscii); }
void Form_KeyUp(int keyCode) { callIfSet(Windows().Form_KeyUp, keyCode); }
void Annee_KeyPress(int keyAscii) { callIfSet(Windows().Annee_KeyPress, keyAscii); }
void RestartClock() { callIfSet(Windows().RestartClock); }
void StopClock() { callIfSet(Windows().StopClock); }
int ClockSync() { return answerIfSet(Windows().ClockSync); }
void Select_Day2(DayNumber dd, int selectit) { callIfSet(Windows().Select_Day2, dd, selectit); }
void Mois_Display(int ac, int mth) { callIfSet(Windows().Mois_Display, ac, mth); }
bool MonthViewVisible() { return answerIfSet(Windows().MonthViewVisible); }
void Select_Day3(DayNumber dd) { callIfSet(Windows().Select_Day3, dd); }
bool DaySheetVisible() { return answerIfSet(Windows().DaySheetVisible); }
void ShowFirstNames(const QIcon& icon) { callIfSet(Windows().ShowFirstNames, icon); }
void Display_fete_list(const QString& fete, int sex, int jour, int mois, int annee)
{
    callIfSet(Windows().Display_fete_list, fete, sex, jour, mois, annee);
}
bool FirstNamesVisible() { return answerIfSet(Windows().FirstNamesVisible); }
void ShowFirstNamesForDate(const QString& date) { callIfSet(Windows().ShowFirstNamesForDate, date); }
void Display_Stat(int typ, int d1, int d2) { callIfSet(Windows().Display_Stat, typ, d1, d2); }
void Display_Today() { callIfSet(Windows().Display_Today); }
void Display_Time() { callIfSet(Windows().Display_Time); }
void Toggle_Today() { callIfSet(Windows().Toggle_Today); }
void Form7_KeyDown(int keyCode) { callIfSet(Windows().Form7_KeyDown, keyCode); }
bool TodayStripVisible() { return answerIfSet(Windows().TodayStripVisible); }
void Show_Help(const QString& topic) { callIfSet(Windows().Show_Help, topic); }
void Print_Year() { callIfSet(Windows().Print_Year); }
void Show_Copyright(int icon) { callIfSet(Windows().Show_Copyright, icon); }
// clang-format on

void Change_Day(DayNumber dd)
{
    if (!IsInWorkingRange(dd))
        return;
    DayNumber& sel = Shared().SelDay;
    if (sel > 0) {
        Select_Day(sel);
        Select_Day2(sel, 0);
    }
    if (sel == dd) {
        sel = NoDay;
        return;
    }
    Select_Day3(dd);
    Select_Day(dd);
    Select_Day2(dd, -1);
    sel = dd;
}
