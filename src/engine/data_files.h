// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

// Where the files the program ships (the names file, the icon store, the manual) are
// looked for, in this order:
//   1. the working folder, so that a user's own copy wins;
//   2. the installed data folder found from the executable: <bin>/../share/calendrier;
//   3. the source tree's data/ folder, for a program run from its build tree (only
//      there: an installed program never reads a source tree).
// Folders that do not exist are left out; the list may be empty only in theory (the
// working folder always exists while the program runs).
std::vector<std::filesystem::path> DataFolders();

// The first regular file named relativePath ("prenoms.txt", "Aide/Manuel.htm") in
// DataFolders(); nullopt when none holds it. relativePath must be relative.
std::optional<std::filesystem::path> FindDataFile(std::string_view relativePath);

// The path to name in an error message when relativePath is missing everywhere: the
// working folder's copy, where a user would put it.
std::filesystem::path ExpectedDataFile(std::string_view relativePath);
