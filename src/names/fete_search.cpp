// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/fete_search.h"

#include "engine/day_numbers.h"
#include "engine/noaccent.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "names/matchstar.h"

#include <array>
#include <cstdio>
#include <utility>

namespace {

// The cache's first size; it doubles whenever it is full, so that reading a large file
// copies each record a bounded number of times.
constexpr int FirstCacheRows = 500;
// Built-in slots below this one are the moveable feasts and season starts, whose names
// carry their year: "PÂQUES (2001)".
constexpr int FirstFixedHoliday = SD_NewYear;

// The abbreviated month names of the French locale, as the window's date pattern "d mmm"
// writes them.
constexpr std::array<std::string_view, 13> ShortMonthNames = {
    "", "janv.", "févr.", "mars", "avr.", "mai", "juin",
    "juil.", "août", "sept.", "oct.", "nov.", "déc.",
};

}  // namespace

bool PassesSexFilter(std::string_view code, int sex)
{
    return sex <= 0 || code.empty() || code == "I" || (sex == 1 && code == "M") ||
           (sex == 2 && code == "F");
}

bool FirstNameSearch::hit(const FeteQuery& query, const std::string& pattern,
                          std::string_view name, int day, int month) const
{
    if (query.Jour > 0)
        return day == query.Jour && month == query.Mois;
    return query.Jour == -1 && matchstar(Noaccent(name, 0), pattern);
}

FeteHits FirstNameSearch::findHits(const FeteQuery& query, const NamesFileLoader& load)
{
    FeteHits hits;
    std::optional<std::string> bytes;
    const bool reading = m_count <= 0;
    if (reading) {
        bytes = load();
        if (!bytes) {
            hits.status = FeteSearchStatus::FileMissing;
            return hits;
        }
        m_cache.clear();
        m_allocated = 0;
        hits.fileRead = true;
    }
    const std::string pattern = Noaccent(query.fete, 0);
    const auto passes = [&](std::string_view name, std::string_view sex, int day, int month) {
        return hit(query, pattern, name, day, month) && PassesSexFilter(sex, query.sex);
    };
    const auto addBuiltIn = [&](std::string name, int day, int month) {
        if (passes(name, "", day, month))
            hits.builtIns.push_back({std::move(name), "", day, month});
    };

    // The feasts' days depend on the year alone, not on the region or today.
    const auto year = TablesFor(query.feastYear, CalendarContext{});
    for (int slot = 0; slot < SpecialDayCount; ++slot) {
        // A holiday that the year does not have yet is left out.
        if (!year->SpecialDays[slot])
            continue;
        const CivilDate date = DateOfDayNumber(*year->SpecialDays[slot]);
        std::string name(NameList[FeastNameBase + slot]);
        if (slot < FirstFixedHoliday)
            name += " (" + std::to_string(date.year) + ")";
        addBuiltIn(std::move(name), date.day, date.month);
    }
    for (const RegionalHoliday& holiday : year->RegionalDays) {
        const CivilDate date = DateOfDayNumber(holiday.day);
        std::string name(LabelOf(holiday.feast));
        if (holiday.feast == RegionalFeast::GoodFriday)  // moves with Easter
            name += " (" + std::to_string(date.year) + ")";
        addBuiltIn(std::move(name), date.day, date.month);
    }

    if (!reading) {
        for (int i = 0; i < m_count; ++i) {
            const NameRecord& record = m_cache[i];
            if (passes(record.name, record.sex, record.day, record.month))
                hits.records.push_back(i);
        }
        return hits;
    }

    NamesFileReader reader(*bytes);
    NameRecord record;
    for (;;) {
        const ReadOutcome outcome = reader.next(record);
        if (outcome == ReadOutcome::End)
            break;
        if (outcome == ReadOutcome::Failure) {
            hits.status = FeteSearchStatus::BadRecord;
            hits.badLine = reader.line();
            return hits;
        }
        const int row = static_cast<int>(m_cache.size());
        if (row == m_allocated) {
            m_allocated = row == 0 ? FirstCacheRows : 2 * row;
            m_cache.reserve(static_cast<std::size_t>(m_allocated));
        }
        const NameRecord& stored = m_cache.emplace_back(std::move(record));
        if (passes(stored.name, stored.sex, stored.day, stored.month))
            hits.records.push_back(row);
    }
    m_count = static_cast<int>(m_cache.size());
    return hits;
}

FeteListResult FirstNameSearch::Display_fete_list(const FeteQuery& query,
                                                  const NamesFileLoader& load)
{
    FeteHits hits = findHits(query, load);
    FeteListResult result;
    result.status = hits.status;
    result.fileRead = hits.fileRead;
    result.badLine = hits.badLine;
    result.rows = std::move(hits.builtIns);
    result.rows.reserve(result.rows.size() + hits.records.size());
    for (const int place : hits.records) {
        const NameRecord& found = m_cache[std::size_t(place)];
        result.rows.push_back({found.name, found.sex, found.day, found.month});
    }
    return result;
}

std::string FeteColumnTitle(int count)
{
    return "Fête     [" + std::to_string(count) + "]";
}

std::string FeteDateText(int day, int month)
{
    if (day <= 0 || month < 1 || month > 12 || day > MonthLength(2000, month))
        return {};
    return std::to_string(day) + " " + std::string(ShortMonthNames[month]);
}

std::string FeteSortKey(int day, int month)
{
    char key[32];
    std::snprintf(key, sizeof key, "%02d%02d", month, day);
    return key;
}
