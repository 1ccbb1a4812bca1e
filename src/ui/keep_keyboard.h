// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWindow;

// While it lives, the windows that appear are shown without the keyboard: the window the
// user works in keeps it when its command shows another one beside it (the day list's
// arrows showing their day on the day sheet). A window manager that gives the keyboard to
// every new window is told that no user asked for this one. Windows the user opens on
// purpose take the keyboard through BringToFront (ui/window_focus.h).
class KeepKeyboard : public QObject {
public:
    KeepKeyboard();
    ~KeepKeyboard() override;
    KeepKeyboard(const KeepKeyboard&) = delete;
    KeepKeyboard& operator=(const KeepKeyboard&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QPointer<QWindow>> m_marked;  // the windows shown meanwhile
};
