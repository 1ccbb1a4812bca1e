// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/window_stat_effects.h"

#include "drawing/moon_pictures.h"
#include "ui/message_box.h"
#include "ui/window_hub.h"

#include <QApplication>

WindowStatEffects::WindowStatEffects(QWidget* statWindow, int firstYear)
    : m_statWindow(statWindow)
    , m_firstYear(firstYear)
{
}

// The effects live in a scope around the counting, so the wait cursor ends with that scope even if
// counting stops early.
WindowStatEffects::~WindowStatEffects()
{
    setBusyPointer(false);
}

void WindowStatEffects::setBusyPointer(bool busy)
{
    // QApplication stacks override cursors; this guard keeps each set paired with exactly one
    // restore.
    if (busy == m_busy)
        return;
    m_busy = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WindowStatEffects::showProgress(int yearsDone, int)
{
    // The icon cycles through eight moon pictures: first year 2001 with 3 years done gives
    // MoonIcon(2004 % 8), picture 4.
    if (m_statWindow)
        m_statWindow->setWindowIcon(MoonIcon((m_firstYear + yearsDone) % 8));
}

void WindowStatEffects::restoreStatIcon()
{
    if (m_statWindow && Windows().mainWindow)
        m_statWindow->setWindowIcon(Windows().mainWindow->windowIcon());
}

void WindowStatEffects::warn(std::string_view message)
{
    ShowWarning(QString::fromUtf8(message.data(), qsizetype(message.size())));
}
