// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/change_day.h"

#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"

#include <QObject>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Records what Change_Day asks of the day sheet and what the selection tells the views.
struct ChangeDayTest : ::testing::Test {
    // Sheet requests and selection changes go into one list, so the tests also check their order.
    std::vector<std::string> calls;
    // The listener is the receiver of the connection; destroying it in TearDown cuts the
    // connection before the next test connects again.
    std::unique_ptr<QObject> listener = std::make_unique<QObject>();

    void SetUp() override
    {
        // Each test starts with no day selected, NoDay, which the traces print as -1.
        Selection().clear();
        // The hub's sheet callback is replaced so that no real day sheet is needed.
        Windows().ShowOnDaySheet = [this](DayNumber dd) { calls.push_back("sheet " + std::to_string(dd)); };
        QObject::connect(&Selection(), &DaySelection::changed, listener.get(), [this](DayNumber before, DayNumber now) {
            calls.push_back("selection " + std::to_string(before) + " -> " + std::to_string(now));
        });
    }
    void TearDown() override
    {
        listener.reset();
        // A default hub replaces the test's callbacks; its calls do nothing, as
        // CallsToAbsentWindows checks.
        Windows() = WindowHub{};
        Selection().clear();
    }
};

TEST_F(ChangeDayTest, SelectsMovesAndUnselects)
{
    Change_Day(730000);
    // The sheet is asked for before the selection changes.
    EXPECT_EQ(calls, (std::vector<std::string>{"sheet 730000", "selection -1 -> 730000"}));
    EXPECT_EQ(Selection().day(), 730000);

    calls.clear();
    Change_Day(730001);
    EXPECT_EQ(calls, (std::vector<std::string>{"sheet 730001", "selection 730000 -> 730001"}));
    EXPECT_EQ(Selection().day(), 730001);

    calls.clear();
    Change_Day(730001);  // the selected day again: unselected, the sheet left as it is
    EXPECT_EQ(calls, (std::vector<std::string>{"selection 730001 -> -1"}));
    EXPECT_EQ(Selection().day(), NoDay);
}

TEST_F(ChangeDayTest, ShowAndSelectDayNeverUnselects)
{
    const struct {
        const char* rule;
        DayNumber selected;
        std::vector<std::string> calls;
    } cases[] = {
        {"nothing selected", NoDay, {"sheet 730000", "selection -1 -> 730000"}},
        {"another day selected", 730001, {"sheet 730000", "selection 730001 -> 730000"}},
        {"the day itself selected: shown, and still selected", 730000, {"sheet 730000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The starting selection is set before the list is cleared, so its own signal is not
        // counted.
        Selection().select(c.selected);
        calls.clear();
        ShowAndSelectDay(730000);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Selection().day(), 730000);
    }
}

TEST_F(ChangeDayTest, IgnoresDaysOutsideTheWorkingRange)
{
    Selection().select(730000);
    calls.clear();
    // Each of these lies just outside the bounds 578180 and 1826578, or well below them; both
    // entry points ignore it without a call or a change.
    for (DayNumber dd : {578179, 1826579, 0, -1}) {
        SCOPED_TRACE(dd);
        Change_Day(dd);
        ShowAndSelectDay(dd);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(Selection().day(), 730000);
    }
    Change_Day(578180);
    Change_Day(1826578);
    // Both bounds are accepted; the second Change_Day moves the selection to 1826578.
    EXPECT_EQ(Selection().day(), 1826578);
}

TEST(DaySelection, TellsOnlyChanges)
{
    DaySelection selection;
    std::vector<std::pair<DayNumber, DayNumber>> told;
    QObject::connect(&selection, &DaySelection::changed,
                     [&](DayNumber before, DayNumber now) { told.emplace_back(before, now); });
    selection.select(730000);
    selection.select(730000);
    selection.clear();
    selection.clear();
    // A second select of the same day, or a second clear, emits nothing.
    EXPECT_EQ(told, (std::vector<std::pair<DayNumber, DayNumber>>{{NoDay, 730000}, {730000, NoDay}}));
}

TEST(WindowHub, CallsToAbsentWindowsDoNothing)
{
    Windows() = WindowHub{};
    Windows().ShowOnDaySheet(730000);
    Windows().ShowMonth(YearMonth{2001, 1});
    Windows().ShowHelp(QStringLiteral("an"));
    EXPECT_FALSE(Windows().MonthViewVisible());
    // With no year window, ShownYear gives 0.
    EXPECT_EQ(Windows().ShownYear(), 0);
}

}  // namespace

// The day sheet that a chosen day opens is shown without the keyboard, which the window the
// day was chosen in keeps; opened later on purpose, the same window takes it as usual.
TEST_F(ChangeDayTest, TheSheetOpensWithoutTakingTheKeyboard)
{
    // Qt sets this property on a window's handle while it is shown without being activated.
    constexpr char WithoutKeyboard[] = "_q_showWithoutActivating";
    QWidget chooser;
    chooser.show();
    QWidget sheet;
    bool shownWithoutKeyboard = false;
    Windows().ShowOnDaySheet = [&](DayNumber) {
        sheet.show();
        // The property is read inside the callback, because by the time Change_Day returns it has
        // been removed again.
        shownWithoutKeyboard = sheet.windowHandle()->property(WithoutKeyboard).toBool();
    };
    Change_Day(730000);
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_TRUE(shownWithoutKeyboard);
    EXPECT_FALSE(sheet.windowHandle()->property(WithoutKeyboard).toBool());
    // The window the day was chosen in never carries the property.
    EXPECT_FALSE(chooser.windowHandle()->property(WithoutKeyboard).toBool());

    sheet.hide();
    // A show outside Change_Day does not set the property, so the sheet takes the keyboard as
    // usual.
    sheet.show();
    EXPECT_FALSE(sheet.windowHandle()->property(WithoutKeyboard).toBool());
}
