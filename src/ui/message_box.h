// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

// The program's message boxes: its title as caption, French buttons, modal over the
// active window (or `parent` when given).

// An exclamation icon and an OK button.
void ShowWarning(const QString& text, QWidget* parent = nullptr);

// An information icon and an OK button.
void ShowInformation(const QString& text, QWidget* parent = nullptr);

// A box of the style value the views pass: its icon 16 stop, 32 question, 48 exclamation,
// 64 information (none for other values), and an OK button.
void ShowStyledMessage(const QString& text, int style, QWidget* parent = nullptr);

// The same box with a second button, `other`, beside OK: true when that one was chosen.
bool ShowStyledMessageOr(const QString& text, int style, const QString& other, QWidget* parent = nullptr);

// A question with Oui and Non; true for Oui.
bool AskYesNo(const QString& text, QWidget* parent = nullptr);

// A question with OK (the default) and Annuler; true for OK.
bool AskOkCancel(const QString& text, QWidget* parent = nullptr);
