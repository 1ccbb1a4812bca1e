// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ics/calendar_events.h"

#include "engine/day_info.h"
#include "engine/day_label.h"
#include "engine/delta_t.h"
#include "engine/moon.h"
#include "engine/seasons.h"
#include "engine/special_day_names.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// clang-format off
const std::array<EventKindNames, EventKindCount> EventKindTable = {{
    {EventKind::Holiday,   "feries",  "Jours fériés"},
    {EventKind::Feast,     "fetes",   "Fêtes"},
    {EventKind::RestDay,   "repos",   "Jours de repos"},
    {EventKind::Bridge,    "ponts",   "Ponts"},
    {EventKind::MoonPhase, "lunes",   "Phases de la lune"},
    {EventKind::Season,    "saisons", "Saisons"},
    {EventKind::Saint,     "saints",  "Saints du jour"},
}};
// clang-format on

namespace {

constexpr std::string_view UidDomain = "@calendrier-perpetuel";

// What the export makes of each SpecialDays slot: the kind of its event and the word of
// its identifier. Its summary is the slot's full name (SpecialDayName): other calendars
// have room for it. The holidays are the eleven of the Code du travail (art. L3133-1);
// Easter Sunday and Whit Sunday are rest days as Sundays, feasts but not holidays.
struct SlotEvent {
    EventKind kind;
    std::string_view key;
};

// clang-format off
constexpr std::array<SlotEvent, SpecialDayCount> SlotEvents = {{
    {EventKind::Feast,   "avent"},                // SD_Advent
    {EventKind::Feast,   "trinite"},
    {EventKind::Feast,   "souvenir"},
    {EventKind::Feast,   "jeanne-d-arc"},
    {EventKind::Feast,   "fete-dieu"},
    {EventKind::Feast,   "epiphanie"},
    {EventKind::Feast,   "fete-des-meres"},
    {EventKind::Feast,   "fete-des-peres"},
    {EventKind::Feast,   "mardi-gras"},           // SD_EasterFirst
    {EventKind::Feast,   "cendres"},
    {EventKind::Feast,   "careme"},
    {EventKind::Holiday, "ascension"},
    {EventKind::Feast,   "pentecote"},
    {EventKind::Feast,   "rameaux"},
    {EventKind::Feast,   "paques"},
    {EventKind::Holiday, "lundi-de-paques"},
    {EventKind::Holiday, "lundi-de-pentecote"},
    {EventKind::Season,  "printemps"},            // SD_SeasonFirst
    {EventKind::Season,  "ete"},
    {EventKind::Season,  "automne"},
    {EventKind::Season,  "hiver"},
    {EventKind::Holiday, "jour-de-l-an"},         // SD_NewYear
    {EventKind::Holiday, "fete-du-travail"},
    {EventKind::Holiday, "victoire-1945"},
    {EventKind::Holiday, "fete-nationale"},
    {EventKind::Holiday, "armistice-1918"},
    {EventKind::Holiday, "noel"},
    {EventKind::Holiday, "assomption"},
    {EventKind::Holiday, "toussaint"},
}};

// The region's own holidays, by RegionalFeast.
constexpr std::array<SlotEvent, 4> RegionalEvents = {{
    {EventKind::Holiday, "vendredi-saint"},
    {EventKind::Holiday, "saint-etienne"},
    {EventKind::Holiday, "abolition-esclavage"},
    {EventKind::Holiday, "victor-schoelcher"},
}};

// The astronomical names of the season starts, by SeasonStarts index.
constexpr std::array<std::string_view, 4> SeasonEvents = {
    "Équinoxe de printemps", "Solstice d'été", "Équinoxe d'automne", "Solstice d'hiver"};
// clang-format on

std::string DateKey(DayNumber n)
{
    const CivilDate date = DateOfDayNumber(n);
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

std::string_view WordOf(EventKind kind)
{
    return EventKindTable[static_cast<std::size_t>(kind)].word;
}

// "20010415-feries-paques@calendrier-perpetuel": the day, the kind and, where a day can
// hold several events of one kind, what tells them apart. The same event gets the same
// identifier in every export, so that a calendar that imports it again updates it.
std::string Uid(DayNumber day, EventKind kind, std::string_view key = {})
{
    std::string uid = DateKey(day) + "-" + std::string(WordOf(kind));
    if (!key.empty())
        uid += "-" + std::string(key);
    return uid + std::string(UidDomain);
}

// An instant rounded to the minute, in minutes from 0h of day number 0.
long long UtcMinutesOf(JulianDay instant)
{
    return std::llround((instant - DayNumberToJulian) * 24 * 60);
}

UtcMinute UtcMinuteOf(long long minutes)
{
    const long long day = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
    const int minuteOfDay = static_cast<int>(minutes - day * 1440);
    return {DateOfDayNumber(static_cast<DayNumber>(day)), minuteOfDay / 60, minuteOfDay % 60};
}

// "20h25" for a time in minutes from 0h of some day.
std::string ClockText(long long minutes, DayNumber day)
{
    return FormatPhaseTime(static_cast<double>(minutes - 1440LL * day) / 60);
}

// "Pleine lune à 0 h 58 TU.": the time of an instant, in words, in universal time.
std::string InstantSentence(std::string_view name, const UtcMinute& instant)
{
    char time[40];
    std::snprintf(time, sizeof time, " à %d h %02d TU.", instant.hour, instant.minute);
    return std::string(name) + time;
}

// The span's days that lie in the computed year.
struct YearWindow {
    DayNumber first = 0;
    DayNumber last = 0;
    bool holds(DayNumber n) const { return n >= first && n <= last; }
};

class EventGatherer {
public:
    EventGatherer(EventKinds kinds, std::vector<CalendarEvent>& events)
        : m_kinds(kinds), m_events(events)
    {
    }

    void gatherYear(const YearTables& t, YearWindow window)
    {
        gatherNamedDays(t, window);
        if (m_kinds.has(EventKind::Season))
            gatherSeasons(t, window);
        DayNumber n = t.YearStartDay - 1;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= t.MonthLengths[m]; ++d) {
                ++n;
                if (window.holds(n))
                    gatherDay(t, n, d, m);
            }
        }
    }

private:
    void addWholeDay(EventKind kind, DayNumber n, std::string summary, std::string description,
                     std::string_view key = {})
    {
        m_events.push_back({kind, n, std::nullopt, std::move(summary), "", std::move(description), Uid(n, kind, key)});
    }

