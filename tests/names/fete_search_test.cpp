// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/fete_search.h"

#include "engine/tables.h"
#include "engine/year.h"
#include "names_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test gets a fresh fake file holding SampleNamesFile and a fresh FirstNameSearch. The
// search's cache persists across calls within one test.
class FeteSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The bytes are set here so a test can replace them, or make them nullopt, before its next
        // search.
        m_file.bytes = SampleNamesFile;
    }

    FeteListResult byName(const std::string& pattern, int sex = 0)
    {
        // The query is pattern, sex, day, month, year, feast year. Day, month and year of -1 mean
        // no date filter. m_feastYear is read on each call, so a test can change it between
        // searches.
        return m_search.Display_fete_list({pattern, sex, -1, -1, -1, m_feastYear}, m_file.loader());
    }

    FeteListResult byDate(int day, int month, int sex = 0)
    {
        // An empty pattern with a date searches by date. The date's year stays 2001 while the
        // built-in feasts follow m_feastYear.
        return m_search.Display_fete_list({"", sex, day, month, 2001, m_feastYear}, m_file.loader());
    }

    static std::vector<std::string> names(const FeteListResult& result)
    {
        // Keeps only the names, in result order, so tests check both content and order.
        std::vector<std::string> out;
        for (const FeteRow& row : result.rows)
            out.push_back(row.name);
        return out;
    }

    FakeNamesFile m_file;
    FirstNameSearch m_search;
    int m_feastYear = 2001;  // Easter on 15 April
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FeteSearch, FindsNamesByPatternIgnoringCaseAndAccents)
{
    const struct {
        const char* pattern;
        Names found;
    } cases[] = {
        {"jean*", {"Jean", "Jeanne", "Jean-Pierre"}},
        {"Jean*", {"Jean", "Jeanne", "Jean-Pierre"}},
        {"JEAN*", {"Jean", "Jeanne", "Jean-Pierre"}},
        {"jean", {"Jean"}},
        {"jean-*", {"Jean-Pierre"}},
        {"HELENE", {"Hélène"}},
        {"hélène", {"Hélène"}},
        {"NOEL", {"NOËL", "Noël"}},  // the built-in holiday first, fixed: no year after it
        {"PAQUES", {}},              // the year in parentheses is part of the name
        {"PAQUES*", {"PÂQUES (2001)"}},
        {"marie*", {"Marie, dite Mimi"}},
        {"?livier", {"Olivier"}},
        {"", {}},
    };
    // Matching ignores case and accents. '*' matches any tail and '?' one character. Without a
    // wildcard the whole name must match. An empty pattern finds nothing but still reports Done.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        const FeteListResult result = byName(c.pattern);
        EXPECT_EQ(result.status, FeteSearchStatus::Done);
        EXPECT_EQ(names(result), c.found);
    }
}

TEST_F(FeteSearch, EasterCarriesItsYearAndDate)
{
    const FeteListResult result = byName("PAQUES*");
    ASSERT_EQ(result.rows.size(), 1u);
    // FeteRow is name, sex, day, month, and the built-in entries leave sex empty. Easter 2002
    // falls on 31 March.
    EXPECT_EQ(result.rows[0], (FeteRow{"PÂQUES (2001)", "", 15, 4}));
    EXPECT_EQ(FeteDateText(15, 4), "15 avr.");
    m_feastYear = 2002;  // the built-in entries follow the year asked for
    EXPECT_EQ(byName("PAQUES*").rows[0], (FeteRow{"PÂQUES (2002)", "", 31, 3}));
}

// The holidays a year does not have yet are left out, whatever year was computed last.
TEST_F(FeteSearch, HolidaysTheYearDoesNotHaveAreLeftOut)
{
    const struct {
        int year;
        std::size_t builtIn;
    } cases[] = {{1789, 25}, {1880, 26}, {1892, 27}, {1918, 28}, {1945, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year);
        // Computing 2001 first means the last tables built are for another year, so the result
        // must depend on m_feastYear alone.
        TablesFor(2001, CalendarContext{});
        m_feastYear = c.year;
        const FeteListResult result = byName("*");
        // The 11 file records always follow. The built-in count grows from 25 in 1789 to 29 in
        // 1945.
        ASSERT_EQ(result.rows.size(), c.builtIn + 11u);
        for (std::size_t i = 0; i < c.builtIn; ++i)
            EXPECT_GT(result.rows[i].day, 0) << result.rows[i].name;
        // The file's first record comes right after the kept built-ins, so holidays the year lacks
        // are dropped rather than left as empty rows.
        EXPECT_EQ(result.rows[c.builtIn].name, "Jean");
    }
    m_feastYear = 1789;
    EXPECT_TRUE(byName("F. NATIONALE").rows.empty());
    m_feastYear = 1880;
    // F. NATIONALE is absent in 1789 and present in 1880, on 14 July.
    EXPECT_EQ(byName("F. NATIONALE").rows, (std::vector<FeteRow>{{"F. NATIONALE", "", 14, 7}}));
}

