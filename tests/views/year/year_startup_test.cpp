// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year_window_fixture.h"

#include "engine/day_numbers.h"
#include "engine/year.h"
#include "ui/day_selection.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Colour expected on the text of the new today once the clock test has moved past midnight.
const QColor Magenta(255, 0, 255);

TEST_F(YearWindowTest, StartsOnTodaysYearAndMonth)
{
    load();
    // The fixture fixes today at Saturday 12 December 2026; with no argument, the reference day is
    // today and no day is selected.
    const DayNumber today = DayNumberOf(12, 12, 2026);
    EXPECT_EQ(TheCalendar().today(), today);
    EXPECT_EQ(w->referenceDay(), today);
    EXPECT_EQ(Selection().day(), NoDay);
    EXPECT_EQ(w->ShownYear(), 2026);
    EXPECT_EQ(w->PageIndex(), 3);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2026"));
    EXPECT_FALSE(w->windowIcon().isNull());
    EXPECT_TRUE(w->clockTimer()->isActive());
    EXPECT_EQ(w->clockTimer()->interval(), 1000);
    // ClockSync stays -1 until the first tick, which sets it to the clock's seconds.
    EXPECT_EQ(w->ClockSync(), -1);
    EXPECT_TRUE(QDir(QString::fromStdString(TempFolder())).exists());
}

TEST_F(YearWindowTest, StartsOnTheCommandLineDate)
{
    // The argument reaches the window through ReferenceDateArgument, so a long French date is
    // accepted. It moves the reference day and the shown year, but today stays in 2026.
    load(QStringLiteral("14 juillet 1789"));
    EXPECT_EQ(w->referenceDay(), DayNumberOf(14, 7, 1789));
    EXPECT_EQ(TheCalendar().today(), DayNumberOf(12, 12, 2026));
    EXPECT_EQ(w->ShownYear(), 1789);
    EXPECT_EQ(w->PageIndex(), 2);
    // Today lies in 2026, so no cell of the 1789 tables may carry DF_TODAY. Every d up to 31 is
    // probed in each month, including days past a month's length.
    const auto shown = TablesFor(w->ShownYear(), TheCalendar().context());
    for (int d = 1; d <= 31; ++d)
        for (int m = 1; m <= 12; ++m)
            ASSERT_EQ(shown->flags(d, m) & DF_TODAY, 0);
    EXPECT_FALSE(w->windowIcon().isNull());
}

TEST_F(YearWindowTest, AnArgumentThatIsNoDateStartsOnToday)
{
    // Stderr is captured so the warning about an argument that is not a date can be compared word
    // for word.
    testing::internal::CaptureStderr();
    load(QStringLiteral("n'importe quoi"));
    const std::string error = testing::internal::GetCapturedStderr();
    EXPECT_EQ(error, "calendrier : « n'importe quoi » n'est pas une date, le calendrier "
                     "s'ouvre sur aujourd'hui.\n");
    EXPECT_EQ(w->referenceDay(), TheCalendar().today());
    EXPECT_EQ(w->ShownYear(), 2026);
}

TEST_F(YearWindowTest, ADateOutsideTheYearsShowsTheOutOfRangeText)
{
    // 1500 lies before the years the calendar covers. The window still shows that year, and the
    // last text it prints gives the range.
    load(QStringLiteral("01/01/1500"));
    EXPECT_EQ(w->referenceDay(), DayNumberOf(1, 1, 1500));
    EXPECT_EQ(w->ShownYear(), 1500);
    ASSERT_FALSE(printed.empty());
    EXPECT_EQ(printed.back().text, QStringLiteral("de 1583 à 5000."));
}

