// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "views/year/year_window_fixture.h"

#include "views/day/day_sheet.h"

#include <QTest>

namespace {

// The road of a click on a day of the year grid: Change_Day, then the day sheet.
TEST_F(YearWindowTest, ClickOnADayOpensTheDaySheet)
{
    LazyWindow<DaySheet> sheet;
    ConnectDaySheet(w.get(), sheet);
    load(QStringLiteral("15/02/2001"));
    // Wednesday 14 February 2001: the second column (February), row 16.
    QTest::mouseClick(w.get(), Qt::LeftButton, {},
                      QPoint(TwipsToPixels(2032 + 800), TwipsToPixels(630 + 16 * 200 + 100)));
    EXPECT_EQ(Selection().day(), DayNumberOf(14, 2, 2001));
    ASSERT_TRUE(Windows().DaySheetVisible());
    EXPECT_EQ(sheet.get().windowTitle(), "14 Février 2001");
    EXPECT_EQ(sheet.get().shownDay(), DayNumberOf(14, 2, 2001));
    Windows().ShowOnDaySheet = nullptr;
    Windows().DaySheetVisible = nullptr;
    Windows().DaySheetWindow = nullptr;
}

} // namespace
