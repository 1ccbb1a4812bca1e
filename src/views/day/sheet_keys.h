// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The day sheet's keys for what its elements do on a click, beside the day steps of
// Page Down / Down and Page Up / Up that every shift state keeps. Down, Page Down and a
// letter alone with Alt go forward as the left button does; Up, Page Up and Alt+Shift
// with the letter go backward as the other buttons do:
//   Ctrl+Down / Ctrl+Up                    a week (the week day, "Sem.")
//   Ctrl+Page Down / Ctrl+Page Up          a month (the month)
//   Ctrl+Shift+Page Down / Ctrl+Shift+Page Up  a year (the year)
//   Alt+L / Alt+Shift+L                    the next / previous moon phase (the moon)
//   Alt+P / Alt+Shift+P                    the next / previous bridge day (the bridge)
//   Alt+I / Alt+Shift+I                    the next / previous day with an icon (an icon)
//   Alt+U / Alt+Shift+U                    the difference's next / previous form ("Écart")
//   Alt+R                                  exchanges the shown and reference dates
// None of them types anything in the difference box, which holds digits, blanks, "-" and
// the unit letters a, m, s and j only.
enum class SheetCommand { None, Week, Month, Year, MoonPhase, Bridge, IconDay, DeltaForm, SwapReference };

struct SheetKeyCommand {
    SheetCommand command = SheetCommand::None;
    int step = 0;  // +1 forward, -1 backward; 0 for SwapReference
};

// The command of key code `keyCode` (ui/key_codes.h) with shift state `shift`; None for
// any other key.
SheetKeyCommand SheetKeyOf(int keyCode, int shift);