TEST_F(YearWindowTest, ClockTicksEverySecondUntilTheMinuteThenEveryThirty)
{
    // second and day are captured by reference so that setClock can move the fake clock between
    // ticks. With the time at 23:59, raising day crosses midnight.
    int second = 17;
    int day = 12;
    const auto setClock = [&] { calendar.clock.set({2026, 12, day, 23, 59, second}); };
    setClock();
    int todayShown = 0;
    int clockShown = 0;
    std::vector<std::pair<int, int>> months;
    std::vector<DayNumber> sheets;
    Windows().ShowToday = [&] { ++todayShown; };
    Windows().ShowTime = [&] { ++clockShown; };
    Windows().TodayStripVisible = [] { return true; };
    load();

    w->clockTick();  // the first tick opens the today strip
    EXPECT_EQ(todayShown, 1);
    // A tick at second 17 records 17 and keeps the one-second interval. A tick on second 0 records
    // 0 and moves the timer to 30000 ms.
    EXPECT_EQ(w->ClockSync(), 17);
    EXPECT_EQ(w->clockTimer()->interval(), 1000);
    second = 0;
    setClock();
    w->clockTick();
    EXPECT_EQ(w->ClockSync(), 0);
    EXPECT_EQ(w->clockTimer()->interval(), 30000);
    EXPECT_EQ(todayShown, 1);
    // ShowTime runs on each tick, while ShowToday is not called again because the strip is already
    // open.
    EXPECT_EQ(clockShown, 2);

    // Midnight passes: today moves, the year is drawn again, the open views follow.
    Windows().MonthViewVisible = [] { return true; };
    // Records the year and the zero-based month, or -1 and -1 when called with no month.
    Windows().ShowMonth = [&](std::optional<YearMonth> m) { months.emplace_back(m ? m->year : -1, m ? m->month - 1 : -1); };
    Windows().DaySheetVisible = [] { return true; };
    Windows().ShowOnDaySheet = [&](DayNumber dd) { sheets.push_back(dd); };
    Windows().ShownDay = [] { return DayNumberOf(1, 5, 2026); };
    day = 13;
    second = 30;
    setClock();
    printed.clear();
    w->clockTick();
    EXPECT_EQ(TheCalendar().today(), DayNumberOf(13, 12, 2026));
    EXPECT_EQ(todayShown, 2);
    EXPECT_EQ(w->ShownYear(), 2026);
    EXPECT_EQ(w->ClockSync(), 0);
    EXPECT_EQ(months, (std::vector<std::pair<int, int>>{{-1, -1}}));
    EXPECT_EQ(sheets, std::vector<DayNumber>{DayNumberOf(1, 5, 2026)});
    // Sunday 13 December is now the magenta day, on row 14 of column 2.
    const auto row = printedAt(630 + 14 * 200, 52 + 2 * 1980 + 190, 52 + 2 * 1980 + 190 + 570);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1].color, Magenta);

    // RestartClock brings back the state before the first tick: ClockSync -1 and a 1000 ms
    // interval.
    w->StopClock();
    EXPECT_FALSE(w->clockTimer()->isActive());
    w->RestartClock();
    EXPECT_EQ(w->ClockSync(), -1);
    EXPECT_EQ(w->clockTimer()->interval(), 1000);
}

TEST_F(YearWindowTest, ClosingTheWindowRemovesTheTemporaryFolder)
{
    load();
    const QString folder = QString::fromStdString(TempFolder());
    ASSERT_TRUE(folder.startsWith(tempBase.path()));
    // A file is written in the folder so the test also checks that closing removes the folder with
    // its contents and empties the prefix.
    QFile file(QString::fromStdString(TempPrefix()) + QStringLiteral("paques.gif"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    w->close();
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_TRUE(TempPrefix().empty());
}

TEST_F(YearWindowTest, EscInTheYearBoxQuits)
{
    load();
    const QString folder = QString::fromStdString(TempFolder());
    // The window must be active and the year box focused for the key to reach it. Esc quits,
    // hiding the window and deleting the folder, and leaves the year box text unchanged.
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    w->Annee()->setFocus();
    QTest::keyClick(w->Annee(), Qt::Key_Escape);
    EXPECT_FALSE(QDir(folder).exists());
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2026"));
}

}  // namespace
