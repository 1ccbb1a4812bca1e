#pragma once

#include <memory>

class Form2;
class PaintedItems;

// The drawn days of the month view for screen readers, row by row, each named with its
// full date and what it is, in the cell a click on it selects.
std::unique_ptr<PaintedItems> MonthDayItems(const Form2& view);
