// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/year.h"

#include "engine/moon.h"
#include "engine/seasons.h"
#include "engine/tables.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

namespace {

int floorDiv(int a, int b)
{
    return FloorToInt(static_cast<double>(a) / b);
}

int floorMod(int a, int b)
{
    return a - b * floorDiv(a, b);
}

// Fills one year's tables step by step; the order of the steps matters for the labels,
// since every feast goes in front of the label built so far.
struct YearBuilder {
    YearTables& tables;

    // Puts a feast in front of the label of day n: "feast/label".
    void prefixLabel(DayNumber n, std::string_view feast)
    {
        const CivilDate date = DateOfDayNumber(n);
        std::string& label = tables.DayNames[date.day][date.month];
        label.insert(0, "/");
        label.insert(0, feast);
    }

    std::int16_t& flagsOf(DayNumber n)
    {
        const CivilDate date = DateOfDayNumber(n);
        return tables.DayGrid[PlaneFlags][date.day][date.month];
    }

    void addFlag(int day, int month, std::int16_t flag)
    {
        tables.DayGrid[PlaneFlags][day][month] = static_cast<std::int16_t>(tables.flags(day, month) | flag);
    }

    // The Sunday on or before a date of the computed year.
    DayNumber sundayOnOrBefore(int day, int month)
    {
        const DayNumber n = DayNumberOf(day, month, tables.Year);
        return n - WeekdayOf(n);
    }

    // A feast: the name goes in front of the label and the day into its SpecialDays slot.
    void placeFeast(DayNumber n, int slot)
    {
        prefixLabel(n, NameList[FeastNameBase + slot]);
        tables.SpecialDays[slot] = n;
    }

    void placeHoliday(DayNumber n, int slot)
    {
        placeFeast(n, slot);
        flagsOf(n) = DF_REST;
    }

