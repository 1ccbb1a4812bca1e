// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/hub_entry.h"

#include "engine/day_numbers.h"
#include "stats/stat_request.h"

#include <QPointer>
#include <QString>

#include <optional>

class QIcon;
class QWidget;

// How the windows reach each other without including each other. Each window connects
// its entry points, one line each, with their owner: the year view connects its own when
// it is made, owned by itself; a window made on first use has its entries connected at
// start-up by the object that holds it (app/program_windows.h), owned by that object,
// since the entries must reach the window before it exists. A destroyed owner's entries fall silent by
// themselves, and calling an entry that nothing has connected does nothing and answers
// false, 0 or nothing. Adding a window: an entry here, one connect in the window, and
// callers call Windows().Entry(...). Everything runs on the user-interface thread.
struct WindowHub {
    // The main window, the year view (YearWindow).
    QPointer<QWidget> mainWindow;
    HubEntry<int()> ShownYear;                    // the year in the year box
    // The reference date, which the year view keeps: the command-line date or today, or
    // the day the day sheet made the reference.
    HubEntry<DayNumber()> ReferenceDay;
    HubEntry<void(DayNumber day)> SetReferenceDay;
    HubEntry<void()> OpenFirstNames;              // the first names and the year's feasts
    HubEntry<void()> OpenYearStatistics;          // the statistics of the shown year
    HubEntry<void()> RestartClock;                // the clock ticking each second, ClockSync -1
    HubEntry<void()> StopClock;                   // the clock stopped, ClockSync -1
    HubEntry<int()> ClockSync;  // -1 restarted, 1..59 ticking each second, 0 each 30 s

    // The month view (MonthWindow).
    // Shows the month, or without one the month the view showed last (the shown year's
    // January at first), and draws it again.
    HubEntry<void(std::optional<YearMonth> month)> ShowMonth;
    HubEntry<bool()> MonthViewVisible;
    HubEntry<QWidget*()> MonthWindow;  // none before it is made

    // The day sheet (DaySheet).
    HubEntry<void(DayNumber dd)> ShowOnDaySheet;  // showDay
    HubEntry<bool()> DaySheetVisible;
    HubEntry<DayNumber()> ShownDay;  // the day on the sheet; 0 before it showed one
    HubEntry<QWidget*()> DaySheetWindow;

    // The first names (FirstNamesWindow).
    HubEntry<void(const QIcon& icon)> ShowFirstNames;  // load, icon, normal state
    HubEntry<void(const QString& fete, int sex, int jour, int mois, int annee)>
        ListFirstNames;
    HubEntry<bool()> FirstNamesVisible;
    // Shows the window with its date box holding `date` ("9 juil.") and its name box empty.
    HubEntry<void(const QString& date)> ShowFirstNamesForDate;
    HubEntry<QWidget*()> FirstNamesWindow;

    // The statistics (StatisticsWindow).
    HubEntry<void(const StatRequest& request)> ShowStatistics;
    HubEntry<bool()> StatisticsVisible;
    // The shown statistics computed again, after a preference changed; nothing when hidden.
    HubEntry<void()> RedisplayStatistics;
    // The day list of a row (a StatCategory) of the statistics shown, as a click on it.
    HubEntry<void(int category)> ListStatisticsRow;
    HubEntry<QWidget*()> StatisticsWindow;

    // The day list (DayListWindow).
    HubEntry<bool()> DayListVisible;
    // true: the export panel shown and the list hidden; false: the list shown.
    HubEntry<void(bool shown)> ShowExportPanel;
    HubEntry<QWidget*()> DayListWindow;

    // The today strip (TodayStrip).
    HubEntry<void()> ShowToday;
    HubEntry<void()> ShowTime;
    HubEntry<void()> ToggleTodayStrip;
    HubEntry<bool()> TodayStripVisible;
    HubEntry<QWidget*()> TodayWindow;

    // The help (HelpWindow). The windows above that the manual's command links open are
    // brought to the front through their ...Window entries.
    HubEntry<void(const QString& topic)> ShowHelp;

    // The preferences: the region whose holidays every view shows.
    HubEntry<void()> ShowPreferences;
    HubEntry<QWidget*()> PreferencesWindow;

    // The icon service (ui/icon_service.h), which app/ starts.
    HubEntry<void(int mode)> ExtractIcons;  // ExtractUnpack or ExtractFlatten
    HubEntry<void()> BuildIconStore;
    HubEntry<bool()> IconMarkerPresent;

    // Esc in any window: the temporary files deleted, the program ends.
    HubEntry<void()> Quit;

    // Printing and the about box of the year view.
    HubEntry<void()> PrintYear;
    HubEntry<void(int icon)> ShowAboutBox;
};

WindowHub& Windows();
