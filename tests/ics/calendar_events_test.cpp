// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ics/calendar_events.h"

#include "engine/tables.h"
#include "engine/year.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

std::vector<CalendarEvent> EventsOf(CivilDate first, CivilDate last, EventKinds kinds = DefaultEventKinds(),
                                    Region region = Region::Metropole)
{
    return CalendarEvents(DayNumberOf(first.day, first.month, first.year),
                          DayNumberOf(last.day, last.month, last.year), kinds, {region, {}});
}

std::vector<CalendarEvent> YearEvents(int year, EventKinds kinds = DefaultEventKinds(),
                                      Region region = Region::Metropole)
{
    return EventsOf({1, 1, year}, {31, 12, year}, kinds, region);
}

std::map<EventKind, int> CountByKind(const std::vector<CalendarEvent>& events)
{
    std::map<EventKind, int> counts;
    for (const CalendarEvent& event : events)
        ++counts[event.kind];
    return counts;
}

const CalendarEvent* Find(const std::vector<CalendarEvent>& events, CivilDate date, EventKind kind)
{
    const DayNumber n = DayNumberOf(date.day, date.month, date.year);
    const auto found = std::find_if(events.begin(), events.end(),
                                    [&](const CalendarEvent& e) { return e.day == n && e.kind == kind; });
    return found == events.end() ? nullptr : &*found;
}

std::vector<std::string> SummariesOf(const std::vector<CalendarEvent>& events, EventKind kind)
{
    std::vector<std::string> summaries;
    for (const CalendarEvent& event : events) {
        if (event.kind == kind)
            summaries.push_back(event.summary);
    }
    return summaries;
}

std::string_view WordOf(EventKind kind)
{
    return EventKindTable[static_cast<std::size_t>(kind)].word;
}

}  // namespace

// 2001: the eleven public holidays of French law; the fourteen named feasts (Easter and
// Whit Sundays among them) and the eleven fixed feast days of the calendar (11 February
// and 25 March are alone that year); the six bridges of the year; the 50 principal phases of
// the published tables (12 new moons, 13 first quarters, 13 full moons, 12 last
// quarters); four season starts.
TEST(CalendarEvents, The2001EventsByKind)
{
    const std::vector<CalendarEvent> events = YearEvents(2001);
    const std::map<EventKind, int> expected = {
        {EventKind::Holiday, 11}, {EventKind::Feast, 25}, {EventKind::Bridge, 6},
        {EventKind::MoonPhase, 50}, {EventKind::Season, 4}};
    EXPECT_EQ(CountByKind(events), expected);

    const auto phases = SummariesOf(events, EventKind::MoonPhase);
    const struct {
        const char* name;
        long count;
    } phaseCounts[] = {{"Nouvelle lune", 12}, {"Premier quartier", 13}, {"Pleine lune", 13}, {"Dernier quartier", 12}};
    for (const auto& c : phaseCounts) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::count(phases.begin(), phases.end(), c.name), c.count);
    }
    EXPECT_THAT(SummariesOf(events, EventKind::Bridge), ::testing::Each(std::string("Pont")));
    EXPECT_THAT(SummariesOf(events, EventKind::Season), ::testing::ElementsAre("Printemps", "Été", "Automne", "Hiver"));
}

TEST(CalendarEvents, EventsAreOrderedByDayThenKindAndHaveDistinctUids)
{
    const std::vector<CalendarEvent> events = YearEvents(2001, {EventKind::Holiday, EventKind::Feast, EventKind::RestDay,
                                                                 EventKind::Bridge, EventKind::MoonPhase, EventKind::Season,
                                                                 EventKind::Saint});
    EXPECT_TRUE(std::is_sorted(events.begin(), events.end(), [](const CalendarEvent& a, const CalendarEvent& b) {
        return a.day != b.day ? a.day < b.day : a.kind < b.kind;
    }));
    std::set<std::string> uids;
    for (const CalendarEvent& event : events)
        EXPECT_TRUE(uids.insert(event.uid).second) << event.uid;
}

