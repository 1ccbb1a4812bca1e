// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_store.h"

#include "icons/icon_key.h"

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::size_t EndRecordSize = 6;

// The little-endian 16-bit word at offset; false when it runs past the end.
bool ReadWord(std::string_view bytes, std::size_t offset, unsigned& word)
{
    if (offset > bytes.size() || bytes.size() - offset < 2)
        return false;
    word = static_cast<unsigned char>(bytes[offset])
         | (static_cast<unsigned>(static_cast<unsigned char>(bytes[offset + 1])) << 8);
    return true;
}

// The count bytes at offset, or false when they run past the end.
bool ReadBytes(std::string_view bytes, std::size_t offset, std::size_t count, std::string_view& out)
{
    if (offset > bytes.size() || bytes.size() - offset < count)
        return false;
    out = bytes.substr(offset, count);
    return true;
}

void PutWord(std::string& store, std::size_t offset, unsigned word)
{
    store[offset] = static_cast<char>(word & 0xFF);
    store[offset + 1] = static_cast<char>((word >> 8) & 0xFF);
}

} // namespace

StoreReading ReadIconStore(std::string_view bytes)
{
    StoreReading reading;
    std::size_t p = 0;
    if (bytes.empty())
        return reading;  // an empty store holds no icon
    for (;;) {
        reading.endOffset = p;
        unsigned rawN = 0, keyLength = 0, tipLength = 0;
        IconRecord record;
        if (!ReadWord(bytes, p, rawN)) {
            reading.end = StoreEnd::Truncated;
            return reading;
        }
        const int n = static_cast<std::int16_t>(rawN);
        if (n <= 0)
            return reading;
        const std::size_t pictureSize = static_cast<std::size_t>(n) + 1;
        if (!ReadWord(bytes, p + 2, keyLength) || !ReadBytes(bytes, p + 4, keyLength, record.key)
            || !ReadWord(bytes, p + 4 + keyLength, tipLength)
            || !ReadBytes(bytes, p + 6 + keyLength, tipLength, record.tip)
            || !ReadBytes(bytes, p + 8 + keyLength + tipLength, pictureSize, record.picture)) {
            reading.end = StoreEnd::Truncated;
            return reading;
        }
        if (IsPlainIconKey(record.key))
            reading.records.push_back(record);
        else
            reading.skipped.emplace_back(record.key);
        p += 8 + keyLength + tipLength + static_cast<std::size_t>(n);
    }
}

std::string WriteIconStore(const std::vector<IconSource>& icons)
{
    std::string store;
    std::size_t p = 0;
    for (const IconSource& icon : icons) {
        // A 1-byte picture would be written with N = 0, which ends the store.
        if (icon.picture.size() < 2 || icon.picture.size() > LargestIconPicture)
            continue;
        const std::string_view key = std::string_view(icon.key).substr(0, 0xFFFF);
        const std::string_view tip = std::string_view(icon.tip).substr(0, 0xFFFF);
        const std::size_t pictureAt = p + 8 + key.size() + tip.size();
        store.resize(pictureAt + icon.picture.size());
        PutWord(store, p, static_cast<unsigned>(icon.picture.size() - 1));
        PutWord(store, p + 2, static_cast<unsigned>(key.size()));
        std::copy(key.begin(), key.end(), store.begin() + static_cast<std::ptrdiff_t>(p + 4));
        PutWord(store, p + 4 + key.size(), static_cast<unsigned>(tip.size()));
        std::copy(tip.begin(), tip.end(),
                  store.begin() + static_cast<std::ptrdiff_t>(p + 6 + key.size()));
        PutWord(store, p + 6 + key.size() + tip.size(), 0);
        std::copy(icon.picture.begin(), icon.picture.end(),
                  store.begin() + static_cast<std::ptrdiff_t>(pictureAt));
        p = pictureAt + icon.picture.size() - 1;  // the next record starts on the last byte
    }
    store.resize(p + EndRecordSize);
    std::fill(store.begin() + static_cast<std::ptrdiff_t>(p), store.end(), '\0');
    return store;
}
