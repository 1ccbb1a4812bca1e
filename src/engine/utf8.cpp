// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/utf8.h"

std::size_t Utf8SequenceAt(std::string_view text, char32_t& codePoint)
{
    if (text.empty())
        return 0;
    // Casting to unsigned char keeps the comparisons with 0x80 and above correct where char is
    // signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    // The lead byte gives the length, its low bits the top of the code point, and each
    // length its smallest code point (below it the form is overlong).
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return 0;  // a continuation byte, or 0xF8..0xFF
    }
    // Checking the length before reading continuation bytes makes a sequence cut short at the end
    // of text give 0 instead of reading past it.
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six low bits: "é" is C3 A9, so the value goes 0x03, then
        // (0x03 << 6) | 0x29 = 0xE9, which is at least 0x80, so the length is 2.
        value = (value << 6) | (byte(i) & 0x3Fu);
    }
    // C0 80 decodes to 0, below the smallest value of 0x80 for two bytes, so that overlong form is
    // refused.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    codePoint = value;
    return length;
}

std::size_t Utf8CharCount(std::string_view text)
{
    std::size_t chars = 0;
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceAt(text, codePoint);
        // A malformed sequence moves on by a single byte, so each of its bytes counts as one
        // character; without this the loop would never end on a length of 0.
        text.remove_prefix(length == 0 ? 1 : length);
        ++chars;
    }
    return chars;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        // Up to U+10FFFF, c >> 18 is at most 4, which fits the lead byte's three low bits.
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
