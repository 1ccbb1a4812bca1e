// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class DayListWindow;
class PaintedItems;
class QTreeWidget;

// The rows of the day list for screen readers: one item per listed day, in the shown
// order, named with the day in full, in place of Qt's cells, which would also say the
// hidden sort columns.
std::unique_ptr<PaintedItems> DayListItems(const DayListWindow& window, const QTreeWidget& list);
