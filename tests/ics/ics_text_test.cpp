// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ics/ics_text.h"

#include "engine/tables.h"
#include "utf8_check.h"

#include <libical/ical.h>

#include <gmock/gmock.h>

#include <limits>
#include <memory>

using ::testing::HasSubstr;

namespace {

// 13 February 2009 23:31:30 UTC.
constexpr std::time_t Stamp = 1234567890;

// Collects every event kind the engine produces from 1 January to 31 December of the year, using a
// default context, so one call covers holidays, moon phases, seasons and saints together.
std::vector<CalendarEvent> AllEventsOf(int year)
{
    return CalendarEvents(DayNumberOf(1, 1, year), DayNumberOf(31, 12, year),
                          {EventKind::Holiday, EventKind::Feast, EventKind::RestDay, EventKind::Bridge,
                           EventKind::MoonPhase, EventKind::Season, EventKind::Saint},
                          CalendarContext{});
}

// The physical lines of the text, without their CRLF; false when a line ends otherwise.
bool SplitCrlf(const std::string& text, std::vector<std::string>& lines)
{
    // Walks the text from one CRLF to the next and pushes the content before each one. Empty text
    // gives true and no lines. For "A\r\nB", "A" is pushed, the search for a second CRLF fails,
    // and the result is false.
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos)
            return false;
        lines.push_back(text.substr(start, end - start));
        // Skips the two octets of the separator so that the next search starts on the following
        // line.
        start = end + 2;
    }
    return true;
}

// Lets std::unique_ptr release a parsed libical tree with icalcomponent_free rather than delete.
struct ComponentDeleter {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};

// What an importing program reads back of one event.
struct ReadEvent {
    // Every field is kept as text, so comparing what was written with what was read back is plain
    // string equality. end stays empty when the event has no DTEND.
    std::string uid, summary, description, categories, start, end;
    friend bool operator==(const ReadEvent&, const ReadEvent&) = default;
};

std::string TimeText(icaltimetype time)
{
    // Date-only values get a " (date)" suffix. This keeps a DATE apart from a DATE-TIME that
    // happens to share the same digits.
    return time.is_date ? std::string(icaltime_as_ical_string(time)) + " (date)" : icaltime_as_ical_string(time);
}

std::vector<ReadEvent> ParsedEvents(const std::string& text)
{
    std::vector<ReadEvent> events;
    // Ownership of the parsed tree guarantees it is freed on every return path. A text libical
    // cannot parse yields null and an empty list, which then fails the size assertion in the
    // caller.
    const std::unique_ptr<icalcomponent, ComponentDeleter> calendar(icalparser_parse_string(text.c_str()));
    if (!calendar)
        return events;
    // Visits the VEVENT children in document order, so read[i] can be paired with events[i] by
    // index.
    for (icalcomponent* e = icalcomponent_get_first_component(calendar.get(), ICAL_VEVENT_COMPONENT); e;
         e = icalcomponent_get_next_component(calendar.get(), ICAL_VEVENT_COMPONENT)) {
        ReadEvent read;
        read.uid = icalcomponent_get_uid(e);
        read.summary = icalcomponent_get_summary(e);
        // A null description from libical becomes "", because a std::string must not be assigned
        // from a null pointer.
        read.description = icalcomponent_get_description(e) ? icalcomponent_get_description(e) : "";
        const icalproperty* categories = icalcomponent_get_first_property(e, ICAL_CATEGORIES_PROPERTY);
        read.categories = categories ? icalproperty_get_categories(categories) : "";
        read.start = TimeText(icalcomponent_get_dtstart(e));
        // DTEND is read only when it is present; timed events are expected to have no end at all.
        if (icalcomponent_get_first_property(e, ICAL_DTEND_PROPERTY))
            read.end = TimeText(icalcomponent_get_dtend(e));
        events.push_back(read);
    }
    return events;
}

std::string DateText(const CivilDate& date)
{
    char text[40];
    // %04d%02d%02d keeps years before 1000 at four digits. For example, 1 January 1583 becomes
    // "15830101".
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

ReadEvent Expected(const CalendarEvent& event)
{
    ReadEvent read{event.uid, event.summary, event.description, std::string(CategoryOf(event.kind)), "", ""};
    // Timed events are expected in UTC with seconds fixed at 00. Full moon on 9 January 2001 at
    // 20:24 gives "20010109T202400Z".
    if (event.instant) {
        char time[40];
        std::snprintf(time, sizeof time, "T%02d%02d00Z", event.instant->hour, event.instant->minute);
        read.start = DateText(event.instant->date) + time;
    } else {
        // Whole-day events are expected to end on the following date, which is exclusive. Easter
        // 2001 gives 20010415 and 20010416.
        read.start = DateText(DateOfDayNumber(event.day)) + " (date)";
        read.end = DateText(DateOfDayNumber(event.day + 1)) + " (date)";
    }
    return read;
}

}  // namespace

