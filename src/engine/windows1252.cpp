// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/windows1252.h"

#include "engine/utf8.h"

#include <array>
#include <cstdint>

namespace {

// clang-format off
// The characters of bytes 0x80..0x9F; 0 where the code page defines none.
constexpr std::array<char32_t, 32> HighControls = {
    U'\u20AC', 0,         U'\u201A', U'\u0192', U'\u201E', U'\u2026', U'\u2020', U'\u2021',
    U'\u02C6', U'\u2030', U'\u0160', U'\u2039', U'\u0152', 0,         U'\u017D', 0,
    0,         U'\u2018', U'\u2019', U'\u201C', U'\u201D', U'\u2022', U'\u2013', U'\u2014',
    U'\u02DC', U'\u2122', U'\u0161', U'\u203A', U'\u0153', 0,         U'\u017E', U'\u0178',
};
// clang-format on

constexpr char Unknown = '?';

// The byte of a code point, or Unknown.
char ByteOf(char32_t c)
{
    // Below 0x80 and from U+00A0 to U+00FF the code page matches Latin-1, so the code point is the
    // byte itself.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighControls.size(); ++i) {
        // Undefined slots hold 0 and are never matched; U+2122 is found at index 25 and gives byte
        // 0x99.
        if (HighControls[i] != 0 && HighControls[i] == c)
            return static_cast<char>(0x80 + i);
    }
    return Unknown;
}

}  // namespace

std::string EncodeWindows1252(std::string_view utf8)
{
    std::string out;
    // Each character gives exactly one byte, so the UTF-8 length is an upper bound on the output.
    out.reserve(utf8.size());
    ForEachUtf8Char(utf8, [&out](const Utf8Char& ch) {
        out += ch.codePoint ? ByteOf(*ch.codePoint) : Unknown;
    });
    return out;
}

std::string DecodeWindows1252(std::string_view bytes)
{
    std::string out;
    // Bytes from 0x80 take two or three UTF-8 bytes, so one extra eighth is only an estimate of
    // the growth.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (const char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b >= 0x80 && b <= 0x9F) {
            // Byte 0x80 gives index 0, U+20AC, which is appended as E2 82 AC.
            const char32_t c = HighControls[b - 0x80];
            if (c == 0)
                out += Unknown;
            else
                AppendUtf8(out, c);
        } else {
            // Other bytes are their own code points, so 0xE9 becomes U+00E9, written as C3 A9.
            AppendUtf8(out, b);
        }
    }
    return out;
}
