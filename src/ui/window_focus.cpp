// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/window_focus.h"

#include "ui/key_codes.h"
#include "ui/window_hub.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

// For each window brought to the front, the window that had the focus then. Without a
// window manager (or with one that leaves it to the program) nobody else gives the
// keyboard back when a window closes.
std::map<const QWidget*, QPointer<QWidget>>& Openers()
{
    static std::map<const QWidget*, QPointer<QWidget>> openers;
    return openers;
}

}  // namespace

void BringToFront(QWidget* window)
{
    if (!window)
        return;
    QWidget* active = QApplication::activeWindow();
    if (active && active != window)
        Openers()[window] = active;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

bool HandleCloseKey(QWidget* window, int& keyCode, int shift, const std::function<void()>& close)
{
    if (!IsCloseKey(keyCode, shift))
        return false;
    keyCode = 0;
    close();
    QPointer<QWidget> next = Windows().mainWindow;
    if (const auto opener = Openers().find(window); opener != Openers().end()) {
        if (opener->second && opener->second->isVisible())
            next = opener->second;
        Openers().erase(opener);
    }
    if (next && next->isVisible() && !window->isVisible()) {
        next->raise();
        next->activateWindow();
    }
    return true;
}
