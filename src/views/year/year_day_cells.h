// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class YearWindow;
class PaintedItems;

// The year view's days for screen readers: the cells of the page's layout.

// The days for screen readers, each named with its full date and what it is.
std::unique_ptr<PaintedItems> YearDayItems(const YearWindow& view);
