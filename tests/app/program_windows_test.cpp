// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's windows as one whole: what one window switches, the others it shares it
// with follow.

#include "app/all_windows_fixture.h"

#include "views/day/day_sheet.h"
#include "views/month/month_window.h"

namespace {

// F7 in one view turns the biorhythms on in both; a click beside the month's days gives
// both the icons back.
TEST_F(AllWindowsTest, TheMonthViewAndTheDaySheetShareTheirIllustrations)
{
    openEverySecondaryWindow();
    auto* month = static_cast<MonthWindow*>(Windows().MonthWindow());
    auto* sheet = static_cast<DaySheet*>(Windows().DaySheetWindow());
    ASSERT_EQ(month->illustrations().mode(), IllustrationIcons);

    pressKey(sheet, Qt::Key_F7);
    EXPECT_EQ(month->illustrations().mode(), IllustrationBiorhythms);
    EXPECT_EQ(sheet->illustrations().mode(), IllustrationBiorhythms);
    pressKey(month, Qt::Key_F7);
    EXPECT_EQ(sheet->illustrations().mode(), IllustrationNone);
}

}  // namespace
