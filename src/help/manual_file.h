// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// The files the help window shows: the manual's pages and pictures. Only a regular file
// inside the manual's own folder, once every link of its path is followed (so that
// neither "../" nor a symbolic link leads out), of at most LargestManualFile bytes. It
// is read without ever waiting: a named pipe or a device is opened without blocking and
// refused (engine/file_bytes.h).

inline constexpr std::size_t LargestManualFile = std::size_t{4} << 20;

// Whether path, its existing links followed, lies inside folder (or is folder). path
// need not exist: a command link names a file that is not there.
bool IsInManualFolder(const std::filesystem::path& folder, const std::filesystem::path& path);

struct ManualFile {
    std::string bytes;
    std::string refusal;  // empty when read; otherwise a French sentence naming the file
};

// The bytes of the file at path, which the help window shows; or why it may not be shown.
ManualFile ReadManualFile(const std::filesystem::path& folder, const std::filesystem::path& path);
