// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The names file "prenoms.txt": 8-bit text in Windows-1252, one record per line, four
// fields separated by commas:
//   name,sex,day,month        Amandine,F,9,7
// - name and sex are text: leading blanks are skipped, and a text may be enclosed in
//   double quotes, which are not part of it and let it hold commas ("Jean, dit Jeannot");
//   an unquoted text also loses its trailing blanks;
// - day and month are whole numbers (an optional sign, then digits), blanks around them
//   allowed, that make a date of a leap year (29 February is a feast day too);
// - the sex code is "M", "F", "I" (names given to both) or empty;
// - neither text holds a control character (a tab, a NUL...).
// Lines holding only blanks are skipped. Line ends may be LF, CR LF or CR.

// One record; name and sex converted to UTF-8.
struct NameRecord {
    std::string name;
    std::string sex;
    int day = 0;
    int month = 0;
    friend bool operator==(const NameRecord&, const NameRecord&) = default;
};

enum class ReadOutcome {
    Record,   // one more record
    End,      // the end of the file, after the last record
    Failure,  // a line that is no record: the reading ends there
};

// Reads the records of a names file held in memory, in file order. A line that is no
// record (fewer or more than four fields, an unclosed quote, a day or month that is not a
// whole number or makes no date, a control character in a text) is a Failure, and every
// later call answers Failure as well. Any bytes are safe: the reader never looks past the
// buffer and ends after at most one call per line.
class NamesFileReader {
public:
    explicit NamesFileReader(std::string_view bytes);

    ReadOutcome next(NameRecord& record);

    // The line (from 1) last looked at: that of the record just read, of the line that
    // failed, or after the end the number of lines.
    int line() const { return m_line; }

private:
    std::string_view m_rest;
    int m_line = 0;
    bool m_failed = false;
};

// The largest names file read: 64 MiB, some 2000 times the shipped one.
inline constexpr std::size_t LargestNamesFile = 64 * 1024 * 1024;

// The whole content of a names file, or nullopt when it cannot be opened or read (missing,
// no permission), is larger than LargestNamesFile, or is not a regular file (a folder, a
// named pipe, a device).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);
