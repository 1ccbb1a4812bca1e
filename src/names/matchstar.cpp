// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/matchstar.h"

#include "engine/utf8.h"

#include <vector>

namespace {

// The end mark put after the name and the pattern; it can only match itself.
constexpr char32_t EndMark = U'|';

// The characters of a UTF-8 text followed by the end mark. A byte that is not UTF-8
// stands for itself as a code point of its own (the surrogate range, which UTF-8 never
// yields), so that it matches only the same byte.
std::vector<char32_t> MarkedCharacters(std::string_view text)
{
    std::vector<char32_t> out;
    out.reserve(text.size() + 1);
    ForEachUtf8Char(text, [&out](const Utf8Char& ch) {
        out.push_back(ch.codePoint.value_or(0xDC00 + static_cast<unsigned char>(ch.bytes.front())));
    });
    out.push_back(EndMark);
    return out;
}

}  // namespace

bool matchstar(std::string_view name, std::string_view pattern)
{
    const std::vector<char32_t> s = MarkedCharacters(name);
    const std::vector<char32_t> q = MarkedCharacters(pattern);
    std::ptrdiff_t a = 0;  // in s
    std::ptrdiff_t b = 0;  // in q
    // Characters matched since the last "*", minus one. A mismatch after a "*" starts the
    // "*" one character further: back to the first of those characters, plus one.
    std::ptrdiff_t r = -1;
    bool starSeen = false;
    const auto sSize = static_cast<std::ptrdiff_t>(s.size());
    const auto qSize = static_cast<std::ptrdiff_t>(q.size());
    while (a < sSize && b < qSize) {
        if (q[b] == s[a]) {
            ++a, ++b, ++r;
        } else if (q[b] == U'*') {
            r = -1;
            starSeen = true;
            ++b;
        } else if (q[b] == U'?') {
            if (s[a] == EndMark)
                return false;
            ++a, ++b, ++r;
        } else {
            if (!starSeen)
                return false;
            a -= r;
            b -= r + 1;
            r = -1;
        }
    }
    return r >= 0;
}
