#pragma once

#include "engine/day_numbers.h"

#include <QString>

#include <functional>

class QIcon;
class QWidget;

// How the windows reach each other. Each window puts its entry points here when it is
// created, one assignment each; a call to a window that has not put its entry point
// does nothing (or answers false / 0). Everything runs on the user-interface thread.
struct WindowHub {
    // The main window, the year view (Form1).
    QWidget* mainWindow = nullptr;
    std::function<void(DayNumber dd)> Select_Day;      // invert the day's bar if shown
    std::function<int()> ShownYear;                    // the year in the year box
    std::function<void(int keyAscii)> Form1_KeyPress;  // Esc quits
    std::function<void(int keyCode)> Form_KeyUp;       // F1, F3, F6, F12, Page Up/Down
    std::function<void(int keyAscii)> Annee_KeyPress;  // 32: go to today
    std::function<void()> RestartClock;                // Timer1 at 1 s, ClockSync -1
    std::function<void()> StopClock;                   // Timer1 stopped, ClockSync -1
    std::function<int()> ClockSync;  // -1 restarted, 1..59 ticking each second, 0 each 30 s

    // The month view (Form2).
    std::function<void(DayNumber dd, int selectit)> Select_Day2;  // -1 select, 0 unselect
    std::function<void(int ac, int mth)> Mois_Display;  // mth 0..11; -1, -1: as it was
    std::function<bool()> MonthViewVisible;

    // The day sheet (Form3).
    std::function<void(DayNumber dd)> Select_Day3;
    std::function<bool()> DaySheetVisible;

    // The first names (Form4).
    std::function<void(const QIcon& icon)> ShowFirstNames;  // load, icon, normal state
    std::function<void(const QString& fete, int sex, int jour, int mois, int annee)>
        Display_fete_list;
    std::function<bool()> FirstNamesVisible;
    // Shows the window with its date box holding `date` ("9 juil.") and its name box empty.
    std::function<void(const QString& date)> ShowFirstNamesForDate;

    // The statistics (Form5).
    std::function<void(int typ, int d1, int d2)> Display_Stat;

    // The today strip (Form7).
    std::function<void()> Display_Today;
    std::function<void()> Display_Time;
    std::function<void()> Toggle_Today;
    // The strip's key-down handler, for the windows that hand it their key-downs: Space
    // shows or hides the strip.
    std::function<void(int keyCode)> Form7_KeyDown;
    std::function<bool()> TodayStripVisible;

    // The help (Form8).
    std::function<void(const QString& topic)> Show_Help;

    // Printing and the about box of the year view.
    std::function<void()> Print_Year;
    std::function<void(int icon)> Show_Copyright;
};

WindowHub& Windows();

// The calls the windows make to each other; each does nothing while its window is absent.
void Select_Day(DayNumber dd);
int ShownYear();
void Form1_KeyPress(int keyAscii);
void Form_KeyUp(int keyCode);
void Annee_KeyPress(int keyAscii);
void RestartClock();
void StopClock();
int ClockSync();
void Select_Day2(DayNumber dd, int selectit);
void Mois_Display(int ac, int mth);
bool MonthViewVisible();
void Select_Day3(DayNumber dd);
bool DaySheetVisible();
void ShowFirstNames(const QIcon& icon);
void Display_fete_list(const QString& fete, int sex, int jour, int mois, int annee);
bool FirstNamesVisible();
void ShowFirstNamesForDate(const QString& date);
void Display_Stat(int typ, int d1, int d2);
void Display_Today();
void Display_Time();
void Toggle_Today();
void Form7_KeyDown(int keyCode);
bool TodayStripVisible();
void Show_Help(const QString& topic);
void Print_Year();
void Show_Copyright(int icon);

// Selects day dd everywhere: takes the old highlight away in the year and month views,
// shows dd on the day sheet and highlights it, and sets SelDay. Choosing the selected day
// again unselects it (the sheet keeps showing it). Days outside 1583..5000 are ignored.
void Change_Day(DayNumber dd);
