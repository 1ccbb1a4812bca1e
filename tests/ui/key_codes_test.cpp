// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/key_codes.h"

#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

TEST(KeyCodes, QtKeysMapToTheProgramsCodes)
{
    const struct {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int code;
        int ascii;
    } cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"), 27, 27},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), 32, 32},
        {Qt::Key_Backspace, Qt::NoModifier, QString(), 8, 8},
        {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), 13, 13},
        {Qt::Key_PageUp, Qt::NoModifier, QString(), 33, 0},
        {Qt::Key_PageDown, Qt::NoModifier, QString(), 34, 0},
        {Qt::Key_Up, Qt::NoModifier, QString(), 38, 0},
        {Qt::Key_Down, Qt::NoModifier, QString(), 40, 0},
        {Qt::Key_F1, Qt::NoModifier, QString(), 112, 0},
        {Qt::Key_F3, Qt::NoModifier, QString(), 114, 0},
        {Qt::Key_F12, Qt::NoModifier, QString(), 123, 0},
        {Qt::Key_7, Qt::NoModifier, QStringLiteral("7"), 55, 55},
        {Qt::Key_7, Qt::KeypadModifier, QStringLiteral("7"), 103, 55},
        {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A"), 65, 65},
        {Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("é"), 0, 0xE9},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("€"), 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        EXPECT_EQ(KeyCodeOf(event), c.code);
        EXPECT_EQ(KeyAsciiOf(event), c.ascii);
    }
}

TEST(KeyCodes, ShiftStatesAndMouseButtons)
{
    EXPECT_EQ(ShiftOf(Qt::ShiftModifier | Qt::AltModifier), 5);
    EXPECT_EQ(ShiftOf(Qt::ControlModifier), 2);
    EXPECT_EQ(MouseButtonOf(Qt::LeftButton), 1);
    EXPECT_EQ(MouseButtonOf(Qt::RightButton), 2);
    EXPECT_EQ(MouseButtonOf(Qt::MiddleButton), 4);
}

TEST(KeyCodes, OnlyCtrlWIsTheCloseKey)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool closes;
    } cases[] = {
        {Qt::Key_W, Qt::ControlModifier, true},
        {Qt::Key_W, Qt::NoModifier, false},
        {Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::Key_W, Qt::AltModifier, false},
        {Qt::Key_Q, Qt::ControlModifier, false},
        {Qt::Key_F4, Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(IsCloseKey(KeyCodeOf(event), ShiftOf(event.modifiers())), c.closes) << c.key;
    }
}

}  // namespace
