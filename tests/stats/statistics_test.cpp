// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stats_test_support.h"

#include "engine/year.h"
#include "stats/statistics.h"

#include <gmock/gmock.h>

#include <array>
#include <string>

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// The values of the categories as the window shows them.
std::array<std::string, StatColumns> CountOf(DayNumber first, DayNumber last,
                                            const CalendarContext& calendar = StatsCalendar)
{
    // Each call gets its own effects object, so progress and warnings go nowhere; StatValueTexts
    // turns the result into one string per column, and a refused span gives empty strings
    // throughout.
    QuietStatEffects effects;
    return StatValueTexts(CountDays(StatDaysRequest{first, last}, calendar, effects));
}

// The window effects in the order they happen.
class RecordedEffects : public QuietStatEffects {
public:
    // Every effect adds one word in call order, because the tests compare whole sequences and not
    // only which effects happened.
    std::vector<std::string> log;
    void setBusyPointer(bool busy) override { log.push_back(busy ? "sablier" : "pointeur"); }
    // The tests expect the pair to count up to one year short of the total, as "3 faites, 1 à
    // faire" for four years, and never to reach "4 faites, 0 à faire".
    void showProgress(int yearsDone, int yearsToDo) override
    {
        log.push_back(std::to_string(yearsDone) + " faites, " + std::to_string(yearsToDo) + " à faire");
    }
    void restoreStatIcon() override { log.push_back("icône"); }
    void warn(std::string_view message) override
    {
        // The base call still fills effects.warnings, which ListStopsAt5000Rows checks; the
        // "message" entry only places the warning among the pointer and icon entries.
        QuietStatEffects::warn(message);
        log.push_back("message");
    }
};

}  // namespace

TEST_F(StatsTest, CountsTheYear2001)
{
    // 2001 begins on a Monday. Week-end days: 52 weeks and one Monday. Holidays on
    // weekdays: 1 January, Easter Monday 16 April, 1 and 8 May, Ascension 24 May, Whit
    // Monday 4 June, 15 August, 1 November and 25 December (14 July is a Saturday and
    // 11 November a Sunday). Bridges: 30 April, 7 and 25 May, 2 November, 24 and 31
    // December. Fridays the 13th in April and July. Moon phases from the published
    // tables of 2001: 12 new moons, 13 first quarters, 13 full moons (two in November),
    // 12 last quarters.
    const auto v = CountOf(DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2001));
    // Values are in column order; 113 is the 104 week-end days plus the 9 weekday holidays, 252 is
    // 365 - 113, and 50 is the four phase counts 12 + 13 + 13 + 12.
    EXPECT_THAT(v, ElementsAreArray<std::string>({"365", "104", "9", "113", "252", "6", "2", "1",
                                                  "12", "13", "13", "12", "50",
                                                  "5", "7", "G", "22", "9"}));
}

TEST_F(StatsTest, CountsTheRegionsHolidaysAndBridges)
{
    // 2026 on the mainland: 9 holidays on weekdays (1 January, Easter Monday 6 April, 1 and
    // 8 May, Ascension 14 May, Whit Monday 25 May, 14 July, 11 November, 25 December) and
    // 3 bridges (2 January, 15 May, 13 July). Good Friday is 3 April.
    const struct {
        Region region;
        const char* holidays;
        const char* bridges;
        const char* why;
    } cases[] = {
        {Region::Metropole, "9", "3", ""},
        {Region::AlsaceMoselle, "10", "3", "Good Friday; 26 December is a Saturday"},
        {Region::Guadeloupe, "12", "5", "Good Friday, Wednesday 27 May, Tuesday 21 July; "
                                        "bridges 26 May and 20 July"},
        {Region::Martinique, "12", "4", "Good Friday, Friday 22 May, Tuesday 21 July; bridge 20 July"},
        {Region::Guyane, "11", "3", "Good Friday, Wednesday 10 June"},
        {Region::Reunion, "9", "3", "20 December is a Sunday"},
        {Region::Mayotte, "10", "3", "Monday 27 April"},
    };
    for (const auto& c : cases) {
        // The trace names the region by its key and gives the reason its counts differ from the
        // mainland's.
        SCOPED_TRACE(std::string(NamesOf(c.region).key) + ": " + c.why);
        // Only the region changes; today stays the fixture's date in 1990 so that no day of 2026
        // carries the today flag.
        const auto v = CountOf(DayNumberOf(1, 1, 2026), DayNumberOf(31, 12, 2026), {c.region, StatsCalendar.today});
        EXPECT_EQ(v[SC_Holidays], c.holidays);
        EXPECT_EQ(v[SC_Bridges], c.bridges);
    }
}

