// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <functional>

// A secondary window, held by the object that owns the program's windows: made on first
// use, kept while its holder lives, deleted with the holder or when the application
// quits, whichever comes first. A window deleted some other way is made again on its next
// use, and `onMade` (when set) runs again for it.
template <class Window>
class LazyWindow {
public:
    LazyWindow() = default;
    LazyWindow(const LazyWindow&) = delete;
    LazyWindow& operator=(const LazyWindow&) = delete;
    ~LazyWindow() { delete m_window.data(); }

    Window& get()
    {
        if (!m_window) {
            m_window = new Window;
            QObject::connect(qApp, &QCoreApplication::aboutToQuit, m_window, [this] {
                delete m_window.data();
            });
            if (onMade)
                onMade(*m_window);
        }
        return *m_window;
    }

    bool exists() const { return !m_window.isNull(); }
    // Made and shown: what the hub's "...Visible" entries answer.
    bool isVisible() const { return exists() && m_window->isVisible(); }
    // The window when it has been made, for the hub's "...Window" entries.
    Window* ifMade() const { return m_window.data(); }

    std::function<void(Window&)> onMade;

private:
    QPointer<Window> m_window;
};
