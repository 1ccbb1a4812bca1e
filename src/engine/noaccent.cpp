// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/noaccent.h"

#include "engine/utf8.h"

namespace {

// The capital of a letter of Windows-1252; any other code point unchanged.
char32_t CapitalOf(char32_t c)
{
    if (c >= U'a' && c <= U'z')
        return c - 0x20;
    if (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7')  // à..þ, not ÷
        return c - 0x20;
    switch (c) {
    case U'\u00FF': return U'\u0178';  // ÿ
    case U'\u0153': return U'\u0152';  // œ
    case U'\u0161': return U'\u0160';  // š
    case U'\u017E': return U'\u017D';  // ž
    default: return c;
    }
}

// The letter a capital is folded to, or the capital itself.
char32_t WithoutAccent(char32_t c)
{
    switch (c) {
    case U'À': case U'Á': case U'Â': case U'Ä': return U'A';
    case U'Ç': return U'C';
    case U'È': case U'É': case U'Ê': case U'Ë': return U'E';
    case U'Î': case U'Ï': return U'I';
    case U'Ñ': return U'N';
    case U'Ô': case U'Ö': return U'O';
    case U'Ù': case U'Û': case U'Ü': return U'U';
    default: return c;
    }
}

bool IsKeyPunctuation(char32_t c)
{
    return c == U'[' || c == U' ' || c == U'.' || c == U'\'' || c == U',' || c == U'\\' ||
           c == U'-' || c == U']';
}

}  // namespace

std::string Noaccent(std::string_view s, int flag)
{
    std::string out;
    out.reserve(s.size());
    ForEachUtf8Char(s, [&](const Utf8Char& ch) {
        if (!ch.codePoint) {
            out += ch.bytes;
            return;
        }
        const char32_t folded = WithoutAccent(CapitalOf(*ch.codePoint));
        if (flag == 0 || !IsKeyPunctuation(folded))
            AppendUtf8(out, folded);
    });
    return out;
}