    // Holidays and feasts of the SpecialDays slots (a holiday that the year does not have
    // yet has an empty slot), then the region's own holidays.
    void gatherNamedDays(const YearTables& t, YearWindow window)
    {
        for (int s = 0; s < SpecialDayCount; ++s) {
            const SlotEvent& slot = SlotEvents[s];
            if (!t.SpecialDays[s])
                continue;
            const DayNumber n = *t.SpecialDays[s];
            if (slot.kind == EventKind::Season || !m_kinds.has(slot.kind) || !window.holds(n))
                continue;
            const CivilDate date = DateOfDayNumber(n);
            addWholeDay(slot.kind, n, std::string(SpecialDayName(s)), t.DayNames[date.day][date.month], slot.key);
        }
        if (!m_kinds.has(EventKind::Holiday))
            return;
        for (const RegionalHoliday& holiday : t.RegionalDays) {
            const SlotEvent& event = RegionalEvents[static_cast<std::size_t>(holiday.feast)];
            if (!window.holds(holiday.day))
                continue;
            const CivilDate date = DateOfDayNumber(holiday.day);
            addWholeDay(event.kind, holiday.day, std::string(FullNameOf(holiday.feast)), t.DayNames[date.day][date.month], event.key);
        }
    }

    // The instants of SeasonStarts are in dynamical time and one hour earlier than the
    // astronomical ones (the hour decides the day the calendar marks); the events carry
    // the astronomical instant in universal time.
    void gatherSeasons(const YearTables& t, YearWindow window)
    {
        const std::array<JulianDay, 4> starts = SeasonStarts((t.Year - 2000) / 1000.0);
        for (int i = 0; i < 4; ++i) {
            const SlotEvent& slot = SlotEvents[SD_SeasonFirst + i];
            const DayNumber n = *t.SpecialDays[SD_SeasonFirst + i];  // written in every year
            if (!window.holds(n))
                continue;
            const UtcMinute instant = UtcMinuteOf(UtcMinutesOf(UniversalTimeOf(starts[i] + 1.0 / 24)));
            m_events.push_back({EventKind::Season, n, instant, std::string(SpecialDayName(SD_SeasonFirst + i)), "",
                                InstantSentence(SeasonEvents[i], instant), Uid(n, EventKind::Season, slot.key)});
        }
    }

