// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The icon store ("tirvicon.dat"): one record per icon, then an end record. Integers are
// little-endian 16-bit; offsets count from the record's first byte:
//   0       N, signed: the picture's size minus 1; N <= 0 ends the store
//   2       L1, the key's length; 4 the key
//   4 + L1  L2, the tool tip's length; 6 + L1 the tool tip (Windows-1252)
//   6 + L1 + L2   two bytes never used (zero when written)
//   8 + L1 + L2   the N + 1 picture bytes
// The next record starts on the picture's last byte (8 + L1 + L2 + N), so that byte is
// lost when the next record is written: it reads back as the low byte of the next N, or
// 0 before the end record (six zero bytes). A GIF thus loses its trailer byte.

// One icon as it is written: the picture whole, its last byte to be overwritten.
struct IconSource {
    std::string key;      // IconKey of the name
    std::string tip;      // Windows-1252
    std::string picture;  // 1 to 32768 bytes
};

// One icon as it is read: views into the store's bytes.
struct IconRecord {
    std::string_view key;
    std::string_view tip;
    std::string_view picture;  // N + 1 bytes, the last one shared with the next record
};

enum class StoreEnd {
    EndRecord,    // a record with N <= 0: the store is whole (an empty file counts too)
    Truncated,    // a length runs past the end of the file: the reading stops there
};

struct StoreReading {
    std::vector<IconRecord> records;   // the records read, in the store's order
    std::vector<std::string> skipped;  // keys of records skipped: not a plain name
    StoreEnd end = StoreEnd::EndRecord;
    std::size_t endOffset = 0;         // where the reading stopped
};

// The largest store read: a store of every name's biggest picture stays below it, and a
// longer file is read up to it (its records beyond end the reading as Truncated).
inline constexpr std::size_t LargestIconStore = 16 * 1024 * 1024;
inline constexpr std::size_t LargestIconPicture = 32768;
// The longest tool tip that can be unpacked: its length must fit the file's last byte.
inline constexpr std::size_t LongestIconTip = 255;

// Reads the records of a store held in memory. A record whose key is not a plain name
// (IsPlainIconKey) is skipped and reading goes on; a length running past the end stops
// the reading. The views point into bytes.
StoreReading ReadIconStore(std::string_view bytes);

// The store of these icons, records in order then the end record. Pictures of fewer than
// 2 bytes (N would be 0 and end the store) or more than LargestIconPicture are left out;
// a key or tip longer than 65535 bytes is cut.
std::string WriteIconStore(const std::vector<IconSource>& icons);
