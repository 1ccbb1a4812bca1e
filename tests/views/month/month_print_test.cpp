// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/month/month_window.h"

#include "engine/clock.h"
#include "engine/tables.h"
#include "print_test_support.h"
#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/key_codes.h"
#include "ui/shared_state.h"
#include "test_calendar.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each case prints into its own temporary folder, made current in SetUp, and TearDown restores the
// saved folder and clears the selection so the next case starts with nothing selected.
struct MonthPrintTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    QTemporaryDir folder;
    QString savedFolder = QDir::currentPath();
    // Each case its own month view, which the hub reaches while the case runs.
    QObject owner;
    LazyWindow<MonthWindow> monthView;
    MonthWindow& w = monthView.get();

    void SetUp() override
    {
        ConnectMonthView(&owner, monthView);
        Selection().clear();
        w.illustrations().setMode(IllustrationNone);
        // The printed PDF is written to the current folder, which is why the cases look for it
        // under folder.path().
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(savedFolder);
        Selection().clear();
    }
};

TEST_F(MonthPrintTest, PrintsTheMonthWithItsLogoAndDrawsTheWindowAgain)
{
    w.Mois_Display(2001, 3);  // April 2001
    const DayNumber april15 = DayNumberOf(15, 4, 2001);
    Change_Day(april15);
    // The image is copied before printing so it can be compared with what the window shows
    // afterwards.
    const QImage before = w.shownSurface()->image().copy();
    PrintRecorder paper;
    MessageCatcher messages;
    // F12 prints the shown month.
    QTest::keyClick(&w, Qt::Key_F12);

    EXPECT_EQ(paper.surfaces, 1);
    EXPECT_EQ(paper.textsOf(QStringLiteral("AVRIL")).size(), 1u);
    EXPECT_EQ(paper.textsOf(QStringLiteral(" 30 ")).size(), 1u);  // 30 April, not 30 March
    // The logo right of the grid (800 + 7 x 1200), rising from the third row (1310 + 2 x 950).
    EXPECT_EQ(paper.points(), ExpectedLogoPoints(9200, 3210, 6, 4));

    // The file is named after the month's French name and its year.
    const QString pdf = QDir(folder.path()).filePath(QStringLiteral("Calendrier_Avril_2001.pdf"));
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].endsWith(QDir::toNativeSeparators(pdf)));
    // The window as it was, the selected day's cell still inverted.
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.shownSurface()->image(), before);
    // A second Change_Day on the same day unselects it, leaving nothing selected for the next
    // case.
    Change_Day(april15);
}

TEST_F(MonthPrintTest, WeekModePrintsUnderTheTitleMonthsName)
{
    w.Mois_Display(2001, 1);
    w.Sem_Suiv_Click();  // week mode, from the week of 5 February
    ASSERT_FALSE(w.inMonthMode());
    PrintRecorder paper;
    MessageCatcher messages;
    w.Print_Month();
    // In week mode the file still takes the title month's name.
    EXPECT_TRUE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Calendrier_Février_2001.pdf"))));
    // Printing keeps week mode and the first week shown.
    EXPECT_FALSE(w.inMonthMode());
    EXPECT_EQ(DateOfDayNumber(MondayOf(w.firstWeek())), (CivilDate{5, 2, 2001}));
}

TEST_F(MonthPrintTest, AFileThatCannotBeWrittenIsToldAndTheWindowDrawnAgain)
{
    w.Mois_Display(2001, 3);
    // A folder with the PDF's name keeps the file from being created.
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("Calendrier_Avril_2001.pdf")));
    const QImage before = w.surface().image().copy();
    PrintRecorder paper;
    MessageCatcher messages;
    // The failure is reported in one message, and the window's drawing is expected to match its
    // state before printing.
    w.Print_Month();
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("Impression impossible")));
    EXPECT_EQ(w.surface().image(), before);
}

}  // namespace