TEST(CalendarEvents, WholeDayEventsFieldByField)
{
    const std::vector<CalendarEvent> events = YearEvents(2001, {EventKind::Holiday, EventKind::Feast, EventKind::Bridge,
                                                                 EventKind::RestDay, EventKind::Saint});
    const struct {
        CivilDate date;
        EventKind kind;
        const char* summary;
        const char* description;  // the day's label in the calendar
        const char* uid;
    } cases[] = {
        {{15, 4, 2001}, EventKind::Feast, "Pâques", "PÂQUES/Paterne", "20010415-fetes-paques@calendrier-perpetuel"},
        {{30, 4, 2001}, EventKind::Bridge, "Pont", "Robert", "20010430-ponts@calendrier-perpetuel"},
        {{31, 12, 2001}, EventKind::Bridge, "Pont", "Sylvestre", "20011231-ponts@calendrier-perpetuel"},
        {{11, 11, 2001}, EventKind::Holiday, "Armistice 1918", "ARMIST. 18/Martin",
         "20011111-feries-armistice-1918@calendrier-perpetuel"},
        {{27, 5, 2001}, EventKind::Feast, "Fête des Mères", "F. des Mères/Augustin",
         "20010527-fetes-fete-des-meres@calendrier-perpetuel"},
        {{2, 2, 2001}, EventKind::Feast, "Présentation", "Présentation", "20010202-fetes-fixe@calendrier-perpetuel"},
        {{27, 2, 2001}, EventKind::Feast, "Mardi gras", "Mardi-Gras/Honorine", "20010227-fetes-mardi-gras@calendrier-perpetuel"},
        {{1, 5, 2001}, EventKind::RestDay, "Jour de repos", "F. TRAVAIL/Jérémie", "20010501-repos@calendrier-perpetuel"},
        {{1, 3, 2001}, EventKind::Saint, "Aubin", "Aubin", "20010301-saints@calendrier-perpetuel"},
        {{29, 6, 2001}, EventKind::Saint, "Pierre, Paul", "Pierre, Paul", "20010629-saints@calendrier-perpetuel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        const CalendarEvent* event = Find(events, c.date, c.kind);
        ASSERT_NE(event, nullptr);
        EXPECT_FALSE(event->instant.has_value());
        EXPECT_EQ(event->summary, c.summary);
        EXPECT_EQ(event->description, c.description);
        EXPECT_EQ(event->uid, c.uid);
    }
    // Mardi gras carries the feast flag: it is one feast, not also a fixed feast day.
    const DayNumber mardiGras = DayNumberOf(27, 2, 2001);
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [&](const CalendarEvent& e) { return e.day == mardiGras && e.kind == EventKind::Feast; }),
              1);
}

