#pragma once

#include <memory>

class Form6;
class PaintedItems;
class QTreeWidget;

// The rows of the day list for screen readers: one item per listed day, in the shown
// order, named with the day in full, in place of Qt's cells, which would also say the
// hidden sort columns.
std::unique_ptr<PaintedItems> DayListItems(const Form6& window, const QTreeWidget& list);
