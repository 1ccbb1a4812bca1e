// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stats/stat_effects.h"

#include <QPointer>
#include <QWidget>


// What the statistics engine shows while it runs, on the screen: the hourglass (put back
// on every path, also when the engine is left early), the statistics window's icon
// stepping through the moon pictures, and the warning as a message box.
class WindowStatEffects : public StatEffects {
public:
    // statWindow: the window whose icon shows the progress (may be null), as the moon
    // picture of the year walked (year modulo 8), from firstYear on.
    WindowStatEffects(QWidget* statWindow, int firstYear);
    ~WindowStatEffects() override;
    WindowStatEffects(const WindowStatEffects&) = delete;
    WindowStatEffects& operator=(const WindowStatEffects&) = delete;

    void setBusyPointer(bool busy) override;
    void showProgress(int yearsDone, int yearsToDo) override;
    void restoreStatIcon() override;
    void warn(std::string_view message) override;

private:
    QPointer<QWidget> m_statWindow;
    int m_firstYear = 0;
    bool m_busy = false;
};
