// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/day/sheet_keys.h"

#include "ui/key_codes.h"

namespace {

using namespace ShiftStates;
using C = SheetCommand;

// A letter's key code is its capital's character code.
// clang-format off
constexpr struct {
    // A KeyCodes value, or for a letter the capital's character code, so Alt+L is listed under
    // 'L'.
    int keyCode;
    // The full set of ShiftStates flags; SheetKeyOf compares it with ==, so Ctrl+Alt+Down matches
    // no row rather than the Ctrl+Down one.
    int shift;
    SheetKeyCommand command;
} SheetKeys[] = {
    {KeyCodes::Down,     Ctrl,         {C::Week, 1}},
    {KeyCodes::Up,       Ctrl,         {C::Week, -1}},
    {KeyCodes::PageDown, Ctrl,         {C::Month, 1}},
    {KeyCodes::PageUp,   Ctrl,         {C::Month, -1}},
    {KeyCodes::PageDown, Ctrl | Shift, {C::Year, 1}},
    {KeyCodes::PageUp,   Ctrl | Shift, {C::Year, -1}},
    {'L',                Alt,          {C::MoonPhase, 1}},
    {'L',                Alt | Shift,  {C::MoonPhase, -1}},
    {'P',                Alt,          {C::Bridge, 1}},
    {'P',                Alt | Shift,  {C::Bridge, -1}},
    {'I',                Alt,          {C::IconDay, 1}},
    {'I',                Alt | Shift,  {C::IconDay, -1}},
    {'U',                Alt,          {C::DeltaForm, 1}},
    {'U',                Alt | Shift,  {C::DeltaForm, -1}},
    {'R',                Alt,          {C::SwapReference, 0}},
};
// clang-format on

} // namespace

SheetKeyCommand SheetKeyOf(int keyCode, int shift)
{
    // Scans the rows in order and returns the first whose key code and shift state both match; no
    // two rows share a pair, so the order does not change the result.
    for (const auto& key : SheetKeys) {
        if (key.keyCode == keyCode && key.shift == shift)
            return key.command;
    }
    // Any other key or shift state gives None with step 0.
    return {};
}
