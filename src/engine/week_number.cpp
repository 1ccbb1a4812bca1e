#include "engine/week_number.h"

int WeekNumberOf(const YearTables& year, int dayOfYear)
{
    const int firstWeekday = year.weekday(1, 1);  // 0 = Sunday
    int week = (firstWeekday + dayOfYear + 5) / 7;
    // A year starting on Friday, Saturday or Sunday leaves its first days to the week
    // before, so its week 1 starts on the first Monday.
    if (firstWeekday > 4)
        week -= 1;
    // 29..31 December belong to week 1 of the next year when 31 December is a Sunday,
    // Monday, Tuesday or Wednesday.
    if (week == 53 && year.weekday(31, 12) < 4)
        week = 1;
    return week;
}
