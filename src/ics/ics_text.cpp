#include "ics/ics_text.h"

#include <libical/ical.h>

#include <cstdlib>
#include <memory>

namespace {

struct ComponentDeleter {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using ComponentPtr = std::unique_ptr<icalcomponent, ComponentDeleter>;

icaltimetype DateOf(DayNumber n)
{
    const CivilDate date = DateOfDayNumber(n);
    icaltimetype time = icaltime_null_date();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    return time;
}

icaltimetype UtcTimeOf(const UtcMinute& instant)
{
    icaltimetype time = icaltime_null_time();
    time.year = instant.date.year;
    time.month = instant.date.month;
    time.day = instant.date.day;
    time.hour = instant.hour;
    time.minute = instant.minute;
    time.zone = icaltimezone_get_utc_timezone();
    return time;
}

icalcomponent* EventComponent(const CalendarEvent& event, icaltimetype stamp)
{
    icalcomponent* component = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    icalcomponent_add_property(component, icalproperty_new_uid(event.uid.c_str()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    if (event.instant) {
        icalcomponent_add_property(component, icalproperty_new_dtstart(UtcTimeOf(*event.instant)));
    } else {
        icalcomponent_add_property(component, icalproperty_new_dtstart(DateOf(event.day)));
        icalcomponent_add_property(component, icalproperty_new_dtend(DateOf(event.day + 1)));
    }
    icalcomponent_add_property(component, icalproperty_new_summary(event.summary.c_str()));
    if (!event.description.empty())
        icalcomponent_add_property(component, icalproperty_new_description(event.description.c_str()));
    icalcomponent_add_property(component, icalproperty_new_categories(std::string(CategoryOf(event.kind)).c_str()));
    icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    return component;
}

}  // namespace

std::string IcsCalendarText(std::span<const CalendarEvent> events, std::time_t stamp)
{
    const ComponentPtr calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    if (!calendar)
        return {};
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid(std::string(IcsProductId).c_str()));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_method(ICAL_METHOD_PUBLISH));
    const icaltimetype stampTime = icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
    for (const CalendarEvent& event : events)
        icalcomponent_add_component(calendar.get(), EventComponent(event, stampTime));

    char* text = icalcomponent_as_ical_string_r(calendar.get());
    if (!text)
        return {};
    std::string result(text);
    std::free(text);
    return result;
}
