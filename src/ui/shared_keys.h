// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The keys that mean the same kind of thing in several windows. Each window says what
// one means there (F1 opens its own page of the manual, F6 the statistics of what it
// shows) and reaches the others by intent through the window hub, never by key code.
enum class SharedKey {
    None,
    Help,          // F1: the window's page of the manual
    FirstNames,    // F3: the first names
    MonthView,     // F4: the month of the day looked at
    Statistics,    // F6: the statistics of what the window shows, or hides them
    Preferences,   // F9
    Print,         // F12: prints what the window shows
    TodayStrip,    // Space: shows or hides the today strip
    Quit,          // Esc: ends the program
    CloseWindow,   // Ctrl+W: closes a secondary window
    PressButton,   // Space or Return on a button that has the focus: presses it
};

// The shared meaning of key code `keyCode` (ui/key_codes.h) with shift state `shift`;
// None for a key that each window handles on its own. Only Ctrl+W needs its modifier:
// the others mean the same whatever the shift state. On a focused button (`onButton`),
// Space and Return press it, as everywhere on the desktop: Space is the today strip's
// only while no button has the focus, and Return each window's own.
// The windows quit on Esc's character (key-press handlers): its character code, 27, is
// its key code, so the same table answers Quit for it.
SharedKey SharedKeyOf(int keyCode, int shift = 0, bool onButton = false);
