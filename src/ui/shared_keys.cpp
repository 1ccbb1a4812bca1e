// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared_keys.h"

#include "ui/key_codes.h"

SharedKey SharedKeyOf(int keyCode, int shift, bool onButton)
{
    // Tested first, so Space or Return on a focused button presses it; elsewhere Space reaches the
    // today strip below and Return gets None.
    if (onButton && (keyCode == KeyCodes::Space || keyCode == KeyCodes::Enter))
        return SharedKey::PressButton;
    // The close key is tested before the table, the only case here that passes the shift state on.
    if (IsCloseKey(keyCode, shift))
        return SharedKey::CloseWindow;
    switch (keyCode) {
    case KeyCodes::F1: return SharedKey::Help;
    case KeyCodes::F3: return SharedKey::FirstNames;
    case KeyCodes::F4: return SharedKey::MonthView;
    case KeyCodes::F6: return SharedKey::Statistics;
    case KeyCodes::F9: return SharedKey::Preferences;
    case KeyCodes::F12: return SharedKey::Print;
    // Reached only when no button has the focus, since the first test returns for one that has.
    case KeyCodes::Space: return SharedKey::TodayStrip;
    case KeyCodes::Escape: return SharedKey::Quit;
    default: return SharedKey::None;
    }
}
