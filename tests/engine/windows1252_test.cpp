// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/windows1252.h"

#include <gtest/gtest.h>

TEST(Windows1252, EncodesTheCodePage)
{
    const struct {
        const char* rule;
        const char* utf8;
        const char* bytes;
    } cases[] = {
        {"ASCII unchanged", "Jours;\r\n", "Jours;\r\n"},
        {"Latin-1 letters", "Édouard Geneviève Année N°", "\xC9" "douard Genevi\xE8ve Ann\xE9" "e N\xB0"},
        {"the 0x80..0x9F block", "€ ‚ ƒ „ … † ‡ ˆ ‰ Š ‹ Œ Ž ‘ ’ “ ” • – — ˜ ™ š › œ ž Ÿ",
         "\x80 \x82 \x83 \x84 \x85 \x86 \x87 \x88 \x89 \x8A \x8B \x8C \x8E \x91 \x92 \x93 \x94 "
         "\x95 \x96 \x97 \x98 \x99 \x9A \x9B \x9C \x9E \x9F"},
        {"a letter outside the code page", "Ł ☾ 😀", "? ? ?"},
        {"C1 controls are not the code page's characters", "\xC2\x80", "?"},
        {"a cut sequence", "ab\xC3", "ab?"},
        {"a stray continuation byte", "a\x80" "b", "a?b"},
        {"an overlong slash", "\xC0\xAF", "??"},
        {"a surrogate", "\xED\xA0\x80", "???"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(EncodeWindows1252(c.utf8), c.bytes);
    }
}

TEST(Windows1252, RoundTripsEveryDefinedByte)
{
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        if (b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
            bytes += static_cast<char>(b);
    }
    EXPECT_EQ(EncodeWindows1252(DecodeWindows1252(bytes)), bytes);
    EXPECT_EQ(DecodeWindows1252("\x8C\x9C\x92\x80"), "Œœ’€");
    EXPECT_EQ(DecodeWindows1252("\x81\x9D"), "??");
}
