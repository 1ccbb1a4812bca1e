// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QComboBox;

// Gives the list `box` a value for screen readers: the index of its entry, whose change
// they announce with the list's label. Qt 6.4 gives a list box no value and tells no one
// of its changes; a reader that is not told a value says nothing when Up or Down changes
// the entry.
void ReadListAsValue(QComboBox* box);