    void fillDays(int year)
    {
        int weekday = WeekdayOf(DayNumberOf(1, 1, year));
        int slot = 0;  // NameList slot of the day, as in a leap year
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= tables.MonthLengths[m]; ++d) {
                ++slot;
                tables.DayGrid[PlaneWeekday][d][m] = static_cast<std::int16_t>(weekday);
                tables.DayGrid[PlaneFlags][d][m] = weekday == 0 ? DF_REST : 0;
                weekday = (weekday + 1) % 7;
                tables.RunningJD += 1;
                tables.DayNames[d][m] = NameList[slot];
            }
            if (m == 2 && tables.MonthLengths[2] == 28)
                ++slot;  // 29 February's saint is skipped in common years
        }
    }

    // The year's principal phases, each on its day.
    void placeMoonPhases()
    {
        int month = 1, monthStart = 0;  // rank in the year of the month's first day
        for (const PrincipalPhase& phase : PrincipalPhasesOf(tables.YearStartJD, tables.dayCount())) {
            while (phase.day >= monthStart + tables.MonthLengths[month])
                monthStart += tables.MonthLengths[month++];
            tables.DayGrid[PlanePhase][phase.day - monthStart + 1][month] = static_cast<std::int16_t>(phase.code);
        }
    }

    // Golden number, solar cycle, indiction, epact and Easter Sunday, by the Gregorian
    // computus (without the extra correction every 25 centuries).
    void computeComputus(int year)
    {
        const int g = year % 19 + 1;
        tables.GoldenNumber = g;
        tables.SolarCycle = (year + 8) % 28 + 1;
        tables.RomanIndiction = (year + 2) % 15 + 1;
        const int century = year / 100;
        // The lunar equation less the solar equation since 1582.
        const int k = floorDiv(century - 15, 3) - (century - 16) + floorDiv(century - 16, 4);
        int x = 10 * ((g - 1) % 3) + g;  // (11 (G - 1) + 1) mod 30
        if (x > 29)
            x -= 30;
        const int epact = floorMod(x + k, 30);
        tables.Epact = epact;

        DayNumber fullMoon;  // the paschal full moon
        if (epact < 13)
            fullMoon = DayNumberOf(13 - epact, 4, year);
        else if (epact < 24)
            fullMoon = DayNumberOf(44 - epact, 3, year);
        else if (epact == 24)
            fullMoon = DayNumberOf(18, 4, year);
        else if (epact == 25 && g > 10)
            fullMoon = DayNumberOf(17, 4, year);
        else
            fullMoon = DayNumberOf(43 - epact, 4, year);
        tables.EasterDay = fullMoon - WeekdayOf(fullMoon) + 7;  // the first Sunday after it
    }

    void placeFixedHolidays(int year)
    {
        placeHoliday(DayNumberOf(1, 1, year), SD_NewYear);
        if (year >= 1880)
            placeHoliday(DayNumberOf(14, 7, year), SD_Bastille);
        placeHoliday(DayNumberOf(15, 8, year), SD_Assumption);
        // All Saints' saint slot already reads "TOUSSAINT": only its flags and slot change.
        const DayNumber allSaints = DayNumberOf(1, 11, year);
        flagsOf(allSaints) = DF_REST;
        tables.SpecialDays[SD_AllSaints] = allSaints;
        if (year >= 1918)
            placeHoliday(DayNumberOf(11, 11, year), SD_Armistice);
        placeHoliday(DayNumberOf(25, 12, year), SD_Christmas);
    }

    void placeFurtherFeasts(int year)
    {
        const DayNumber easter = tables.EasterDay;
        placeFeast(easter + 56, SD_Trinity);
        placeFeast(sundayOnOrBefore(30, 4), SD_Souvenir);
        placeFeast(sundayOnOrBefore(14, 5), SD_JoanOfArc);
        placeFeast(easter + 63, SD_CorpusChristi);
        if (year >= 1945)
            placeHoliday(DayNumberOf(8, 5, year), SD_Victory);
        if (year >= 1892)
            placeHoliday(DayNumberOf(1, 5, year), SD_LabourDay);
        placeFeast(sundayOnOrBefore(8, 1), SD_Epiphany);
        // Mother's Day moves one week later when the last Sunday of May is Pentecost.
        DayNumber mothersDay = sundayOnOrBefore(31, 5);
        if (mothersDay == easter + 49)
            mothersDay = easter + 56;
        placeFeast(mothersDay, SD_MothersDay);
        placeFeast(sundayOnOrBefore(21, 6), SD_FathersDay);
        placeFeast(sundayOnOrBefore(3, 12), SD_Advent);
    }

    void placeMoveableFeasts()
    {
        for (int row = 1; row <= 9; ++row) {
            const DayNumber n = tables.EasterDay + EasterOffsets[row].offset;
            placeFeast(n, SD_EasterFirst + row - 1);
            flagsOf(n) = EasterOffsets[row].flags;
        }
    }

    // After the mainland's feasts, so that a regional holiday that shares their day is
    // named first; a rest day like them.
    void placeRegionalHolidays(Region region)
    {
        tables.region = region;
        tables.RegionalDays = RegionalHolidays(region, tables.Year, tables.EasterDay);
        for (const RegionalHoliday& holiday : tables.RegionalDays) {
            prefixLabel(holiday.day, LabelOf(holiday.feast));
            flagsOf(holiday.day) = static_cast<std::int16_t>(flagsOf(holiday.day) | DF_REST);
        }
    }

    void markToday(const CivilDate& today)
    {
        if (today.year == tables.Year && today.month >= 1 && today.month <= 12 && today.day >= 1
            && today.day <= tables.MonthLengths[today.month])
            addFlag(today.day, today.month, DF_TODAY);
    }

    void markFeastDays()
    {
        static constexpr std::pair<int, int> alwaysFeasts[] = {
            {25, 1}, {2, 2}, {16, 7}, {6, 8}, {8, 9}, {14, 9}, {21, 11}, {8, 12}, {28, 12},
        };
        for (const auto& [d, m] : alwaysFeasts)
            addFlag(d, m, DF_FEAST);
        // Lourdes and the Annunciation, unless another feast fell on them.
        for (const auto& [d, m] : {std::pair{11, 2}, std::pair{25, 3}})
            if (tables.DayNames[d][m].find('/') == std::string::npos)
                addFlag(d, m, DF_FEAST);
    }

    void placeSeasons(int year)
    {
        const std::array<JulianDay, 4> starts = SeasonStarts((year - 2000) / 1000.0);
        for (int i = 0; i < 4; ++i) {
            const DayNumber n = FloorToInt(starts[i] - DayNumberToJulian);
            prefixLabel(n, SeasonNames[i]);
            tables.SpecialDays[SD_SeasonFirst + i] = n;
        }
    }

    // A working day between two days off becomes a bridge day; so does 31 December when it
    // is a Monday, between a Sunday and New Year's Day.
    void markBridges()
    {
        enum class State { None, Working, Off };
        State beforePrevious = State::None, previous = State::None;
        int previousDay = 0, previousMonth = 0;
        for (int m = 1; m <= 12; ++m) {
            for (int d = 1; d <= tables.MonthLengths[m]; ++d) {
                const int weekday = tables.weekday(d, m);
                const bool off = (tables.flags(d, m) & DF_REST) != 0 || weekday == 0 || weekday == 6;
                const State current = off ? State::Off : State::Working;
                if (beforePrevious == State::Off && previous == State::Working && current == State::Off)
                    addFlag(previousDay, previousMonth, DF_BRIDGE);
                beforePrevious = previous;
                previous = current;
                previousDay = d;
                previousMonth = m;
            }
        }
        if (tables.weekday(31, 12) == 1)
            addFlag(31, 12, DF_BRIDGE);
    }
};

