// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <Qt>

class QKeyEvent;

// The program's key codes, the same in every window: 8 Backspace, 9 Tab, 13 Enter,
// 27 Esc, 32 Space, 33 Page Up, 34 Page Down, 35 End, 36 Home, 37..40 Left, Up, Right,
// Down, 45 Insert, 46 Delete, 48..57 the digits, 65..90 the letters, 96..105 the keypad
// digits, 106 * 107 + 109 - 110 . 111 / of the keypad, 112..123 F1..F12; 0 for a key
// without a code.
namespace KeyCodes {
inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Enter = 13;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int W = 87;
inline constexpr int KeypadDecimal = 110;
inline constexpr int F1 = 112;
inline constexpr int F3 = 114;
inline constexpr int F4 = 115;
inline constexpr int F6 = 117;
inline constexpr int F7 = 118;
inline constexpr int F9 = 120;
inline constexpr int F11 = 122;
inline constexpr int F12 = 123;
}  // namespace KeyCodes

// The shift states that ShiftOf adds up.
namespace ShiftStates {
inline constexpr int Shift = 1;
inline constexpr int Ctrl = 2;
inline constexpr int Alt = 4;
}  // namespace ShiftStates

// Ctrl+W, the desktop's key that closes a window (every window but the year view).
constexpr bool IsCloseKey(int keyCode, int shift)
{
    return keyCode == KeyCodes::W && shift == ShiftStates::Ctrl;
}

// The key code of a key press or release.
int KeyCodeOf(const QKeyEvent& event);

// The character code of a key press, as the key-press handlers see it: 8 Backspace,
// 13 Enter, 27 Esc, otherwise the typed character (0..255, Latin-1), 0 when the key types
// nothing or a character beyond Latin-1.
int KeyAsciiOf(const QKeyEvent& event);

// The shift state: 1 Shift, 2 Ctrl, 4 Alt, added.
int ShiftOf(Qt::KeyboardModifiers modifiers);

// The mouse button: 1 left, 2 right, 4 middle, 0 other.
int MouseButtonOf(Qt::MouseButton button);
