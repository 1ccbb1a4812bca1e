// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <initializer_list>
#include <string_view>

// Writing files whose names come from outside input (the icon store's keys) into the
// program's private temporary folder: the name is a single component, the file is opened
// relative to the folder, and neither the folder nor the file is reached through a link.

enum class FolderWrite {
    Done,
    FolderMissing,  // the folder does not exist (any more): make it again and retry
    Failed,         // anything else: a bad name, a link, no space, no permission
};

// Replaces folder/name by a new file holding the parts one after the other. Whatever
// folder/name was (a longer file, a link, a file linked elsewhere), it is removed first,
// so no old byte stays and nothing outside the folder is touched. name must hold no "/".
// A file that cannot be written whole is removed again.
FolderWrite ReplaceFileInFolder(const std::filesystem::path& folder, std::string_view name,
                                std::initializer_list<std::string_view> parts);

// Removes folder/name; Failed also when it does not exist.
FolderWrite RemoveFileInFolder(const std::filesystem::path& folder, std::string_view name);
