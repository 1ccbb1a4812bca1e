#pragma once

#include <cstddef>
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