// Moon phases: the calendar shows its own instant + 1 h; the event is in universal time.
// Season starts: the calendar marks the day of the instant less one hour; the event has
// the astronomical instant. Published instants (universal time): full moon 9 January
// 2001 20h24, March equinox 20 March 2001 13h31, June solstice 20 June 2008 23h59.
// Titles name the event without a time, which calendar programs show in their reader's
// zone; the description says it in universal time.
TEST(CalendarEvents, TimedEventsAreInUniversalTime)
{
    const struct {
        CivilDate marked;  // the day the calendar marks
        EventKind kind;
        const char* summary;
        const char* calendarTime;
        UtcMinute published;
        const char* description;
        const char* uid;
    } cases[] = {
        {{9, 1, 2001}, EventKind::MoonPhase, "Pleine lune", "21h25", {{9, 1, 2001}, 20, 24},
         "Pleine lune à 20 h 24 TU.", "20010109-lunes-pleine-lune@calendrier-perpetuel"},
        {{20, 3, 2001}, EventKind::Season, "Printemps", "", {{20, 3, 2001}, 13, 31},
         "Équinoxe de printemps à 13 h 31 TU.", "20010320-saisons-printemps@calendrier-perpetuel"},
        {{20, 6, 2008}, EventKind::Season, "Été", "", {{20, 6, 2008}, 23, 59}, "Solstice d'été à 23 h 59 TU.",
         "20080620-saisons-ete@calendrier-perpetuel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        const std::vector<CalendarEvent> events = YearEvents(c.marked.year);
        const CalendarEvent* event = Find(events, c.marked, c.kind);
        ASSERT_NE(event, nullptr);
        ASSERT_TRUE(event->instant.has_value());
        EXPECT_EQ(event->summary, c.summary);
        EXPECT_EQ(event->calendarTime, c.calendarTime);
        EXPECT_EQ(*event->instant, c.published);
        EXPECT_EQ(event->description, c.description);
        EXPECT_EQ(event->uid, c.uid);
    }
}

// The calendar's times are dynamical time + 1 h; the events' are universal time, ΔT
// earlier (Espenak and Meeus): two minutes in 1583, one in 2001, 74 in 3001, nine hours
// in 5000. Checked on the first full moon of
// each year, in minutes between the calendar's time and the event's instant.
TEST(CalendarEvents, PhasesAreDeltaTEarlierThanTheCalendarsTime)
{
    const struct {
        int year;
        long long minutes;  // 60 + ΔT, rounded
    } cases[] = {{1583, 62}, {2001, 61}, {3001, 60 + 74}, {5000, 60 + 539}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const std::vector<CalendarEvent> events = YearEvents(c.year, {EventKind::MoonPhase});
        const auto fullMoon = std::find_if(events.begin(), events.end(),
                                           [](const CalendarEvent& e) { return e.summary == "Pleine lune"; });
        ASSERT_NE(fullMoon, events.end());
        const int shownHour = std::stoi(fullMoon->calendarTime.substr(0, 2));
        const int shownMinute = std::stoi(fullMoon->calendarTime.substr(3, 2));
        const UtcMinute& t = *fullMoon->instant;
        const long long shown = fullMoon->day * 1440LL + shownHour * 60 + shownMinute;
        const long long instant = DayNumberOf(t.date.day, t.date.month, t.date.year) * 1440LL + t.hour * 60 + t.minute;
        EXPECT_NEAR(static_cast<double>(shown - instant), static_cast<double>(c.minutes), 1.0);
    }
}

TEST(CalendarEvents, TheSameEventHasTheSameUidInOverlappingExports)
{
    const std::vector<CalendarEvent> spring = EventsOf({1, 3, 2001}, {30, 6, 2001});
    const std::vector<CalendarEvent> summer = EventsOf({1, 5, 2001}, {31, 8, 2001});
    std::map<std::string, const CalendarEvent*> springByUid;
    for (const CalendarEvent& event : spring)
        springByUid[event.uid] = &event;
    int shared = 0;
    for (const CalendarEvent& event : summer) {
        const auto found = springByUid.find(event.uid);
        if (event.day > DayNumberOf(30, 6, 2001)) {
            EXPECT_EQ(found, springByUid.end()) << event.uid;
            continue;
        }
        ASSERT_NE(found, springByUid.end()) << event.uid;
        EXPECT_EQ(found->second->summary, event.summary);
        EXPECT_EQ(found->second->instant, event.instant);
        ++shared;
    }
    // May and June 2001: holidays 1, 8 and 24 May, 3 and 4 June; feasts 13 and 27 May, 10
    // and 17 (two) June; bridges 7 and 25 May; eight phases; the June solstice.
    EXPECT_EQ(shared, 21);
}

TEST(CalendarEvents, ASpanCrossesYearsAndKeepsToItsDays)
{
    const std::vector<CalendarEvent> events =
        EventsOf({24, 12, 2001}, {1, 1, 2002}, {EventKind::Holiday, EventKind::Bridge});
    std::vector<std::string> uids;
    for (const CalendarEvent& event : events)
        uids.push_back(event.uid);
    EXPECT_THAT(uids, ::testing::ElementsAre("20011224-ponts@calendrier-perpetuel", "20011225-feries-noel@calendrier-perpetuel",
                                             "20011231-ponts@calendrier-perpetuel",
                                             "20020101-feries-jour-de-l-an@calendrier-perpetuel"));
    EXPECT_TRUE(EventsOf({1, 1, 2001}, {31, 12, 2001}, {}).empty());
}

// A holiday exists from a given year on; before it, its slot still holds a day of the
// year computed earlier, which must not become an event.
TEST(CalendarEvents, HolidaysOnlyInTheYearsTheyExist)
{
    const EventKinds holidays{EventKind::Holiday};
    YearEvents(2001, holidays);  // fills every slot
    const struct {
        int year;
        int count;
        bool labourDay, bastilleDay, victory, armistice;
    } cases[] = {
        {1879, 7, false, false, false, false},
        {1880, 8, false, true, false, false},
        {1892, 9, true, true, false, false},
        {1918, 10, true, true, false, true},
        {1945, 11, true, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        const std::vector<std::string> names = SummariesOf(YearEvents(c.year, holidays), EventKind::Holiday);
        EXPECT_EQ(static_cast<int>(names.size()), c.count);
        const auto has = [&](const char* name) { return std::find(names.begin(), names.end(), name) != names.end(); };
        EXPECT_EQ(has("Fête du Travail"), c.labourDay);
        EXPECT_EQ(has("Fête nationale"), c.bastilleDay);
        EXPECT_EQ(has("Victoire 1945"), c.victory);
        EXPECT_EQ(has("Armistice 1918"), c.armistice);
    }
}

// 2001: 52 Sundays and the ten holidays that fall on another day (11 November is a Sunday).
TEST(CalendarEvents, RestDaysAndSaintsCoverTheirDays)
{
    EXPECT_EQ(YearEvents(2001, {EventKind::RestDay}).size(), 62u);
    const std::vector<CalendarEvent> saints = YearEvents(2000, {EventKind::Saint});
    ASSERT_EQ(saints.size(), 366u);
    EXPECT_EQ(saints[59].summary, "Auguste");  // 29 February
    EXPECT_EQ(saints.back().summary, "Sylvestre");
}

// A region's own holidays are holiday events of their own, beside a mainland holiday of
// the same day (Whit Monday 10 June 2019 in Guyane), and only in that region.
TEST(CalendarEvents, TheRegionsHolidaysAreHolidayEvents)
{
    const struct {
        Region region;
        CivilDate date;
        const char* summary;
        const char* description;
        const char* uid;
    } cases[] = {
        {Region::AlsaceMoselle, {3, 4, 2026}, "Vendredi saint", "VEND. SAINT/Richard",
         "20260403-feries-vendredi-saint@calendrier-perpetuel"},
        {Region::AlsaceMoselle, {26, 12, 2026}, "Saint-Étienne", "ST ÉTIENNE/Étienne",
         "20261226-feries-saint-etienne@calendrier-perpetuel"},
        {Region::Guyane, {10, 6, 2019}, "Abolition de l'esclavage", "ABOL. ESCLAV./Lun. Pentecôte/Landry",
         "20190610-feries-abolition-esclavage@calendrier-perpetuel"},
        {Region::Martinique, {21, 7, 2026}, "Fête de Victor Schœlcher", "V. SCHŒLCHER/Victor",
         "20260721-feries-victor-schoelcher@calendrier-perpetuel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uid);
        const auto uidOf = [&](const std::vector<CalendarEvent>& events) {
            std::set<std::string> uids;
            for (const CalendarEvent& e : events)
                if (e.day == DayNumberOf(c.date.day, c.date.month, c.date.year) && e.kind == EventKind::Holiday)
                    uids.insert(e.uid);
            return uids;
        };
        const std::set<std::string> mainland = uidOf(YearEvents(c.date.year, {EventKind::Holiday}));
        const std::vector<CalendarEvent> events = YearEvents(c.date.year, {EventKind::Holiday}, c.region);
        std::set<std::string> added = uidOf(events);
        for (const std::string& uid : mainland)
            added.erase(uid);
        ASSERT_EQ(added, std::set<std::string>{c.uid});
        const auto event = std::find_if(events.begin(), events.end(), [&](const CalendarEvent& e) { return e.uid == c.uid; });
        EXPECT_EQ(event->summary, c.summary);
        EXPECT_EQ(event->description, c.description);
        EXPECT_FALSE(event->instant.has_value());
    }
}

// The public holidays are the eleven of the Code du travail (art. L3133-1); Easter Sunday
// and Whit Sunday are feasts.
TEST(CalendarEvents, TheHolidaysAreTheElevenOfTheLaw)
{
    const std::vector<CalendarEvent> events = YearEvents(2027, {EventKind::Holiday, EventKind::Feast});
    EXPECT_THAT(SummariesOf(events, EventKind::Holiday),
                ::testing::ElementsAre("Jour de l'an", "Lundi de Pâques", "Fête du Travail", "Ascension",
                                       "Victoire 1945", "Lundi de Pentecôte", "Fête nationale", "Assomption",
                                       "Toussaint", "Armistice 1918", "Noël"));
    const struct {
        CivilDate date;
        const char* uid;
    } feasts[] = {
        {{28, 3, 2027}, "20270328-fetes-paques@calendrier-perpetuel"},
        {{16, 5, 2027}, "20270516-fetes-pentecote@calendrier-perpetuel"},
    };
    for (const auto& f : feasts) {
        SCOPED_TRACE(f.uid);
        const CalendarEvent* feast = Find(events, f.date, EventKind::Feast);
        ASSERT_NE(feast, nullptr);
        EXPECT_EQ(feast->uid, f.uid);
    }
}

// A region's holiday that falls on Whit Sunday is the day's one holiday: Guadeloupe's
// abolition of slavery, 27 May, was Whit Sunday in 2007 and 2012.
TEST(CalendarEvents, ARegionsHolidayOnWhitSundayIsTheDaysHoliday)
{
    for (const int year : {2007, 2012}) {
        SCOPED_TRACE(year);
        const std::vector<CalendarEvent> events =
            YearEvents(year, {EventKind::Holiday, EventKind::Feast}, Region::Guadeloupe);
        std::vector<std::string> onTheDay;
        for (const CalendarEvent& e : events) {
            if (e.day == DayNumberOf(27, 5, year))
                onTheDay.push_back(std::string(WordOf(e.kind)) + " " + e.summary);
        }
        EXPECT_THAT(onTheDay, ::testing::ElementsAre("feries Abolition de l'esclavage", "fetes Pentecôte"));
    }
}

TEST(CalendarEvents, KindWords)
{
    for (const EventKindNames& names : EventKindTable) {
        SCOPED_TRACE(names.word);
        EXPECT_EQ(EventKindOfWord(names.word), names.kind);
        EXPECT_EQ(CategoryOf(names.kind), names.category);
    }
    EXPECT_EQ(EventKindOfWord("Feries"), std::nullopt);
    EXPECT_EQ(EventKindOfWord(""), std::nullopt);
    const EventKinds defaults = DefaultEventKinds();
    EXPECT_FALSE(defaults.has(EventKind::RestDay));
    EXPECT_FALSE(defaults.has(EventKind::Saint));
    EXPECT_TRUE(defaults.has(EventKind::Season));
}
