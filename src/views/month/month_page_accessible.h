// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Tells screen readers the month a month view turns to, while the view itself has the
// keyboard: each month shown is an object of its own, named "Mai 2001", which takes the
// focus when the page turns. A reader says an object that takes the focus; it cannot say
// a window's new name, which Qt 6.4 hands it as an object instead of a text.
class MonthPageAnnouncer {
public:
    explicit MonthPageAnnouncer(QWidget* window) : m_window(window) {}
    ~MonthPageAnnouncer();
    MonthPageAnnouncer(const MonthPageAnnouncer&) = delete;
    MonthPageAnnouncer& operator=(const MonthPageAnnouncer&) = delete;

    // The page now shows `month`; told when the window, not one of its buttons, has the
    // keyboard.
    void turnedTo(const QString& month);

private:
    QWidget* m_window;
    QAccessible::Id m_page = 0;  // the month shown last, 0 before the first
};