TEST_F(FeteSearch, StarListsTheBuiltInFeastsThenEveryRecord)
{
    const FeteListResult result = byName("*");
    // Rows 0 to 28 are built-in entries and the 11 file records follow.
    ASSERT_EQ(result.rows.size(), 29u + 11u);
    for (int slot = 0; slot < SpecialDayCount; ++slot) {
        SCOPED_TRACE(slot);
        const FeteRow& row = result.rows[slot];
        // Built-in rows follow the NameList order from FeastNameBase. Only slots 0 to 20 carry the
        // year, so NOËL in slot 26 has none.
        EXPECT_TRUE(row.name.starts_with(NameList[FeastNameBase + slot]));
        EXPECT_EQ(row.name.ends_with(" (2001)"), slot <= 20);
        EXPECT_EQ(row.sex, "");
    }
    EXPECT_EQ(result.rows[26], (FeteRow{"NOËL", "", 25, 12}));
    EXPECT_EQ(result.rows[29], (FeteRow{"Jean", "M", 24, 6}));
    // File records keep file order, from Jean to Odilon.
    EXPECT_EQ(result.rows.back(), (FeteRow{"Odilon", "M", 1, 1}));
}

TEST_F(FeteSearch, SexFilterKeepsBothAndUncodedNames)
{
    const struct {
        int sex;
        Names fileNames;  // after the 29 built-in entries, which have no code
    } cases[] = {
        {0, {"Jean", "Jeanne", "Jean-Pierre", "Hélène", "Noël", "Amandine", "Camille",
             "Thibaut", "Marie, dite Mimi", "Olivier", "Odilon"}},
        {-1, {"Jean", "Jeanne", "Jean-Pierre", "Hélène", "Noël", "Amandine", "Camille",
              "Thibaut", "Marie, dite Mimi", "Olivier", "Odilon"}},
        {1, {"Jean", "Jean-Pierre", "Noël", "Camille", "Thibaut", "Olivier", "Odilon"}},
        {2, {"Jeanne", "Hélène", "Amandine", "Camille", "Marie, dite Mimi", "Olivier"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        // Codes 0 and -1 keep every record. Names listed under both 1 and 2, such as Camille and
        // Olivier, pass either filter. The first 29 entries are skipped because built-in entries
        // have no code.
        const Names all = names(byName("*", c.sex));
        ASSERT_GE(all.size(), 29u);
        EXPECT_EQ(Names(all.begin() + 29, all.end()), c.fileNames);
    }
}

TEST_F(FeteSearch, FindsTheNamesOfADayBuiltInFeastsFirst)
{
    const struct {
        int day, month;
        Names found;
    } cases[] = {
        {9, 7, {"Amandine"}},  // no feast of 2001 falls on 9 July
        {14, 7, {"F. NATIONALE", "Camille"}},
        {1, 1, {"J. DE L'AN", "Odilon"}},
        {24, 6, {"Jean", "Jean-Pierre"}},
        {15, 4, {"PÂQUES (2001)"}},
        {31, 2, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        // Built-in feasts of the feast year come first, then the file records for that day. 31
        // February finds nothing and is not an error.
        EXPECT_EQ(names(byDate(c.day, c.month)), c.found);
    }
    // The sex filter removes file records only. F. NATIONALE stays under code 2, while both Jean
    // records of 24 June are dropped.
    EXPECT_EQ(names(byDate(14, 7, 2)), (Names{"F. NATIONALE", "Camille"}));
    EXPECT_EQ(names(byDate(24, 6, 2)), Names{});
}

TEST_F(FeteSearch, ReadsTheFileOnceAfterAFullReading)
{
    // Even an exact pattern reads the whole file, so all 11 records are cached.
    EXPECT_TRUE(byName("jean").fileRead);
    EXPECT_EQ(m_search.NameCacheCount(), 11);
    // With no bytes a reload would fail, so a Done result shows that the cache answered. loads
    // stays at 1.
    m_file.bytes = std::nullopt;  // the cache answers from now on
    const FeteListResult again = byName("jean*");
    EXPECT_FALSE(again.fileRead);
    EXPECT_EQ(again.status, FeteSearchStatus::Done);
    EXPECT_EQ(names(again), (Names{"Jean", "Jeanne", "Jean-Pierre"}));
    EXPECT_EQ(m_file.loads, 1);
}

TEST_F(FeteSearch, AMissingFileFailsAtEachSearchUntilItIsThere)
{
    // A missing file reports FileMissing and leaves the cache empty, and the file is tried again
    // at each search. That makes three loads: two failing, then one success.
    m_file.bytes = std::nullopt;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const FeteListResult result = byName("jean");
        EXPECT_EQ(result.status, FeteSearchStatus::FileMissing);
        EXPECT_EQ(m_search.NameCacheCount(), 0);
    }
    m_file.bytes = SampleNamesFile;
    EXPECT_EQ(names(byName("jean")), Names{"Jean"});
    EXPECT_EQ(m_file.loads, 3);
}

TEST_F(FeteSearch, ABadRecordLeavesTheCacheIncomplete)
{
    m_file.bytes = "Jean,M,24,6\nJeanne,F,trente,5\n";
    const FeteListResult bad = byName("jean*");
    EXPECT_EQ(bad.status, FeteSearchStatus::BadRecord);
    EXPECT_EQ(bad.badLine, 2);
    EXPECT_EQ(m_search.NameCacheCount(), 0);
    m_file.bytes = "Jean,M,24,6\nJeanne,F,30,5\n";  // mended: read again
    EXPECT_EQ(names(byName("jean*")), (Names{"Jean", "Jeanne"}));
    EXPECT_EQ(m_search.NameCacheCount(), 2);
}

TEST_F(FeteSearch, TheCacheStartsWithFiveHundredRowsAndDoublesWhenFull)
{
    const struct {
        int records;
        int allocated;
    } cases[] = {{1, 500}, {500, 500}, {501, 1000}, {1000, 1000}, {1200, 2000}, {4001, 8000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.records);
        std::string bytes;
        for (int i = 0; i < c.records; ++i)
            bytes += "Nom" + std::to_string(i) + ",I,1,1\n";
        FakeNamesFile file{bytes};
        FirstNameSearch search;
        // Only the pattern is set; every other query field takes the FeteQuery default.
        const FeteListResult result = search.Display_fete_list({"NOM*"}, file.loader());
        EXPECT_EQ(search.NameCacheCount(), c.records);
        EXPECT_EQ(search.allocatedRows(), c.allocated);
        EXPECT_EQ(static_cast<int>(result.rows.size()), c.records);
    }
}

TEST(FeteColumns, TitleDateAndSortKey)
{
    // The count is appended in brackets after the padded title.
    EXPECT_EQ(FeteColumnTitle(0), "Fête     [0]");
    EXPECT_EQ(FeteColumnTitle(40), "Fête     [40]");
    const struct {
        int day, month;
        const char* date;
        const char* key;
    } cases[] = {
        {1, 1, "1 janv.", "0101"},   {9, 7, "9 juil.", "0709"},   {25, 12, "25 déc.", "1225"},
        {29, 2, "29 févr.", "0229"}, {15, 8, "15 août", "0815"},  {1, 6, "1 juin", "0601"},
        {0, 7, "", "0700"},          {-1, -1, "", "-1-1"},        {31, 4, "", "0431"},
        {5, 13, "", "1305"},
    };
    // Invalid dates such as day 0, 31 April or month 13 give empty date text. Their sort key is
    // still month then day, zero-padded to two digits, so -1 and -1 give "-1-1".
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FeteDateText(c.day, c.month), c.date);
        EXPECT_EQ(FeteSortKey(c.day, c.month), c.key);
    }
    // Keys compare as strings, so "0101" sorts before "1225", which is date order.
    EXPECT_LT(FeteSortKey(1, 1), FeteSortKey(25, 12));
}

