// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Writes a file completely or not at all: the bytes go to a new temporary file beside the
// target, which replaces the target only once it is complete, so that a failure midway
// (a full disk, a file-size limit) leaves the earlier file as it was. A target that exists
// and is not a regular file (a named pipe, a device, a folder, a symbolic link) is
// refused, since writing there would block or reach something else than that file. A new file gets the usual
// permissions (0666 less the umask), a replaced one keeps its own.
// Returns an empty text on success, otherwise a French message naming the file and the
// reason: "Impossible de créer le fichier « … » : …" when it could not be begun,
// "Impossible d'écrire le fichier « … » : …" when its bytes could not be put.
std::string WriteWholeFile(const std::filesystem::path& target, std::string_view bytes);

// WriteWholeFile's refusal of what stands at target when it is anything but a regular
// file; an empty text when it may write there. A caller may ask before it prepares the
// bytes.
std::string ReplaceableFileRefusal(const std::filesystem::path& target);

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, which
// WriteWholeFile reports as "fichier trop grand", instead of ending the program with
// SIGXFSZ and leaving its temporary files behind. Every program calls it at start-up.
void IgnoreFileSizeSignal();
