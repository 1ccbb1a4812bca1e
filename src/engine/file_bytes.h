// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// The bytes of a data file the program reads (the names file, the icon store, an icon, a
// tool-tip text). None when it cannot be read, when it holds more than limit bytes, or when
// it is not a regular file: a named pipe would wait for a writer for good, a device or a
// folder would never end or give no file's bytes. Opening never waits.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, std::size_t limit);

// Why ReadFileChecked gave no bytes, for callers that tell the user.
enum class FileReadFailure { None, Missing, NotRegular, TooLarge, Unreadable };

struct FileRead {
    std::string bytes;  // empty unless failure is None
    FileReadFailure failure = FileReadFailure::None;
    int error = 0;  // the errno of Missing and Unreadable
};

// ReadFileBytes with the reason of a failure.
FileRead ReadFileChecked(const std::filesystem::path& path, std::size_t limit);
