// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

class StatisticsWindow;
class PaintedItems;

// The drawn rows of the statistics window for screen readers, each named with its label
// and its value; the row Up and Down select is the selected item.
std::unique_ptr<PaintedItems> StatRowItems(const StatisticsWindow& view);
