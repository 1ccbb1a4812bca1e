// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The about box of the year view, opened by a click on the picture at the top left of the window.

// Its text: the program's name and version, the copyright line, the main keys, the region
// shown when it is not the mainland, then the contact address and the web address, each
// with its heading, left out when empty. Lines are separated by "\n".
QString CopyrightText(const QString& contact, const QString& webAddress);

// Shows the about box with the build's addresses; `icon` is the message box's style value
// (64: an information symbol and an OK button). Its second button opens the preferences.
void ShowAboutBox(int icon);
