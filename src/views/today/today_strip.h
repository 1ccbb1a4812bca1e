// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface_widget.h"
#include "ui/lazy_window.h"

#include <array>

class QLabel;

// The today strip: a small window with today's date, label, moon and bridge mark, the same
// for tomorrow, today's sunrise and sunset at the calendar's place, and an analogue clock. The main window's clock timer fills it at its
// first tick and on a change of day, and redraws its clock at every tick while it is
// shown; Space shows and hides it from the windows that hand it their keys.
//
// Controls carry their names as object names ("Montre", "Datum_0", "Pont_1", "Lunic7_0",
// "Soleil").
class TodayStrip : public SurfaceWidget {
    Q_OBJECT
public:
    explicit TodayStrip(QWidget* parent = nullptr);

    // Fills the strip for the calendar's today, shows it and draws the clock.
    void ShowToday();
    // Draws the clock for the current time; the seconds hand only while the timer ticks
    // every second (ClockSync not 0).
    void ShowTime();
    // Hides the strip and stops the timer, or restarts the timer at one second and shows
    // the strip.
    void ToggleTodayStrip();
    // The strip's key-down handler, which the windows without a Space of their own hand
    // their key-downs to: Space shows or hides the strip.
    void keyDown(int keyCode);

    SurfaceWidget* clockFace() const { return m_clockFace; }
    QLabel* dayIcon() const { return m_dayIcon; }
    QLabel* Datum(int i) const { return m_datum[std::size_t(i)]; }
    QLabel* Pont(int i) const { return m_pont[std::size_t(i)]; }
    SurfaceWidget* moonPhase(int i) const { return m_moonPhases[std::size_t(i)]; }
    QLabel* nextPhaseCaption() const { return m_nextPhaseCaption; }
    QLabel* sunTimes() const { return m_sunTimes; }

private:
    void createControls();
    QLabel* addLabel(const QString& name, double left, double top, double width, double height);
    void keyUp(int keyCode);
    void showSun();

    SurfaceWidget* m_clockFace = nullptr;
    QLabel* m_dayIcon = nullptr;
    std::array<QLabel*, 2> m_datum{};
    std::array<QLabel*, 2> m_pont{};
    std::array<SurfaceWidget*, 2> m_moonPhases{};
    QLabel* m_nextPhaseCaption = nullptr;
    QLabel* m_sunTimes = nullptr;
};

// Puts the strip's entry points in the window hub: ShowToday, which makes `strip` on
// first use, ShowTime, ToggleTodayStrip and TodayStripVisible. The entries are owned by
// `owner`, which holds `strip`.
void ConnectTodayStrip(QObject* owner, LazyWindow<TodayStrip>& strip);
