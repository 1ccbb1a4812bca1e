// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_fit.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

void FitToScreen(QWidget* window, bool placeInside)
{
    const QScreen* screen = window->screen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    // The title bar and borders the window manager adds; none before the first show.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize fitted = window->size().boundedTo(room.size() - frame);
    if (fitted != window->size()) {
        window->setMinimumSize(window->minimumSize().boundedTo(fitted));
        window->resize(fitted);
        placeInside = true;
    }
    if (!placeInside)
        return;
    const QRect outer = window->frameGeometry();
    const int x = std::clamp(outer.x(), room.left(), std::max(room.left(), room.x() + room.width() - outer.width()));
    const int y = std::clamp(outer.y(), room.top(), std::max(room.top(), room.y() + room.height() - outer.height()));
    if (x != outer.x() || y != outer.y())
        window->move(x, y);
}

WindowsFitTheScreen::WindowsFitTheScreen()
{
    qApp->installEventFilter(this);
}

WindowsFitTheScreen::~WindowsFitTheScreen()
{
    qApp->removeEventFilter(this);
}

bool WindowsFitTheScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The frame is known only once the window manager has framed the window, which moves it.
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Resize || type == QEvent::Move) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const bool ownWindow = widget && widget->isWindow() && widget->windowType() != Qt::Popup &&
                               widget->windowType() != Qt::ToolTip;
        if (ownWindow && widget->isVisible())
            FitToScreen(widget, type == QEvent::Show);
    }
    return false;
}
