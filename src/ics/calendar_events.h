// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/day_numbers.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The calendar's days as events for other calendar programs: holidays, feasts, rest days,
// bridge days, moon phases, season starts and saints of a span of days, each with a French
// summary, a category and an identifier that stays the same from one export to the next.
// Gathered from the year tables; writing them in a file format is done elsewhere.

enum class EventKind : int { Holiday, Feast, RestDay, Bridge, MoonPhase, Season, Saint };
inline constexpr int EventKindCount = 7;

// What names a kind: its word in a list of kinds ("feries"), and the category its events
// carry ("Jours fériés").
struct EventKindNames {
    EventKind kind;
    std::string_view word;
    std::string_view category;
};
extern const std::array<EventKindNames, EventKindCount> EventKindTable;

// The kind of a word of EventKindTable, or nothing.
std::optional<EventKind> EventKindOfWord(std::string_view word);
std::string_view CategoryOf(EventKind kind);

// A set of kinds.
class EventKinds {
public:
    EventKinds() = default;
    EventKinds(std::initializer_list<EventKind> kinds);
    void add(EventKind kind) { m_bits |= bit(kind); }
    bool has(EventKind kind) const { return (m_bits & bit(kind)) != 0; }
    bool empty() const { return m_bits == 0; }

private:
    static unsigned bit(EventKind kind) { return 1u << static_cast<unsigned>(kind); }
    unsigned m_bits = 0;
};

// Holidays, feasts, bridge days, moon phases and season starts: all but rest days and
// saints, which mark nearly every day.
EventKinds DefaultEventKinds();

// An instant in universal time, to the minute.
struct UtcMinute {
    CivilDate date;
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
    friend bool operator==(const UtcMinute&, const UtcMinute&) = default;
};

struct CalendarEvent {
    EventKind kind = EventKind::Holiday;
    DayNumber day = 0;                // the day the calendar marks
    std::optional<UtcMinute> instant; // moon phases and season starts, in true universal time
                                      // (the calendar's own instants less ΔT); none for a
                                      // whole day
    std::string summary;              // "Pâques", "Pont", "Pleine lune": no clock time, which
                                      // a calendar program shows in its reader's zone
    std::string calendarTime;         // "21h25": the time the calendar shows beside a moon
                                      // phase (universal time + 1 h, without ΔT); else empty
    std::string description;          // one sentence about the event
    std::string uid;                  // "20010415-feries-paques@calendrier-perpetuel"
};

// The events of the days first..last (both included, within 1 January 1583 ..
// 31 December 5000), of the kinds asked for, ordered by day, then by kind in the order of
// EventKind, with the holidays of the context's region. Days outside the working range are
// left out.
std::vector<CalendarEvent> CalendarEvents(DayNumber first, DayNumber last, EventKinds kinds,
                                          const CalendarContext& context);
