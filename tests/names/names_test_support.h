// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "names/fete_search.h"

#include <optional>
#include <string>

// A small names file in Windows-1252, as a user could write it.
inline const std::string SampleNamesFile =
    "Jean,M,24,6\r\n"
    "Jeanne,F,30,5\r\n"
    "Jean-Pierre,M,24,6\r\n"
    "H\xE9l\xE8ne,F,18,8\r\n"
    "No\xEBl,M,25,12\r\n"
    "Amandine,F,9,7\r\n"
    "Camille,I,14,7\r\n"
    "Thibaut,M,8,7\r\n"
    "\"Marie, dite Mimi\",F,15,8\r\n"
    "Olivier,,12,7\r\n"
    "Odilon,M,1,1\r\n";

// A loader that hands out the given bytes and counts its calls.
struct FakeNamesFile {
    std::optional<std::string> bytes;
    int loads = 0;
    NamesFileLoader loader()
    {
        return [this] {
            ++loads;
            return bytes;
        };
    }
};
