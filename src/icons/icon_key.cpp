#include "icons/icon_key.h"

#include "engine/day_label.h"
#include "engine/utf8.h"

namespace {

constexpr std::size_t LongestPlainKey = 64;

// What a Latin-1 letter becomes once capitalised, stripped of its French accent and put
// back in lower case: "é" and "É" give 'e'; 0 for a letter that keeps its own form.
char FoldedFrenchLetter(char32_t c)
{
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        c -= 0x20;  // the capital of a Latin-1 small letter
    switch (c) {
    case U'À': case U'Á': case U'Â': case U'Ä': return 'a';
    case U'Ç': return 'c';
    case U'È': case U'É': case U'Ê': case U'Ë': return 'e';
    case U'Î': case U'Ï': return 'i';
    case U'Ñ': return 'n';
    case U'Ô': case U'Ö': return 'o';
    case U'Ù': case U'Û': case U'Ü': return 'u';
    default: return 0;
    }
}

bool IsRemovedPunctuation(char32_t c)
{
    return c == U'[' || c == U' ' || c == U'.' || c == U'\'' || c == U',' || c == U'\\'
        || c == U'-' || c == U']';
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
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

std::string IconKey(std::string_view labelCell)
{
    const std::string head = Day_Label(labelCell, 1);
    std::string key;
    std::string_view rest = head;
    while (!rest.empty()) {
        char32_t c = 0;
        const std::size_t length = Utf8SequenceAt(rest, c);
        if (length == 0) {  // a byte of no UTF-8 sequence stays as it is
            key += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        rest.remove_prefix(length);
        if (IsRemovedPunctuation(c))
            continue;
        if (c < 0x80) {
            key += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : static_cast<char>(c);
        } else if (const char folded = FoldedFrenchLetter(c)) {
            key += folded;
        } else {
            AppendUtf8(key, (c >= 0xC0 && c <= 0xDE && c != 0xD7) ? c + 0x20 : c);
        }
    }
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
