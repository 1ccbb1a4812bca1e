// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ics/ics_text.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

// The dates and times are written here, not through libical's time type, whose values
// stop at the year 3000 (a later one comes out as 00000000T000000); its parser reads
// every year.

// "20010415"
std::string DateValue(const CivilDate& date)
{
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// "20010109T202500Z"
std::string UtcValue(const CivilDate& date, int hour, int minute, int second)
{
    char text[40];
    std::snprintf(text, sizeof text, "T%02d%02d%02dZ", hour, minute, second);
    return DateValue(date) + text;
}

std::string UtcValue(std::time_t stamp)
{
    std::tm utc{};
    if (!gmtime_r(&stamp, &utc))
        return {};
    return UtcValue({utc.tm_mday, utc.tm_mon + 1, utc.tm_year + 1900}, utc.tm_hour, utc.tm_min, utc.tm_sec);
}

// Adds a DTSTART, DTEND or DTSTAMP property with the value given; false when libical
// does not read back that value.
bool AddTimeProperty(icalcomponent* component, std::string_view name, const std::string& value, bool isDate)
{
    const std::string line = std::string(name) + (isDate ? ";VALUE=DATE:" : ":") + value;
    icalproperty* property = icalproperty_new_from_string(line.c_str());
    if (!property)
        return false;
    const char* read = icalproperty_get_value_as_string(property);
    if (!read || value != read) {
        icalproperty_free(property);
        return false;
    }
    icalcomponent_add_property(component, property);
    return true;
}

bool AddTimes(icalcomponent* component, const CalendarEvent& event, const std::string& stamp)
{
    if (!AddTimeProperty(component, "DTSTAMP", stamp, false))
        return false;
    if (event.instant) {
        const UtcMinute& t = *event.instant;
        return AddTimeProperty(component, "DTSTART", UtcValue(t.date, t.hour, t.minute, 0), false);
    }
    return AddTimeProperty(component, "DTSTART", DateValue(DateOfDayNumber(event.day)), true) &&
           AddTimeProperty(component, "DTEND", DateValue(DateOfDayNumber(event.day + 1)), true);
}

// The event's VEVENT, or none when one of its times cannot be written.
ComponentPtr EventComponent(const CalendarEvent& event, const std::string& stamp)
{
    ComponentPtr component(icalcomponent_new(ICAL_VEVENT_COMPONENT));
    if (!component)
        return nullptr;
    icalcomponent_add_property(component.get(), icalproperty_new_uid(event.uid.c_str()));
    if (!AddTimes(component.get(), event, stamp))
        return nullptr;
    icalcomponent_add_property(component.get(), icalproperty_new_summary(event.summary.c_str()));
    if (!event.description.empty())
        icalcomponent_add_property(component.get(), icalproperty_new_description(event.description.c_str()));
    icalcomponent_add_property(component.get(),
                               icalproperty_new_categories(std::string(CategoryOf(event.kind)).c_str()));
    icalcomponent_add_property(component.get(), icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return component;
}

}  // namespace

std::string IcsCalendarText(std::span<const CalendarEvent> events, std::time_t stamp)
{
    const ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    const std::string stampValue = UtcValue(stamp);
    if (!calendar || stampValue.empty())
        return {};
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(std::string(IcsProductId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    for (const CalendarEvent& event : events) {
        ComponentPtr component = EventComponent(event, stampValue);
        if (!component)
            return {};
        icalcomponent_add_component(calendar.get(), component.release());
    }

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        return {};
    std::string result(text);
    std::free(text);
    return result;
}
