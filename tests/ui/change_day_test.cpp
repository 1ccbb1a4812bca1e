#include "ui/change_day.h"

#include "ui/shared_state.h"
#include "ui/window_hub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Records the calls Change_Day makes to the year view, the month view and the day sheet.
struct ChangeDayTest : ::testing::Test {
    std::vector<std::string> calls;

    void SetUp() override
    {
        Shared().SelDay = NoDay;
        Windows().SelectInYear = [this](DayNumber dd) { calls.push_back("year " + std::to_string(dd)); };
        Windows().SelectInMonth = [this](DayNumber dd, int selectit) {
            calls.push_back("month " + std::to_string(dd) + " " + std::to_string(selectit));
        };
        Windows().ShowOnDaySheet = [this](DayNumber dd) { calls.push_back("sheet " + std::to_string(dd)); };
    }
    void TearDown() override
    {
        Windows() = WindowHub{};
        Shared().SelDay = NoDay;
    }
};

TEST_F(ChangeDayTest, SelectsMovesAndUnselects)
{
    Change_Day(730000);
    EXPECT_EQ(calls, (std::vector<std::string>{"sheet 730000", "year 730000", "month 730000 -1"}));
    EXPECT_EQ(Shared().SelDay, 730000);

    calls.clear();
    Change_Day(730001);
    EXPECT_EQ(calls, (std::vector<std::string>{"year 730000", "month 730000 0", "sheet 730001",
                                               "year 730001", "month 730001 -1"}));
    EXPECT_EQ(Shared().SelDay, 730001);

    calls.clear();
    Change_Day(730001);  // the selected day again: unselected, the sheet left as it is
    EXPECT_EQ(calls, (std::vector<std::string>{"year 730001", "month 730001 0"}));
    EXPECT_EQ(Shared().SelDay, NoDay);
}

TEST_F(ChangeDayTest, IgnoresDaysOutsideTheWorkingRange)
{
    Shared().SelDay = 730000;
    for (DayNumber dd : {578179, 1826579, 0, -1}) {
        SCOPED_TRACE(dd);
        Change_Day(dd);
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(Shared().SelDay, 730000);
    }
    Change_Day(578180);
    Change_Day(1826578);
    EXPECT_EQ(Shared().SelDay, 1826578);
}

TEST(WindowHub, CallsToAbsentWindowsDoNothing)
{
    Windows() = WindowHub{};
    Windows().SelectInMonth(730000, -1);
    Windows().ShowMonth(YearMonth{2001, 1});
    Windows().Show_Help(QStringLiteral("an"));
    EXPECT_FALSE(Windows().MonthViewVisible());
    EXPECT_EQ(Windows().ShownYear(), 0);
}

}  // namespace
