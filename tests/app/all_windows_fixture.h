// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/command_line_date.h"
#include "app/program_windows.h"
#include "views/help/help_window.h"
#include "engine/clock.h"
#include "engine/day_numbers.h"
#include "stats/statistics.h"
#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "views/year/year_window.h"
#include "test_calendar.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// The program's windows as it wires them, on a fixed today (Saturday 12 December 2026),
// its temporary folder in a private test folder; Esc is recorded instead of ending the
// test program.
struct AllWindowsTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    QTemporaryDir tempBase;
    std::unique_ptr<ProgramWindows> program;
    YearWindow* main = nullptr;  // the year view of `program`
    int quits = 0;

    void SetUp() override
    {
        ASSERT_TRUE(tempBase.isValid());
        qputenv("TEMP", tempBase.path().toUtf8());
        Selection().clear();
        program = std::make_unique<ProgramWindows>();
        main = &program->yearView();
        main->startUp(ReferenceDateArgument(QStringLiteral("15/04/2001")));
        // At its first tick the clock opens the today strip, which would take the keyboard
        // from the window a slow run is driving.
        main->StopClock();
        // Esc must not end the test program.
        Windows().Quit = [this] { ++quits; };
        main->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(w))
                delete w;
            else if (w != main)
                w->hide();
        }
        main = nullptr;
        program.reset();
        Windows() = WindowHub{};
        DeleteTempFiles();
        Selection().clear();
        qunsetenv("TEMP");
    }

    // Makes `window` the active window and sends it a key as the user would: to its
    // focused control, or to the window itself.
    static void pressKey(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key, modifiers);
        QApplication::processEvents();  // the platform's answer to the windows' activation
    }

    // Every secondary window opened and filled as the user would see it: the day sheet,
    // the month view, the first names, the statistics with their day list, the today
    // strip, the help and the preferences.
    void openEverySecondaryWindow()
    {
        WindowHub& hub = Windows();
        const DayNumber day = DayNumberOf(15, 4, 2001);
        hub.ShowOnDaySheet(day);
        hub.ShowMonth(YearMonth{2001, 4});
        hub.ShowFirstNames(QIcon());
        hub.ListFirstNames(QStringLiteral("JEAN*"), 0, -1, -1, -1);
        hub.ShowStatistics(StatYearRequest{2001});
        hub.ListStatisticsRow(SC_Days);
        hub.ShowToday();
        hub.ShowHelp(QStringLiteral("an"));
        hub.ShowPreferences();
        QApplication::processEvents();
    }
    // The secondary windows, made by openEverySecondaryWindow.
    std::vector<QWidget*> secondaryWindows()
    {
        WindowHub& hub = Windows();
        return {hub.DaySheetWindow(), hub.MonthWindow(), hub.FirstNamesWindow(),
                hub.StatisticsWindow(), hub.DayListWindow(), hub.TodayWindow(), &program->help(),
                hub.PreferencesWindow()};
    }
};
