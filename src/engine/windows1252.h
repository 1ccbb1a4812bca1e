// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The Windows-1252 code page, in which the export files are written: ASCII, the Latin-1
// letters from 0xA0, and the 27 characters of 0x80..0x9F ("€", "’", "Œ", "œ" ...).

// UTF-8 text to Windows-1252 bytes. A character the code page lacks, and every byte of a
// malformed UTF-8 sequence, becomes "?".
std::string EncodeWindows1252(std::string_view utf8);

// Windows-1252 bytes to UTF-8 text. The five bytes the code page leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) become "?".
std::string DecodeWindows1252(std::string_view bytes);
