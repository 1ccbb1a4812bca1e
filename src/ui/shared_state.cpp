// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared_state.h"

GridMetricsTable::GridMetricsTable()
    // clang-format off
    : m_values{
        {  0, 300, -100,  800, 1200, 1980, 0, 44,  1, 40, 400, 320 },
        {630, 570,  100, 1310,  950,  200, 0,  2, 40,  0, 200, 370 },
    }
// clang-format on
{
    // The left edge of the first month column: a small margin and the printed frame's.
    m_values[GM_ColumnLeft.a][GM_ColumnLeft.k] = 11 + (*this)[GM_ColumnLeftInput] + (*this)[GM_FrameMargin];
}

const GridMetricsTable& GridMetrics()
{
    static const GridMetricsTable metrics;
    return metrics;
}
