// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Keeps a window within its screen's available geometry (the screen without its panels):
// one larger than that room is made as large as the room and moved inside it; with
// `placeInside`, one that only overlaps an edge is moved inside too. A larger display size
// or scale shrinks the room in logical pixels while the windows keep their layout; their
// content then scrolls where they have a scroll bar.
void FitToScreen(QWidget* window, bool placeInside);

// Fits every window of the application when it is shown or resized, and places inside the
// room those the program places, for as long as it lives; made by main, which owns it.
class WindowsFitTheScreen : public QObject {
public:
    WindowsFitTheScreen();
    ~WindowsFitTheScreen() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
