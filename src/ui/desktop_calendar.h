// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/clock.h"

#include <QObject>

#include <optional>

// The calendar every window of the desktop program shows: the region and the place chosen
// in the preferences, and today's date, read from a clock. main owns one and makes it the
// windows' (UseCalendar); a window asks TheCalendar() for the context it hands to the
// engine, and for the clock when it shows the time of day.
class DesktopCalendar : public QObject {
    Q_OBJECT

public:
    // Today is the clock's date when it is made; the clock must outlive the calendar. The
    // place is `chosenPlace`, or without one the region's own (see setPlace).
    explicit DesktopCalendar(const Clock& clock, Region region = Region::Metropole,
                             const std::optional<Place>& chosenPlace = std::nullopt);

    const CalendarContext& context() const { return m_context; }
    Region region() const { return m_context.region; }
    // The place whose sunrise and sunset the windows give.
    const Place& place() const { return m_context.place; }
    // False while the place is the region's own (DefaultPlaceOf), which follows the region.
    bool placeChosen() const { return m_placeChosen; }
    DayNumber today() const;
    const Clock& clock() const { return m_clock; }

    // Another region: regionChanged(); and when no place is chosen, the new region's own
    // place: placeChanged().
    void setRegion(Region region);
    // Another place: placeChanged(). A place other than the region's own stays when the
    // region changes; the region's own place, or none, follows the region again.
    void setPlace(const std::optional<Place>& chosenPlace);
    // Reads the clock: when its date is no longer today (midnight passed, or the system
    // date was set), today follows and todayChanged() is emitted.
    void followClock();

signals:
    void regionChanged();
    void placeChanged();
    void todayChanged();

private:
    const Clock& m_clock;
    CalendarContext m_context;
    bool m_placeChosen = false;
};

// The calendar the windows show, from UseCalendar. There must be one while windows exist.
DesktopCalendar& TheCalendar();
// Makes `calendar` the windows' calendar; none (nullptr) when its owner ends.
void UseCalendar(DesktopCalendar* calendar);
