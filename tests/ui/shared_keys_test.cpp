// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/shared_keys.h"

#include "ui/key_codes.h"

#include <gtest/gtest.h>

namespace {

TEST(SharedKeys, EachSharedKeyHasOneMeaning)
{
    const struct {
        const char* rule;
        int keyCode;
        int shift;
        SharedKey meaning;
    } cases[] = {
        {"F1 the manual", KeyCodes::F1, 0, SharedKey::Help},
        {"F1 whatever the shift state", KeyCodes::F1, ShiftStates::Shift, SharedKey::Help},
        {"F3 the first names", KeyCodes::F3, 0, SharedKey::FirstNames},
        {"F4 the month view", KeyCodes::F4, 0, SharedKey::MonthView},
        {"F6 the statistics", KeyCodes::F6, ShiftStates::Ctrl, SharedKey::Statistics},
        {"F9 the preferences", KeyCodes::F9, 0, SharedKey::Preferences},
        {"F12 printing", KeyCodes::F12, 0, SharedKey::Print},
        {"Space the today strip", KeyCodes::Space, 0, SharedKey::TodayStrip},
        {"Esc quits", KeyCodes::Escape, 0, SharedKey::Quit},
        {"Ctrl+W closes", KeyCodes::W, ShiftStates::Ctrl, SharedKey::CloseWindow},
        {"W alone is a letter", KeyCodes::W, 0, SharedKey::None},
        {"Ctrl+Shift+W closes nothing", KeyCodes::W, ShiftStates::Ctrl | ShiftStates::Shift, SharedKey::None},
        {"F7 is the month view's and the sheet's own", KeyCodes::F7, 0, SharedKey::None},
        {"Page Up is each window's own", KeyCodes::PageUp, 0, SharedKey::None},
        {"Return is each window's own", KeyCodes::Enter, 0, SharedKey::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SharedKeyOf(c.keyCode, c.shift), c.meaning);
    }
}

// On a focused button Space and Return press it; the other keys mean what they mean
// anywhere else.
TEST(SharedKeys, SpaceAndReturnPressAFocusedButton)
{
    const struct {
        const char* rule;
        int keyCode;
        int shift;
        SharedKey meaning;
    } cases[] = {
        {"Space presses, the today strip stays", KeyCodes::Space, 0, SharedKey::PressButton},
        {"Shift+Space presses too", KeyCodes::Space, ShiftStates::Shift, SharedKey::PressButton},
        {"Return presses", KeyCodes::Enter, 0, SharedKey::PressButton},
        {"F6 is still the statistics", KeyCodes::F6, 0, SharedKey::Statistics},
        {"Esc still quits", KeyCodes::Escape, 0, SharedKey::Quit},
        {"Ctrl+W still closes", KeyCodes::W, ShiftStates::Ctrl, SharedKey::CloseWindow},
        {"a letter is nothing shared", KeyCodes::W, 0, SharedKey::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(SharedKeyOf(c.keyCode, c.shift, true), c.meaning);
    }
}

}  // namespace
