// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The folding under which first names are compared: capitals, and the common French
// accents taken off. Text is UTF-8; bytes that are not UTF-8 are kept as they are.
//
// 1. Every letter of Windows-1252 becomes its capital, an accented letter keeping its
//    accent ("é" -> "É", "œ" -> "Œ", "ÿ" -> "Ÿ"; "ß" has none and stays).
// 2. "ÀÁÂÄ" -> "A", "Ç" -> "C", "ÈÉÊË" -> "E", "ÎÏ" -> "I", "Ñ" -> "N", "ÔÖ" -> "O",
//    "ÙÛÜ" -> "U"; the other capitals ("Ã", "Í", "Ú", "Œ"...) stay.
// 3. With a non-zero flag, the eight characters of "[ .',\-]" are removed as well, which
//    the icon store's keys need ("J. DE L'AN" -> "JDELAN").
std::string Noaccent(std::string_view s, int flag);