TEST(IcsText, LinesAreCrlfFoldedAt75OctetsWithinUtf8Characters)
{
    // A description of two-octet characters longer than several lines.
    std::vector<CalendarEvent> events = AllEventsOf(2001);
    std::string accents;
    for (int i = 0; i < 100; ++i)
        accents += "é";
    // Appends a whole-day event that carries 100 two-octet characters, which is 200 octets of
    // text.
    events.push_back({EventKind::Feast, DayNumberOf(1, 1, 2001), std::nullopt, "Essai", "", accents, "essai"});
    const std::string text = IcsCalendarText(events, Stamp);
    std::vector<std::string> lines;
    ASSERT_TRUE(SplitCrlf(text, lines));
    // The first LF must sit right after a CR, so no bare LF appears before the first CRLF.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    int folded = 0;
    for (const std::string& line : lines) {
        // The 75-octet limit excludes the CRLF but includes the leading space of a continuation
        // line.
        EXPECT_LE(line.size(), 75u) << line;
        EXPECT_TRUE(IsUtf8(line)) << line;  // no character cut in two by a fold
        EXPECT_EQ(line.find('\n'), std::string::npos);
        // A leading space marks a continuation line. "DESCRIPTION:" plus 200 octets is 212 octets.
        // That needs one first line and at least two continuations, hence the check for two or
        // more.
        folded += line.rfind(' ', 0) == 0 ? 1 : 0;
    }
    EXPECT_GE(folded, 2);
    EXPECT_EQ(lines.front(), "BEGIN:VCALENDAR");
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_THAT(lines, ::testing::Contains("PRODID:-//Calendrier Perpétuel//calendrier-cli//FR"));
    EXPECT_THAT(lines, ::testing::Contains("VERSION:2.0"));
}

TEST(IcsText, PropertiesAsWritten)
{
    // Each expected part includes its CRLFs, so matching it verbatim also checks the order of
    // properties inside an event.
    const std::string text = IcsCalendarText(AllEventsOf(2001), Stamp);
    const char* expected[] = {
        "DTSTART;VALUE=DATE:20010415\r\nDTEND;VALUE=DATE:20010416\r\nSUMMARY:Pâques\r\n",
        "UID:20010109-lunes-pleine-lune@calendrier-perpetuel\r\nDTSTAMP:20090213T233130Z\r\n"
        "DTSTART:20010109T202400Z\r\nSUMMARY:Pleine lune\r\nDESCRIPTION:Pleine lune à 20 h 24 TU.\r\n",
        "SUMMARY:Pierre\\, Paul\r\n",  // TEXT escapes its commas
        "CATEGORIES:Jours fériés\r\n",
        "TRANSP:TRANSPARENT\r\n",
    };
    for (const char* part : expected)
        EXPECT_THAT(text, HasSubstr(part));
}

// Every year the calendar computes, beyond libical's own time values (they stop at 3000).
TEST(IcsText, LibicalReadsBackTheSameEvents)
{
    // The years cover the first computed year, both sides of libical's limit, and the last year.
    for (const int year : {1583, 2008, 3000, 3001, 5000}) {
        SCOPED_TRACE(year);
        const std::vector<CalendarEvent> events = AllEventsOf(year);
        const std::string text = IcsCalendarText(events, Stamp);
        const std::vector<ReadEvent> read = ParsedEvents(text);
        // Stops this year's checks when the counts differ, because pairing events by index would
        // then be meaningless.
        ASSERT_EQ(read.size(), events.size());
        for (std::size_t i = 0; i < events.size(); ++i) {
            SCOPED_TRACE(events[i].uid);
            EXPECT_EQ(read[i], Expected(events[i]));
        }
        // A date rendered as eight zeros would mean a date lost its value while being written.
        EXPECT_THAT(text, ::testing::Not(HasSubstr("00000000")));
    }
}

// A stamp that has no date is a failure, not a calendar with a wrong date.
TEST(IcsText, AnUnwritableTimeGivesNoText)
{
    // The largest time_t is used as the stamp, and the expected result is an empty string rather
    // than partial text.
    EXPECT_EQ(IcsCalendarText(AllEventsOf(2001), std::numeric_limits<std::time_t>::max()), "");
}

TEST(IcsText, NoEventsIsAnEmptyCalendar)
{
    const std::string text = IcsCalendarText({}, Stamp);
    // rfind with position 0 can only match at the start, so comparing it with 0 tests for a
    // prefix.
    EXPECT_EQ(text.rfind("BEGIN:VCALENDAR\r\n", 0), 0u);
    EXPECT_THAT(text, ::testing::EndsWith("END:VCALENDAR\r\n"));
    // Rules out both BEGIN:VEVENT and END:VEVENT.
    EXPECT_THAT(text, ::testing::Not(HasSubstr("VEVENT")));
}
