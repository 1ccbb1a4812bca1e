// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/keep_keyboard.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

// Qt's mark of a window shown without the keyboard (the platform window's side of
// Qt::WA_ShowWithoutActivating), read when the window is mapped.
constexpr char WithoutKeyboard[] = "_q_showWithoutActivating";

}  // namespace

KeepKeyboard::KeepKeyboard()
{
    qApp->installEventFilter(this);
}

// The mark is taken off again once shown: the same window opened later on purpose takes
// the keyboard as usual.
KeepKeyboard::~KeepKeyboard()
{
    qApp->removeEventFilter(this);
    for (const QPointer<QWindow>& window : m_marked)
        if (window)
            window->setProperty(WithoutKeyboard, QVariant());
}

// A widget's show event comes before its window is mapped.
bool KeepKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !widget->isWindow() || !widget->windowHandle() || widget->windowHandle()->property(WithoutKeyboard).toBool())
        return false;
    widget->windowHandle()->setProperty(WithoutKeyboard, true);
    m_marked.push_back(widget->windowHandle());
    return false;
}