TEST_F(StatsTest, CountsOneDay)
{
    const struct {
        const char* rule;
        int day, month, year;
        // Only the first CountedCategories columns are compared, because the computus columns are
        // filled even for a single day. The cases show the fourth column counting a day that is a
        // week-end day or a holiday once, as 14 July 2001 shows, and the fifth counting the other
        // days.
        std::array<const char*, CountedCategories> counts;
    } cases[] = {
        {"a Friday the 13th, a working day without a phase", 13, 4, 2001,
         {"1", "0", "0", "0", "1", "0", "1", "0", "0", "0", "0", "0", "0"}},
        {"a bridge day", 24, 12, 2001,
         {"1", "0", "0", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0"}},
        {"a holiday on a weekday", 1, 5, 2001,
         {"1", "0", "1", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
        {"a Saturday holiday is a week-end day only", 14, 7, 2001,
         {"1", "1", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const DayNumber n = DayNumberOf(c.day, c.month, c.year);
        const auto v = CountOf(n, n);
        // StatLabels names the column when one value differs.
        for (int i = 0; i < CountedCategories; ++i)
            EXPECT_EQ(v[i], c.counts[i]) << StatLabels[i];
    }
}

TEST_F(StatsTest, DominicalLettersOfTheLastYear)
{
    const struct {
        int year;
        const char* letters;
    } cases[] = {
        {2000, "BA"},  // leap, from a Saturday
        {2001, "G"},   // common, from a Monday
        {2012, "AG"},  // leap, from a Sunday: the second letter wraps to G
        {2024, "GF"},  // leap, from a Monday
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // One day of the year is enough: the letters are those of the span's last year.
        const DayNumber n = DayNumberOf(1, 7, c.year);
        // With 1 July, the span covers no 1 January, so the letters cannot come from a year-start
        // rule alone.
        EXPECT_EQ(CountOf(n, n)[SC_DominicalLetter], c.letters);
    }
}

TEST_F(StatsTest, SeveralYearsGiveTheComputusOfTheLast)
{
    // 31 December 1999, then the 366 days of 2000, then 1 January 2001 make 1 + 366 + 1 = 368
    // days.
    const auto v = CountOf(DayNumberOf(31, 12, 1999), DayNumberOf(1, 1, 2001));
    EXPECT_EQ(v[SC_Days], "368");
    // These are the values CountsTheYear2001 expects for 2001, the span's last year, not for 2000.
    EXPECT_THAT((std::array{v[SC_Epact], v[SC_GoldenNumber], v[SC_DominicalLetter],
                            v[SC_SolarCycle], v[SC_RomanIndiction]}),
                ElementsAre("5", "7", "G", "22", "9"));
    EXPECT_EQ(v[SC_Easter], "1");  // 23 April 2000
}

TEST_F(StatsTest, RefusesSpansItCannotWalk)
{
    // The length limit is inclusive: first + 40000 is the 40001st day.
    const DayNumber first = DayNumberOf(1, 1, 2000);
    const std::string outOfRange =
        "la période n'est pas comprise entre le 1er janvier 1583 et le 31 décembre 5000.";
    const struct {
        const char* rule;
        DayNumber dd1, dd2;
        const char* days;  // "" when refused
        std::string why;   // "" when accepted
    } cases[] = {
        {"40001 days are counted", first, first + 40000, "40001", ""},
        {"40002 days are refused", first, first + 40001, "",
         "la période compte 40002 jours ; les statistiques en acceptent au plus 40001."},
        {"a span ending before it starts", first, first - 1, "", "la période finit avant de commencer."},
        {"a span of one day", first, first, "1", ""},
        {"a first day before 1583", FirstDayNumber - 1, FirstDayNumber + 10, "", outOfRange},
        {"a last day after 5000", LastDayNumber - 10, LastDayNumber + 1, "", outOfRange},
        {"the whole first year", FirstDayNumber, DayNumberOf(31, 12, 1583), "365", ""},
        {"the whole last year", DayNumberOf(1, 1, 5000), LastDayNumber, "365", ""},
        {"extreme numbers", INT32_MIN, INT32_MAX, "", outOfRange},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const auto v = CountOf(c.dd1, c.dd2);
        EXPECT_EQ(v[SC_Days], c.days);
        // A refused span leaves every column empty, the computus ones included.
        if (std::string(c.days).empty()) {
            EXPECT_THAT(v, ::testing::Each(""));
        }
        // StatSpanRefusal gives the empty string for an accepted span and the exact sentence
        // otherwise; a reversed span in range reports its order, not its range.
        EXPECT_EQ(StatSpanRefusal(c.dd1, c.dd2), c.why);
    }
}

TEST_F(StatsTest, WeekDaysOfTheSpansEndsAndARefusedSpan)
{
    QuietStatEffects effects;
    // 2001 begins on a Monday, so 4 January is a Thursday and 10 January a Wednesday; the expected
    // 4 and 3 count Monday as 1.
    const StatResult counted = CountDays(StatDaysRequest{DayNumberOf(4, 1, 2001), DayNumberOf(10, 1, 2001)}, StatsCalendar, effects);
    EXPECT_TRUE(counted.accepted);
    EXPECT_EQ(counted.startWeekday, 4);  // Thursday
    EXPECT_EQ(counted.endWeekday, 3);    // Wednesday
    // The reversed span is refused by ListDays too, and no rows are produced.
    const StatResult refused = ListDays(SC_Days, StatDaysRequest{DayNumberOf(10, 1, 2001), DayNumberOf(4, 1, 2001)}, StatsCalendar, effects);
    EXPECT_FALSE(refused.accepted);
    EXPECT_TRUE(refused.rows.empty());
}

// " +" marks holidays, bridges and Fridays the 13th more frequent than usual: above
// 2.37 %, 1.1 % and 0.55 % of the days.
TEST(StandsOut, SharesAboveTheUsualOnes)
{
    // Each case sets only the days and one category, so the other counts stay at their defaults.
    const struct {
        const char* rule;
        int category, count, days;
        bool standsOut;
    } cases[] = {
        {"holidays at 2.3 %", SC_Holidays, 23, 1000, false},
        {"holidays at 2.4 %", SC_Holidays, 24, 1000, true},
        {"holidays at exactly 2.37 %", SC_Holidays, 237, 10000, false},
        {"the holidays of 2001", SC_Holidays, 9, 365, true},
        {"bridges at exactly 1.1 %", SC_Bridges, 11, 1000, false},
        {"bridges at 1.2 %", SC_Bridges, 12, 1000, true},
        {"Fridays the 13th at exactly 0.55 %", SC_Friday13, 55, 10000, false},
        {"Fridays the 13th at 0.6 %", SC_Friday13, 6, 1000, true},
        {"the two Fridays the 13th of 2001", SC_Friday13, 2, 365, false},
        {"one Friday the 13th in a month", SC_Friday13, 1, 31, true},
        {"week-end days never", SC_WeekEnd, 500, 1000, false},
        {"Easter never", SC_Easter, 1, 1, false},
        {"no days", SC_Holidays, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        StatResult result;
        result.accepted = true;
        result.counts[SC_Days] = c.days;
        result.counts[c.category] = c.count;
        EXPECT_EQ(StandsOut(result, c.category), c.standsOut);
        // The computus columns never stand out, whatever the counts beside them.
        for (int category = SC_Epact; category <= SC_RomanIndiction; ++category)
            EXPECT_FALSE(StandsOut(result, category)) << category;
        // A refused result never stands out, even with counts that would otherwise do so.
        result.accepted = false;
        EXPECT_FALSE(StandsOut(result, c.category));
    }
}

TEST_F(StatsTest, ListRowOfTheFifthOfJanuary2001)
{
    // rows[4] is the fifth day; its day of year, 5, plus its days left, 360, gives the 365 days of
    // the year.
    const auto rows = ListOf(SC_Days, DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2001));
    ASSERT_EQ(rows.size(), 365u);
    EXPECT_THAT(rows[4], ElementsAre("   5", " 1", "0", "", "Vendredi", " 5", "Janvier", "2001",
                                     "Édouard", " 1", "5", "360", "0"));
    // 31 December: no day left; 1 January: a holiday whose feast hides the saint.
    EXPECT_EQ(rows[364][FieldNumber], " 365");
    EXPECT_EQ(rows[364][FieldDaysLeft], "0");
    EXPECT_EQ(rows[364][FieldDayOfYear], "365");
    // On a holiday the feast column holds the feast in capitals, and the type column holds 1; the
    // bridges listed below carry type 8.
    EXPECT_EQ(rows[0][FieldFeast], "J. DE L'AN");
    EXPECT_EQ(rows[0][FieldType], "1");
}

TEST_F(StatsTest, ListRowsAtTheTurnsOfTheYear)
{
    const struct {
        const char* rule;
        int day, month, year;
        const char* week;        // "Sem"
        const char* weekOfMonth; // "IdxSem"
        const char* dayOfYear;
        const char* daysLeft;
    } cases[] = {
        {"2014 began on a Wednesday: its last days are week 53", 28, 12, 2014, "52", "3", "362", "3"},
        {"", 29, 12, 2014, "53", "4", "363", "2"},
        {"", 31, 12, 2014, "53", "4", "365", "0"},
        {"2015 begins on a Thursday: week 1", 1, 1, 2015, " 1", "0", "1", "364"},
        {"up to its first Sunday", 4, 1, 2015, " 1", "0", "4", "361"},
        {"the Monday after is week 2", 5, 1, 2015, " 2", "1", "5", "360"},
        {"2016 began on a Friday: week 53 until its first Sunday", 1, 1, 2016, "53", "0", "1", "365"},
        {"", 3, 1, 2016, "53", "0", "3", "363"},
        {"", 4, 1, 2016, " 1", "1", "4", "362"},
        {"", 25, 12, 2016, "51", "3", "360", "6"},
        {"", 26, 12, 2016, "52", "4", "361", "5"},
        {"leap 2016 ends on day 366", 31, 12, 2016, "52", "4", "366", "0"},
        {"2017 begins on a Sunday after a leap year: week 53", 1, 1, 2017, "53", "0", "1", "364"},
        {"", 2, 1, 2017, " 1", "1", "2", "363"},
    };
    // One list from 1 December 2014 to 31 January 2017 covers every case, and a row is found by
    // its day's offset from the first.
    const auto rows = ListOf(SC_Days, DayNumberOf(1, 12, 2014), DayNumberOf(31, 1, 2017));
    const DayNumber first = DayNumberOf(1, 12, 2014);
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.day, c.month, c.year) + " " + c.rule);
        // rows.at throws if a case falls outside the listed span, rather than reading past the
        // end.
        const auto& row = rows.at(std::size_t(DayNumberOf(c.day, c.month, c.year) - first));
        // The day field is two characters wide, padded on the left, so 4 becomes " 4".
        EXPECT_EQ(row[FieldDay], (c.day < 10 ? " " : "") + std::to_string(c.day));
        EXPECT_EQ(row[FieldWeek], c.week);
        EXPECT_EQ(row[FieldWeekOfMonth], c.weekOfMonth);
        EXPECT_EQ(row[FieldDayOfYear], c.dayOfYear);
        // Day of year plus days left is always the year's length here: 363 + 2 = 365 in 2014 and
        // 366 + 0 in leap 2016.
        EXPECT_EQ(row[FieldDaysLeft], c.daysLeft);
    }
}

TEST_F(StatsTest, ListsTheDaysOfOneCategory)
{
    const DayNumber first = DayNumberOf(1, 1, 2001);
    const DayNumber last = DayNumberOf(31, 12, 2001);
    // The six bridges of 2001 are numbered from 1 in date order, each with type 8.
    const auto bridges = ListOf(SC_Bridges, first, last);
    std::vector<std::string> dates;
    for (const auto& row : bridges)
        dates.push_back(row[FieldNumber] + " " + row[FieldDay] + " " + row[FieldMonth] + " " + row[FieldType]);
    EXPECT_THAT(dates, ElementsAre("   1 30 Avril 8", "   2  7 Mai 8", "   3 25 Mai 8",
                                   "   4  2 Novembre 8", "   5 24 Décembre 8", "   6 31 Décembre 8"));

    // 2015 has exactly three Fridays the 13th: February, March and November.
    const auto fridays = ListOf(SC_Friday13, DayNumberOf(1, 1, 2015), DayNumberOf(31, 12, 2015));
    ASSERT_EQ(fridays.size(), 3u);
    EXPECT_EQ(fridays[0][FieldMonth], "Février");
    EXPECT_EQ(fridays[1][FieldMonth], "Mars");
    EXPECT_EQ(fridays[2][FieldMonth], "Novembre");

    const auto fullMoons = ListOf(SC_FullMoon, first, last);
    // The thirteen full moons of 2001 each carry "PL" in the moon column.
    ASSERT_EQ(fullMoons.size(), 13u);
    for (const auto& row : fullMoons)
        EXPECT_EQ(row[FieldMoon], "PL");

    // The computus categories and the value just past SC_RomanIndiction list no day at all.
    for (int category = SC_Epact; category <= SC_RomanIndiction + 1; ++category) {
        SCOPED_TRACE(category);
        EXPECT_TRUE(ListOf(category, first, last).empty());
    }
}

TEST_F(StatsTest, ListStopsAt5000Rows)
{
    // The cap is 5000 rows: first + 4999 is the 5000th day, so one day more must trigger the
    // warning.
    const DayNumber first = DayNumberOf(1, 1, 2000);
    const struct {
        const char* rule;
        DayNumber last;
        std::size_t rows;
        bool warned;
    } cases[] = {
        {"5000 days fit", first + 4999, 5000, false},
        {"5001 days stop after the 5000th", first + 5000, 5000, true},
        {"twenty years stop after the 5000th", DayNumberOf(31, 12, 2019), 5000, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        RecordedEffects effects;
        const StatResult listed = ListDays(SC_Days, StatDaysRequest{first, c.last}, StatsCalendar, effects);
        ASSERT_EQ(listed.rows.size(), c.rows);
        // 1 January 2000 + 4999 days is 8 September 2013.
        EXPECT_THAT(TextsOf(listed.rows.back()), ElementsAre("5000", " 9", "1", ::testing::_, "Dimanche", " 8",
                                                     "Septembre", "2013", ::testing::_, ::testing::_,
                                                     "251", "114", ::testing::_));
        if (c.warned) {
            EXPECT_THAT(effects.warnings, ElementsAre("Liste limitée à 5000 lignes."));
            // Default pointer before the message, the window's icon after it, nothing more.
            EXPECT_THAT(std::vector(effects.log.end() - 3, effects.log.end()),
                        ElementsAre("pointeur", "message", "icône"));
        } else {
            EXPECT_TRUE(effects.warnings.empty());
        }
    }
}

TEST_F(StatsTest, TellsTheYearsDoneAndToDoAndRestoresEverything)
{
    RecordedEffects effects;
    // 30 December 2006 to 2 January 2009 touches four years, 2006 to 2009. The busy pointer comes
    // first and the icon and pointer are restored last.
    CountDays(StatDaysRequest{DayNumberOf(30, 12, 2006), DayNumberOf(2, 1, 2009)}, StatsCalendar, effects);
    EXPECT_THAT(effects.log, ElementsAre("sablier", "0 faites, 4 à faire", "1 faites, 3 à faire",
                                         "2 faites, 2 à faire", "3 faites, 1 à faire", "icône", "pointeur"));

    RecordedEffects refused;
    // A refused span shows no busy pointer and no progress, yet the icon and pointer are still
    // restored.
    ListDays(SC_Days, StatDaysRequest{DayNumberOf(2, 1, 2009), DayNumberOf(30, 12, 2006)}, StatsCalendar, refused);
    EXPECT_THAT(refused.log, ElementsAre("icône", "pointeur"));
}

TEST(SpanOf, SpansOfRequests)
{
    // SpanOf turns a year or a month into its first and last days, and passes a StatDaysRequest
    // through unchanged, even reversed, leaving the refusal to the counting.
    const struct {
        const char* rule;
        StatRequest request;
        DayNumber first, last;
    } cases[] = {
        {"a year", StatYearRequest{2001}, DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2001)},
        {"a leap February", StatMonthRequest{2000, 2}, DayNumberOf(1, 2, 2000), DayNumberOf(29, 2, 2000)},
        {"a common February", StatMonthRequest{2010, 2}, DayNumberOf(1, 2, 2010), DayNumberOf(28, 2, 2010)},
        {"April", StatMonthRequest{2010, 4}, DayNumberOf(1, 4, 2010), DayNumberOf(30, 4, 2010)},
        {"a period, even reversed", StatDaysRequest{700000, 600000}, 700000, 600000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const StatSpan span = SpanOf(c.request);
        EXPECT_EQ(span.first, c.first);
        EXPECT_EQ(span.last, c.last);
    }
}
