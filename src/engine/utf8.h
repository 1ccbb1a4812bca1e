// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// UTF-8 is the encoding of every text of the program; text that comes from outside (the
// command line, files) may break its rules and is read with this.

// The length (1..4) of the well-formed UTF-8 sequence at the start of text, with its code
// point in codePoint; 0 when text is empty or starts with no well-formed sequence: a stray
// continuation byte, a sequence cut short, an overlong form, a surrogate (U+D800..DFFF)
// or a code point beyond U+10FFFF.
std::size_t Utf8SequenceAt(std::string_view text, char32_t& codePoint);

// The characters of text: its well-formed sequences, and each byte of a malformed one
// counted as one character (as the readers of outside text replace it with one "?").
std::size_t Utf8CharCount(std::string_view text);

// Appends the UTF-8 form of a code point (U+0000..U+10FFFF) to out.
void AppendUtf8(std::string& out, char32_t codePoint);

// One character of outside text: a well-formed UTF-8 sequence with its code point, or a
// single byte that starts none, without a code point.
struct Utf8Char {
    std::string_view bytes;
    std::optional<char32_t> codePoint;
};

// Walks text character by character, in order, calling visit(Utf8Char) for each: the
// one reading of outside text that the converters and folders build on (each says what
// becomes of a malformed byte).
template <class Visit>
void ForEachUtf8Char(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        char32_t codePoint = 0;
        const std::size_t length = Utf8SequenceAt(text, codePoint);
        if (length == 0) {
            visit(Utf8Char{text.substr(0, 1), std::nullopt});
            text.remove_prefix(1);
        } else {
            visit(Utf8Char{text.substr(0, length), codePoint});
            text.remove_prefix(length);
        }
    }
}