    void gatherDay(const YearTables& t, DayNumber n, int d, int m)
    {
        const int flags = t.flags(d, m);
        const std::string& cell = t.DayNames[d][m];
        if (m_kinds.has(EventKind::Feast) && (flags & DF_FEAST) != 0 && !isMoveableFeast(t, n))
            addWholeDay(EventKind::Feast, n, std::string(SaintOf(cell)), cell, "fixe");
        if (m_kinds.has(EventKind::RestDay) && (flags & DF_REST) != 0)
            addWholeDay(EventKind::RestDay, n, "Jour de repos", cell);
        if (m_kinds.has(EventKind::Bridge) && (flags & DF_BRIDGE) != 0)
            addWholeDay(EventKind::Bridge, n, "Pont", cell);
        if (m_kinds.has(EventKind::MoonPhase) && t.phase(d, m) != 0)
            addMoonPhase(n, t.phase(d, m));
        if (m_kinds.has(EventKind::Saint))
            addWholeDay(EventKind::Saint, n, std::string(SaintOf(cell)), cell);
    }

    // The feasts that move with Easter and carry DF_FEAST (Mardi gras, Cendres) are
    // already events of their slot.
    static bool isMoveableFeast(const YearTables& t, DayNumber n)
    {
        for (int r = 1; r < static_cast<int>(EasterOffsets.size()); ++r) {
            if ((EasterOffsets[r].flags & DF_FEAST) != 0 && t.SpecialDays[SD_EasterFirst + r - 1] == n)
                return true;
        }
        return false;
    }

    // The calendar shows the phase's own instant plus one hour in every season; the
    // event carries the instant in universal time.
    void addMoonPhase(DayNumber n, int code)
    {
        const MoonPhase phase = MoonPhaseOf(n + DayNumberToJulian);
        const UtcMinute instant = UtcMinuteOf(UtcMinutesOf(UniversalTimeOf(phase.instant)));
        const std::string name(PhaseName(code));
        m_events.push_back({EventKind::MoonPhase, n, instant, name, ClockText(UtcMinutesOf(phase.instant) + 60, n),
                            InstantSentence(name, instant), Uid(n, EventKind::MoonPhase, PhaseKey(code))});
    }

    static std::string_view PhaseKey(int code)
    {
        static constexpr std::array<std::string_view, 5> keys{
            "", "nouvelle-lune", "premier-quartier", "pleine-lune", "dernier-quartier"};
        return keys[static_cast<std::size_t>(code)];
    }

    EventKinds m_kinds;
    std::vector<CalendarEvent>& m_events;
};

}  // namespace

std::optional<EventKind> EventKindOfWord(std::string_view word)
{
    for (const EventKindNames& names : EventKindTable) {
        if (names.word == word)
            return names.kind;
    }
    return std::nullopt;
}

std::string_view CategoryOf(EventKind kind)
{
    return EventKindTable[static_cast<std::size_t>(kind)].category;
}

EventKinds::EventKinds(std::initializer_list<EventKind> kinds)
{
    for (const EventKind kind : kinds)
        add(kind);
}

EventKinds DefaultEventKinds()
{
    return {EventKind::Holiday, EventKind::Feast, EventKind::Bridge, EventKind::MoonPhase, EventKind::Season};
}

std::vector<CalendarEvent> CalendarEvents(DayNumber first, DayNumber last, EventKinds kinds,
                                          const CalendarContext& context)
{
    std::vector<CalendarEvent> events;
    first = std::max(first, FirstDayNumber);
    last = std::min(last, LastDayNumber);
    if (first > last || kinds.empty())
        return events;
    EventGatherer gatherer(kinds, events);
    for (int year = DateOfDayNumber(first).year; year <= DateOfDayNumber(last).year; ++year) {
        const auto tables = TablesFor(year, context);
        const YearTables& t = *tables;
        const DayNumber yearEnd = t.YearStartDay + t.dayCount() - 1;
        gatherer.gatherYear(t, {std::max(first, t.YearStartDay), std::min(last, yearEnd)});
    }
    std::stable_sort(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        return a.day != b.day ? a.day < b.day : a.kind < b.kind;
    });
    return events;
}
