// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Tells screen readers what a window turns to while the window itself has the keyboard:
// the month of a month view ("Mai 2001"), the day of a day sheet. Each page shown is an
// object of its own, named with its text, which takes the focus when the page turns. A
// reader says an object that takes the focus; it cannot say a window's new name, which
// Qt 6.4 hands it as an object instead of a text.
class PageAnnouncer {
public:
    explicit PageAnnouncer(QWidget* window) : m_window(window) {}
    ~PageAnnouncer();
    PageAnnouncer(const PageAnnouncer&) = delete;
    PageAnnouncer& operator=(const PageAnnouncer&) = delete;

    // The window now shows `page`; told when the window, not one of its controls, has the
    // keyboard.
    void turnedTo(const QString& page);

private:
    QWidget* m_window;
    QAccessible::Id m_page = 0;  // the page shown last, 0 before the first
};
