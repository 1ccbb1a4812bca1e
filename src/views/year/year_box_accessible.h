// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

// Reads the year box to screen readers whole, where Qt 6.4's own reading of a text box
// fails them twice: it gives each character a run of text attributes that ends where it
// starts, from which Orca takes the text to be one character shorter ("200" for 2001),
// and its search for the word at the very end of the text never ends, which freezes the
// program when a reader asks for it (the caret after the last digit). The box keeps its
// name, its keys and its check of what is typed.
void ReadYearBoxWhole(QLineEdit* box);
