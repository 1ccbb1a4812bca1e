// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The main of the windows' benchmarks: the application they need, on the offscreen
// platform unless QT_QPA_PLATFORM names another (xcb, to measure on a real display), and
// the calendar the windows show, on the system clock as in the program.

#include "ui/desktop_calendar.h"

#include <QApplication>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const SystemClock clock;
    DesktopCalendar calendar(clock);
    UseCalendar(&calendar);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
