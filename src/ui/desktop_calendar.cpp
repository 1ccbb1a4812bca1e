// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/desktop_calendar.h"

#include <QPointer>

#include <cstdlib>

namespace {

QPointer<DesktopCalendar>& usedCalendar()
{
    static QPointer<DesktopCalendar> calendar;
    return calendar;
}

}  // namespace

DesktopCalendar::DesktopCalendar(const Clock& clock, Region region,
                                 const std::optional<Place>& chosenPlace)
    : m_clock(clock)
    , m_context{region, TodayOf(clock), chosenPlace.value_or(DefaultPlaceOf(region))}
    , m_placeChosen(chosenPlace && *chosenPlace != DefaultPlaceOf(region))
{
}

DayNumber DesktopCalendar::today() const
{
    return DayNumberOf(m_context.today.day, m_context.today.month, m_context.today.year);
}

void DesktopCalendar::setRegion(Region region)
{
    if (region == m_context.region)
        return;
    m_context.region = region;
    const bool placeMoves = !m_placeChosen && m_context.place != DefaultPlaceOf(region);
    if (placeMoves)
        m_context.place = DefaultPlaceOf(region);
    emit regionChanged();
    if (placeMoves)
        emit placeChanged();
}

void DesktopCalendar::setPlace(const std::optional<Place>& chosenPlace)
{
    const Place place = chosenPlace.value_or(DefaultPlaceOf(m_context.region));
    m_placeChosen = place != DefaultPlaceOf(m_context.region);
    if (place == m_context.place)
        return;
    m_context.place = place;
    emit placeChanged();
}

void DesktopCalendar::followClock()
{
    const CivilDate date = TodayOf(m_clock);
    if (date == m_context.today)
        return;
    m_context.today = date;
    emit todayChanged();
}

DesktopCalendar& TheCalendar()
{
    DesktopCalendar* calendar = usedCalendar();
    if (!calendar)
        std::abort();  // a window made without the calendar main hands out
    return *calendar;
}

void UseCalendar(DesktopCalendar* calendar)
{
    usedCalendar() = calendar;
}
