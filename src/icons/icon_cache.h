// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// The icon store unpacked into the program's private temporary folder: one file per icon
// named "tirv_" + key + ".gif" (the prefix of every temporary file), holding the picture,
// then its tool tip, then one byte with the tip's length; "tirv_cache.tmp" marks a folder
// where the store has been unpacked. The functions take their folders as arguments; the
// windows pass the working folder and the temporary folder.

inline constexpr int ExtractUnpack = 0;    // unpack unless done already in this run
inline constexpr int ExtractFlatten = -1;  // write the pictures and tips as loose files

enum class ExtractResult {
    Done,             // every record written, "tirv_cache.tmp" made
    AlreadyUnpacked,  // mode 0 with "tirv_cache.tmp" present: nothing read
    NoStore,          // no store file, or it cannot be read: nothing marked
    FolderMissing,    // the temporary folder is gone: make it again and call again
    Stopped,          // a file could not be written or removed, a tip is longer than 255
                      // bytes, or the store is cut short: what was written stays, nothing
                      // marked, so that the next call tries again
};

// ExtractIcons over the store at storePath (none: no store) into tempFolder. Mode 0
// writes each record's "tirv_<key>.gif", replacing an older file of that name; mode -1
// replaces an unpacked "tirv_<key>.gif" by the picture alone and writes the tip alone to
// "tirv_<key>.txt" (a picture never unpacked stops it). A store cut short is unpacked as
// far as it can be read, and left unmarked. Records whose key is no plain name are skipped.
ExtractResult ExtractIconStore(int mode, const std::optional<std::filesystem::path>& storePath,
                               const std::filesystem::path& tempFolder);

// BuildIconStore: for every name of NameList whose "<key>.gif" in sourceFolder has 1 to
// 32768 bytes, a record of that picture and of the first line of "<key>.txt" (empty when
// missing); the store replaces storePath only once it is written whole. Returns an empty
// text, or the French message of the failure (storePath is then unchanged).
std::string BuildIconStore(const std::filesystem::path& sourceFolder, const std::filesystem::path& storePath);

// IconMarkerPresent: "qdmarku4.bmp" can be opened for reading in workFolder.
bool MarkerPresent(const std::filesystem::path& workFolder);

// The path of the unpacked icon of a label cell; none when its key is no plain name.
std::optional<std::filesystem::path> UnpackedIconPath(const std::filesystem::path& tempFolder,
                                                      std::string_view labelCell);

// The tool tip at the end of an unpacked icon's bytes (Windows-1252): the T bytes before
// the last, T being the last byte. None when the file is empty, longer than 32768 bytes,
// or T is larger than the bytes before it.
std::optional<std::string_view> UnpackedIconTip(std::string_view fileBytes);
