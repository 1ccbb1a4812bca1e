#pragma once

#include "engine/day_numbers.h"

#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

class Form1;
class PaintedItems;

// Where the year view shows its days: the one place where a point of the grid becomes a
// day (for clicks) and a day its bar (for screen readers). Positions in twips.

struct YearDayCell {
    DayNumber day = 0;
    QRectF twips;  // the day's bar, the width of its month's frame and one row high
};

// The days of the shown page that are not scrolled away, month by month; none when the
// year box holds no year of 1583..5000.
std::vector<YearDayCell> YearDayCells(const Form1& view);

// The day whose row holds the point, or none: a separator row, a title, a margin. Days
// of 1582 are found too (the grid is not drawn then; the caller ignores them).
std::optional<DayNumber> YearDayAt(const Form1& view, double x, double y);

// The days for screen readers, each named with its full date and what it is.
std::unique_ptr<PaintedItems> YearDayItems(const Form1& view);
