// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class MonthWindow;
class PaintedItems;

// The drawn days of the month view for screen readers, row by row, each named with its
// full date and what it is, in the cell a click on it selects.
std::unique_ptr<PaintedItems> MonthDayItems(const MonthWindow& view);
