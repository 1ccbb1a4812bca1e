// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QFont;
class QPalette;
class QTreeView;
class QWidget;

// The windows were drawn for a light desktop whose colours and control font never
// changed. Each window therefore carries its own palette and font, so that neither a dark
// theme nor a large system font reaches what it shows; the colours and fonts its controls
// set themselves stay on top.

// The light desktop's colours: black text on white boxes and lists, light grey buttons,
// headers and grounds.
QPalette LightPalette();

// The controls' font where a window gives none: "Arial" 8.25.
QFont DefaultControlFont();

// Gives a window the light palette, over which the colours it has already set stay, and
// its font (`font` wins over the system font in every property). Called when the window
// is made, before its controls, so that they inherit both.
void UseFixedLook(QWidget* window, const QFont& font);
void UseFixedLook(QWidget* window);

// A style sheet stops the palette and font from reaching the widgets under it: gives each
// widget of the window its parent's now, below what it sets itself. Called before the
// style sheet is set, so that the sheet starts from them.
void FixLookOnEveryWidget(QWidget* window);

// Widens each visible column of the list whose title does not fit in it, as far as the
// title needs.
void WidenColumnsToTitles(QTreeView* list);