// The hits by place are the rows of the same search: the built-in feasts' rows, then the
// cache's records, whether this search read the file or found it cached.
TEST_F(FeteSearch, HitsByPlaceAreTheRowsOfTheSameSearch)
{
    // Rebuilds the rows from the hits: built-in rows are copied, and each record is looked up by
    // its place in the cache.
    const auto rowsOf = [&](const FeteHits& hits) {
        std::vector<FeteRow> rows = hits.builtIns;
        for (const int place : hits.records) {
            const NameRecord& record = m_search.record(place);
            rows.push_back({record.name, record.sex, record.day, record.month});
        }
        return rows;
    };
    const struct {
        const char* rule;
        FeteQuery query;
    } cases[] = {
        {"the first search reads the file", {"*", 0, -1, -1, -1, 2001}},
        {"every name, cached", {"*", 0, -1, -1, -1, 2001}},
        {"a pattern and a sex", {"j*", 2, -1, -1, -1, 2001}},
        {"a date, built-in feast first", {"", 0, 25, 12, 2001, 2001}},
        {"nothing", {"", 0, -1, -1, -1, 2001}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const FeteHits hits = m_search.findHits(c.query, m_file.loader());
        EXPECT_EQ(hits.status, FeteSearchStatus::Done);
        const std::vector<FeteRow> rows = rowsOf(hits);
        // The same query against the same cache must give exactly the rows Display_fete_list
        // gives.
        EXPECT_EQ(rows, m_search.Display_fete_list(c.query, m_file.loader()).rows);
    }
    // The first case already filled the cache, so this search reads no file.
    EXPECT_EQ(m_search.findHits({"*", 0, -1, -1, -1, 2001}, m_file.loader()).fileRead, false);
}
