// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The program's temporary folder: private (mode 0700) with an unpredictable name, made
// under $TEMP, or under the system temporary folder when TEMP is unset or unusable. Every
// temporary file is named TempPrefix() followed by its own name.

// Makes the folder unless it exists already; true when it exists afterwards. When no
// folder can be made, TempFolder() and TempPrefix() are empty and nothing may be written.
bool MakeTempFolder();

// The folder ("" before MakeTempFolder or when it failed).
const std::string& TempFolder();
// The folder followed by "/tirv_" ("" when there is no folder).
const std::string& TempPrefix();

// Removes the folder and everything in it (links are removed, never followed); errors
// are ignored. The folder also goes when the program ends without calling this.
void DeleteTempFiles();