// Computes the year into `t`, whatever it held before; its strings keep their room, so
// that computing again into the same tables allocates little.
void ComputeYearInto(YearTables& t, int year, const CalendarContext& context)
{
    YearTables fresh;
    for (int d = 0; d < 32; ++d) {
        for (int m = 0; m < 13; ++m) {
            fresh.DayNames[d][m].swap(t.DayNames[d][m]);
            fresh.DayNames[d][m].clear();
        }
    }
    t = std::move(fresh);
    if (year < FirstComputableYear || year > LastComputableYear)
        return;
    t.Year = year;

    t.YearStartJD = JulianDayOf(year, 1, 1);
    if (year == 1582)
        t.YearStartJD -= 10;  // the proleptic Gregorian 1 January 1582
    t.YearStartDay = FloorToInt(t.YearStartJD - DayNumberToJulian);
    t.RunningJD = t.YearStartJD;

    for (int m = 1; m <= 12; ++m)
        t.MonthLengths[m] = MonthLength(year, m);

    YearBuilder b{t};
    b.fillDays(year);
    b.placeMoonPhases();
    b.computeComputus(year);
    b.placeFixedHolidays(year);
    b.placeFurtherFeasts(year);
    b.placeMoveableFeasts();
    b.placeRegionalHolidays(context.region);
    b.markToday(context.today);
    b.markFeastDays();
    b.placeSeasons(year);
    b.markBridges();
}

} // namespace

YearTables ComputeYear(int year, const CalendarContext& context)
{
    YearTables t;
    ComputeYearInto(t, year, context);
    return t;
}

std::shared_ptr<const YearTables> TablesFor(int year, const CalendarContext& context)
{
    static const auto none = std::make_shared<const YearTables>();
    if (year < FirstComputableYear || year > LastComputableYear)
        return none;

    // The years asked for last, the latest at the back. Entries are shared, so a year
    // dropped here lives on with whoever still holds it; one that nobody holds any more
    // lends its room to the next year computed.
    struct Entry {
        CalendarContext context;
        std::shared_ptr<YearTables> tables;
    };
    static std::vector<Entry> kept;
    constexpr std::size_t KeptYears = 8;
    const auto found = std::find_if(kept.begin(), kept.end(), [&](const Entry& e) {
        // The place gives no year's table anything: another place finds the same year.
        return e.tables->Year == year && e.context.region == context.region
            && e.context.today == context.today;
    });
    if (found != kept.end()) {
        std::rotate(found, found + 1, kept.end());
        return kept.back().tables;
    }
    std::shared_ptr<YearTables> room;
    if (kept.size() == KeptYears) {
        if (kept.front().tables.use_count() == 1)
            room = std::move(kept.front().tables);
        kept.erase(kept.begin());
    }
    if (!room)
        room = std::make_shared<YearTables>();
    ComputeYearInto(*room, year, context);
    kept.push_back({context, std::move(room)});
    return kept.back().tables;
}

std::string DominicalLetters(const YearTables& year)
{
    const int c = year.weekday(1, 1);  // week day of 1 January
    std::string letters(1, static_cast<char>('A' + (7 - c) % 7));
    if (year.isLeap())
        letters += static_cast<char>('A' + (6 - c));
    return letters;
}
