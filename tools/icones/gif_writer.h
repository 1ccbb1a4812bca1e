// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A GIF89a writer for the small pictures of the icon store (Qt reads GIF but does not
// write it): one image, one global colour table, LZW-compressed, optionally one
// transparent colour.

struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::array<std::uint8_t, 3>> palette;  // 1..256 colours
    std::vector<std::uint8_t> pixels;                   // width * height indices, row by row
    std::optional<std::uint8_t> transparent;            // index drawn as see-through
};

// The bytes of the GIF file, its trailer byte (0x3B) last.
std::string WriteGif(const IndexedPicture& picture);
