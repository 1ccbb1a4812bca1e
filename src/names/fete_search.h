// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "names/names_file.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The search of the first-name window (ListFirstNames) without the window: the
// built-in feasts of one year first (those the year has: 29, fewer before 1945), then the records of the names file, by name pattern
// or by day and month, with an optional sex filter.

// One row of the list: the name, its sex code, its day and month.
struct FeteRow {
    std::string name;
    std::string sex;
    int day = 0;
    int month = 0;
    friend bool operator==(const FeteRow&, const FeteRow&) = default;
};

// What to look for. By name: Jour = Mois = Annee = -1 and fete the pattern ("*", "?",
// case and accents ignored). By date: Jour > 0, the day and month to find; Annee is the
// year whose moon the window shows. The built-in feasts are those of feastYear (none
// outside 1582..5001).
struct FeteQuery {
    std::string fete;
    int sex = 0;  // 0 or less: every name; 1: "M" and 2: "F", with "I" and uncoded names
    int Jour = -1;
    int Mois = -1;
    int Annee = -1;
    int feastYear = 0;
};

enum class FeteSearchStatus {
    Done,
    FileMissing,  // the names file could not be opened
    BadRecord,    // a line of the names file is no record
};

struct FeteListResult {
    FeteSearchStatus status = FeteSearchStatus::Done;
    std::vector<FeteRow> rows;  // complete only when status is Done
    bool fileRead = false;      // this search read the names file
    int badLine = 0;            // for BadRecord: the line (from 1)
};

// The hits of a search by place: the built-in feasts' rows, then the names file's records
// as places in the search's cache (FirstNameSearch::record). A list of every name of a
// large file holds a number per name, not a copy of it.
struct FeteHits {
    FeteSearchStatus status = FeteSearchStatus::Done;
    std::vector<FeteRow> builtIns;
    std::vector<int> records;  // in file order; complete only when status is Done
    bool fileRead = false;
    int badLine = 0;
};

// Gives the bytes of the names file, or nullopt when it cannot be opened.
using NamesFileLoader = std::function<std::optional<std::string>()>;

// The names file's records, kept after one complete reading for the rest of the run.
class FirstNameSearch {
public:
    // Fills the list for query. Reads the names file through load while searching when
    // it has not been read completely yet; a failure leaves the cache incomplete, so
    // that the next search reads the file again.
    FeteListResult Display_fete_list(const FeteQuery& query, const NamesFileLoader& load);
    // The same search, its hits by place.
    FeteHits findHits(const FeteQuery& query, const NamesFileLoader& load);
    // The record at a place that findHits gave, valid until a search reads the file again
    // (only while NameCacheCount() is 0 or less).
    const NameRecord& record(int place) const { return m_cache[std::size_t(place)]; }

    // The number of records of a complete reading; 0 while there has been none.
    int NameCacheCount() const { return m_count; }
    // The rows the cache has room for: 500 when record 0 is read, then twice as many
    // whenever it is full (at records 500, 1000, 2000...).
    int allocatedRows() const { return m_allocated; }

private:
    bool hit(const FeteQuery& query, const std::string& pattern, std::string_view name,
             int day, int month) const;

    std::vector<NameRecord> m_cache;
    int m_count = 0;
    int m_allocated = 0;
};

// The window's title of the first column after a search: "Fête     [12]".
std::string FeteColumnTitle(int count);

// The date column: "9 juil." (the day, a blank, the French abbreviated month name of
// 2000-month-day); empty when day is 0 or less or that date does not exist.
std::string FeteDateText(int day, int month);

// The hidden sort key: month then day, each of at least two digits ("0709").
std::string FeteSortKey(int day, int month);

// Whether a sex code passes the filter sex (see FeteQuery::sex).
bool PassesSexFilter(std::string_view code, int sex);
