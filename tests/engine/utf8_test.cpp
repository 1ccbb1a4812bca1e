// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <string>

// The well-formed byte sequences are those of the Unicode Standard, table 3-7.
TEST(Utf8, ReadsWellFormedSequencesOnly)
{
    const struct {
        const char* rule;
        std::string_view text;
        std::size_t length;
        char32_t codePoint;  // read only when length > 0
    } cases[] = {
        {"ASCII", "A", 1, U'A'},
        {"a NUL byte is a character", std::string_view("\0x", 2), 1, 0},
        {"two bytes, first", "\xC2\x80", 2, 0x80},
        {"two bytes, é", "\xC3\xA9suite", 2, 0xE9},
        {"two bytes, last", "\xDF\xBF", 2, 0x7FF},
        {"three bytes, first", "\xE0\xA0\x80", 3, 0x800},
        {"three bytes, €", "\xE2\x82\xAC", 3, 0x20AC},
        {"three bytes, before the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
        {"three bytes, after the surrogates", "\xEE\x80\x80", 3, 0xE000},
        {"four bytes, first", "\xF0\x90\x80\x80", 4, 0x10000},
        {"four bytes, last", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"empty", "", 0, 0},
        {"a continuation byte alone", "\x80" "a", 0, 0},
        {"overlong two-byte slash", "\xC0\xAF", 0, 0},
        {"overlong two-byte form of 0x7F", "\xC1\xBF", 0, 0},
        {"overlong three-byte form", "\xE0\x9F\xBF", 0, 0},
        {"overlong four-byte form", "\xF0\x8F\xBF\xBF", 0, 0},
        {"a surrogate", "\xED\xA0\x80", 0, 0},
        {"the last surrogate", "\xED\xBF\xBF", 0, 0},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"lead byte 0xF5", "\xF5\x80\x80\x80", 0, 0},
        {"lead byte 0xFF", "\xFF", 0, 0},
        {"cut short at the end", "\xE2\x82", 0, 0},
        {"a continuation byte missing", "\xE2" "A\xAC", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        char32_t codePoint = U'?';
        EXPECT_EQ(Utf8SequenceAt(c.text, codePoint), c.length);
        if (c.length > 0) {
            EXPECT_EQ(codePoint, c.codePoint);
        }
    }
}

TEST(Utf8, CountsCharactersNotBytes)
{
    const struct {
        const char* rule;
        std::string_view text;
        std::size_t chars;
    } cases[] = {
        {"empty", "", 0},
        {"ASCII", "Lundi", 5},
        {"two-byte letters", "Épiphanie", 9},
        {"three and four bytes", "€\xF0\x9F\x8C\x95", 2},
        {"each byte of a malformed sequence is one", "a\xE2\x82" "b\x80", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(Utf8CharCount(c.text), c.chars);
    }
}

TEST(Utf8, AppendsEachLengthAndReadsItBack)
{
    for (const char32_t codePoint : {U'A', U'\u00E9', U'\u07FF', U'\u20AC', U'\uFFFD', U'\U00010000', U'\U0010FFFF'}) {
        SCOPED_TRACE(static_cast<unsigned>(codePoint));
        std::string text;
        AppendUtf8(text, codePoint);
        char32_t read = 0;
        EXPECT_EQ(Utf8SequenceAt(text, read), text.size());
        EXPECT_EQ(read, codePoint);
    }
}
