// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QTreeView;

// Ctrl+1 to Ctrl+9 sort a list by its first to ninth shown column, as a click on that
// column's title does: a list's titles take no keyboard focus, and these keys work
// wherever the focus is in the window, the row chosen staying chosen.
// The logical index of the column the key sorts in `view`; -1 for any other key (code and
// shift state as ui/key_codes.h gives them) or a column that is not there.
int ColumnOfSortKey(const QTreeView& view, int keyCode, int shift);
