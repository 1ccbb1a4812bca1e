// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_key.h"

#include "engine/day_label.h"
#include "engine/noaccent.h"
#include "engine/utf8.h"

namespace {

constexpr std::size_t LongestPlainKey = 64;

// The small letter of a capital that Noaccent leaves: those of Windows-1252. Any other
// code point unchanged.
char32_t SmallOf(char32_t c)
{
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7'))
        return c + 0x20;
    switch (c) {
    case U'\u0178': return U'\u00FF';  // Ÿ
    case U'\u0152': return U'\u0153';  // Œ
    case U'\u0160': return U'\u0161';  // Š
    case U'\u017D': return U'\u017E';  // Ž
    default: return c;
    }
}

} // namespace

std::string IconKey(std::string_view labelCell)
{
    const std::string folded = Noaccent(Day_Label(labelCell, 1), 1);
    std::string key;
    ForEachUtf8Char(folded, [&key](const Utf8Char& ch) {
        if (ch.codePoint)
            AppendUtf8(key, SmallOf(*ch.codePoint));
        else
            key += ch.bytes;  // a byte of no UTF-8 sequence stays as it is
    });
    return key;
}

bool IsPlainIconKey(std::string_view key)
{
    if (key.empty() || key.size() > LongestPlainKey)
        return false;
    for (const char c : key) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!plain)
            return false;
    }
    return true;
}
