// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/sort_keys.h"

#include "ui/key_codes.h"

#include <QHeaderView>
#include <QTreeView>

int ColumnOfSortKey(const QTreeView& view, int keyCode, int shift)
{
    constexpr int Digit1 = '1';
    constexpr int Digit9 = '9';
    if (shift != ShiftStates::Ctrl || keyCode < Digit1 || keyCode > Digit9)
        return -1;
    int shownBefore = keyCode - Digit1;  // 0..8: the columns shown left of the one sorted
    const QHeaderView* header = view.header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (header->isSectionHidden(column))
            continue;
        if (shownBefore-- == 0)
            return column;
    }
    return -1;
}
