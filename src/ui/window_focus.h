// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Gives a window the focus in its normal, not minimised, state, on top of the others. The
// window that had the focus is remembered as the one it was opened from.
void BringToFront(QWidget* window);

// Ctrl+W in a secondary window: runs `close` (the window hides and keeps its state), gives
// the keyboard back to the window it was opened from, or to the year view, and cancels the
// key (code 0). Any other key is left alone and answers false.
bool HandleCloseKey(QWidget* window, int& keyCode, int shift, const std::function<void()>& close);
