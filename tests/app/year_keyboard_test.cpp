// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The year view driven by the keyboard alone, with the program's real windows, as a
// screen reader hears it.

#include "all_windows_fixture.h"

#include "engine/spoken_day.h"
#include "ui/painted_items.h"

#include <QAccessible>

#include <algorithm>

namespace {

// The focus events told to screen readers: the names of the list items they name.
std::vector<QString>& FocusedItems()
{
    static std::vector<QString> names;
    return names;
}
void RecordFocus(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::Focus && face && face->role() == QAccessible::ListItem)
        FocusedItems().push_back(face->text(QAccessible::Name));
}

struct YearKeyboardTest : AllWindowsTest {
    void SetUp() override
    {
        AllWindowsTest::SetUp();
        SetAnnouncementTaker(RecordFocus);
        FocusedItems().clear();
    }
    void TearDown() override
    {
        SetAnnouncementTaker({});
        AllWindowsTest::TearDown();
    }
    static QString spoken(int day, int month, int year)
    {
        return QString::fromStdString(SpokenDay(DayNumberOf(day, month, year), TheCalendar().context()));
    }
};

// From the command line's 15/04/2001: Tab, Right, Return opens the sheet of 16 April,
// the grid's first day and each move told with the day's name; back in the year view the keys go on from there.
TEST_F(YearKeyboardTest, TabRightReturnOpensTheNextDaysSheet)
{
    pressKey(main, Qt::Key_Tab);
    ASSERT_TRUE(main->hasFocus());
    QApplication::processEvents();
    // The grid takes the keyboard on the reference day, in its focus frame.
    EXPECT_EQ(FocusedItems(), std::vector<QString>{spoken(15, 4, 2001)});
    FocusedItems().clear();
    pressKey(main, Qt::Key_Right);
    EXPECT_EQ(FocusedItems(), std::vector<QString>{spoken(16, 4, 2001)});
    pressKey(main, Qt::Key_Return);
    QWidget* sheet = QApplication::activeWindow();
    ASSERT_NE(sheet, main);
    EXPECT_EQ(sheet->windowTitle(), QStringLiteral("16 Avril 2001"));

    pressKey(sheet, Qt::Key_W, Qt::ControlModifier);
    ASSERT_EQ(QApplication::activeWindow(), main);
    FocusedItems().clear();
    pressKey(main, Qt::Key_Right);
    pressKey(main, Qt::Key_Down);
    pressKey(main, Qt::Key_End);
    EXPECT_EQ(FocusedItems(), (std::vector<QString>{spoken(17, 4, 2001), spoken(24, 4, 2001), spoken(30, 4, 2001)}));
    // Across the page: the item told is the day on the new page.
    FocusedItems().clear();
    pressKey(main, Qt::Key_Right);
    pressKey(main, Qt::Key_End);
    pressKey(main, Qt::Key_Down);
    EXPECT_EQ(FocusedItems(), (std::vector<QString>{spoken(1, 5, 2001), spoken(31, 5, 2001), spoken(7, 6, 2001)}));
    FocusedItems().clear();
    pressKey(main, Qt::Key_End);
    pressKey(main, Qt::Key_Right);
    EXPECT_EQ(FocusedItems(), (std::vector<QString>{spoken(30, 6, 2001), spoken(1, 7, 2001)}));
    EXPECT_EQ(main->PageIndex(), 2);
}

}  // namespace
