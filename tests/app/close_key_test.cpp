// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "all_windows_fixture.h"

#include "ui/key_codes.h"
#include "views/stats/statistics_window.h"

#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Ctrl+W is sent to each secondary window in turn, each opened beforehand by
// openEverySecondaryWindow, and must hide it; the year view is the one window it leaves shown.
TEST_F(AllWindowsTest, CtrlWClosesEverySecondaryWindowAndNotTheYearView)
{
    openEverySecondaryWindow();
    for (QWidget* window : secondaryWindows()) {
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(window->isVisible()) << window->windowTitle().toStdString();
        // pressKey activates this window first, so the key goes to it and not to whichever window
        // was active before.
        pressKey(window, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(window->isVisible()) << window->windowTitle().toStdString();
    }
    // The strip hides as by Space: its clock stops.
    EXPECT_FALSE(main->clockTimer()->isActive());

    pressKey(main, Qt::Key_W, Qt::ControlModifier);
    EXPECT_TRUE(main->isVisible());
    // W alone, or with Shift as well, closes nothing.
    Windows().ShowStatistics(StatYearRequest{2001});
    // The loop above hid the statistics, so they are shown again for the keys that must not close
    // them.
    QWidget* stats = Windows().StatisticsWindow();
    pressKey(stats, Qt::Key_W);
    pressKey(stats, Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(stats->isVisible());
    // None of these keys ends the program.
    EXPECT_EQ(quits, 0);
}

// Each window opened by a key remembers the window it came from, and closing it with Ctrl+W
// activates that one. So the statistics give the keyboard back to the year view when F6 came from
// there, and to the month view when F6 came from it.
TEST_F(AllWindowsTest, TheKeyboardComesBackToTheWindowAWindowWasOpenedFrom)
{
    pressKey(main, Qt::Key_F6);
    QWidget* stats = Windows().StatisticsWindow();
    ASSERT_TRUE(stats->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), stats);

    // Down then Return in the statistics opens the day list, which becomes the active window.
    pressKey(stats, Qt::Key_Down);
    pressKey(stats, Qt::Key_Return);
    QWidget* list = Windows().DayListWindow();
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::activeWindow(), list);

    pressKey(list, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeWindow(), stats);
    pressKey(stats, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeWindow(), main);

    // The statistics of the month view's month, and back to the month view.
    pressKey(main, Qt::Key_F4);
    QWidget* month = Windows().MonthWindow();
    ASSERT_EQ(QApplication::activeWindow(), month);
    pressKey(month, Qt::Key_F6);
    EXPECT_EQ(QApplication::activeWindow(), stats);
    pressKey(stats, Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeWindow(), month);
}

// The list may be opened by keys, by a left click or by a right click on the Days row; each way
// must lead Ctrl+W back to the same statistics window.
TEST_F(AllWindowsTest, CtrlWInADayListGivesTheKeyboardBackToTheStatisticsHoweverTheListWasOpened)
{
    pressKey(main, Qt::Key_F6);
    auto* stats = static_cast<StatisticsWindow*>(Windows().StatisticsWindow());
    ASSERT_EQ(QApplication::activeWindow(), stats);
    // The centre of the Days row, taken once before the loop, is where both clicks land.
    const QPoint daysRow = stats->rowRect(SC_Days).center();
    const struct {
        const char* how;
        std::function<void()> open;
    } ways[] = {
        {"Down and Return", [&] {
             pressKey(stats, Qt::Key_Down);
             pressKey(stats, Qt::Key_Return);
         }},
        {"a left click on the row", [&] { QTest::mouseClick(stats, Qt::LeftButton, {}, daysRow); }},
        {"a right click on the row", [&] { QTest::mouseClick(stats, Qt::RightButton, {}, daysRow); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.how);
        way.open();
        // The clicks do not go through pressKey, so the events they cause are processed here
        // before the list is checked.
        QApplication::processEvents();
        QWidget* list = Windows().DayListWindow();
        ASSERT_TRUE(list->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), list);
        pressKey(list, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(list->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), stats);
    }
}

// The expected titles follow the reference date 15/04/2001 passed at start-up: Return opens its
// day sheet, F4 its month and F6 the statistics.
TEST_F(AllWindowsTest, ReturnF4AndF6OpenTheirWindowsFromTheYearViewWithTheKeyboardAlone)
{
    const struct {
        Qt::Key key;
        QString title;
    } cases[] = {
        {Qt::Key_Return, QStringLiteral("15 Avril 2001")},
        {Qt::Key_F4, QStringLiteral("Avril")},
        {Qt::Key_F6, QStringLiteral("Statistiques")},
    };
    for (const auto& c : cases) {
        pressKey(main, c.key);
        QWidget* opened = QApplication::activeWindow();
        ASSERT_NE(opened, main) << c.title.toStdString();
        EXPECT_EQ(opened->windowTitle(), c.title);
        pressKey(opened, Qt::Key_W, Qt::ControlModifier);
        EXPECT_FALSE(opened->isVisible()) << c.title.toStdString();
        EXPECT_EQ(QApplication::activeWindow(), main) << c.title.toStdString();
    }
    // Opening and closing the three windows leaves the year view on the reference year.
    EXPECT_EQ(main->Annee()->text(), QStringLiteral("2001"));
}

}  // namespace
