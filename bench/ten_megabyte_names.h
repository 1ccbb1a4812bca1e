// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// A names file of about ten megabytes in Windows-1252 (some 560 000 records): records of
// the usual shape with accented and quoted names, every day of the year in turn.
inline std::string TenMegabyteNamesFile()
{
    constexpr std::size_t Size = 10 * 1024 * 1024;
    const char* const names[] = {"Amandine", "H\xE9l\xE8ne", "Jean-Pierre", "No\xEBl",
                                 "\xC9ric", "\"Marie, dite Mimi", "Zo\xE9"};
    const char* const sexes[] = {"F", "F", "M", "M", "M", "F", "F"};
    std::string bytes;
    bytes.reserve(Size + 64);
    for (int n = 0; bytes.size() < Size; ++n) {
        const int kind = n % 7;
        const int month = n % 12 + 1;
        const int day = n % 28 + 1;
        bytes += names[kind];
        bytes += std::to_string(n);
        bytes += names[kind][0] == '"' ? "\"," : ",";
        bytes += sexes[kind];
        bytes += ',' + std::to_string(day) + ',' + std::to_string(month) + "\r\n";
    }
    return bytes;
}
