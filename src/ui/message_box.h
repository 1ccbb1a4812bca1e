#pragma once

#include <QString>

class QWidget;

// The program's message boxes: its title as caption, French buttons, modal over the
// active window (or `parent` when given).

// An exclamation icon and an OK button.
void ShowWarning(const QString& text, QWidget* parent = nullptr);

// A question with Oui and Non; true for Oui.
bool AskYesNo(const QString& text, QWidget* parent = nullptr);
