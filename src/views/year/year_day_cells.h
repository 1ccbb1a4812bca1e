#pragma once

#include "engine/day_numbers.h"

#include <memory>
#include <optional>

class Form1;
class PaintedItems;

// The year view's days for clicks and screen readers. A click anywhere across a day's
// row picks the day, the gap between columns included; screen readers get the day's
// cell of the page's layout. Positions in twips.

// The day whose row holds the point, or none: a separator row, a title, a margin. Days
// of 1582 are found too (the grid is not drawn then; the caller ignores them).
std::optional<DayNumber> YearDayAt(const Form1& view, double x, double y);

// The days for screen readers, each named with its full date and what it is.
std::unique_ptr<PaintedItems> YearDayItems(const Form1& view);
