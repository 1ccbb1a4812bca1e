// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gif_writer.h"

#include <algorithm>
#include <vector>

namespace {

void PutWord(std::string& out, int value)
{
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

// Packs codes least significant bit first and cuts them into sub-blocks of 255 bytes.
class CodeWriter {
public:
    void put(int code, int bits)
    {
        m_accumulator |= static_cast<std::uint32_t>(code) << m_bitCount;
        m_bitCount += bits;
        while (m_bitCount >= 8) {
            m_bytes += static_cast<char>(m_accumulator & 0xFF);
            m_accumulator >>= 8;
            m_bitCount -= 8;
        }
    }
    std::string blocks()
    {
        if (m_bitCount > 0)
            m_bytes += static_cast<char>(m_accumulator & 0xFF);
        std::string out;
        for (std::size_t at = 0; at < m_bytes.size(); at += 255) {
            const std::size_t length = std::min<std::size_t>(255, m_bytes.size() - at);
            out += static_cast<char>(length);
            out.append(m_bytes, at, length);
        }
        out += '\0';
        return out;
    }

private:
    std::string m_bytes;
    std::uint32_t m_accumulator = 0;
    int m_bitCount = 0;
};

// The LZW image data: the minimum code size, then the sub-blocks. The table grows to
// 4096 codes and is cleared then, as GIF decoders expect.
std::string CompressPixels(const std::vector<std::uint8_t>& pixels, int minCodeSize)
{
    const int clearCode = 1 << minCodeSize;
    constexpr int MaxCode = 4095;
    // children[code * 256 + pixel]: the code of the string "code's string + pixel", 0 if none.
    std::vector<std::uint16_t> children(4096 * 256, 0);
    CodeWriter writer;
    int codeSize = minCodeSize + 1;
    int lastCode = clearCode + 1;  // the end-of-information code; new codes follow it
    writer.put(clearCode, codeSize);
    int current = -1;
    for (const std::uint8_t pixel : pixels) {
        if (current < 0) {
            current = pixel;
            continue;
        }
        std::uint16_t& child = children[static_cast<std::size_t>(current) * 256 + pixel];
        if (child != 0) {
            current = child;
            continue;
        }
        writer.put(current, codeSize);
        child = static_cast<std::uint16_t>(++lastCode);
        if (lastCode >= (1 << codeSize))
            ++codeSize;
        if (lastCode == MaxCode) {
            writer.put(clearCode, codeSize);
            std::fill(children.begin(), children.end(), 0);
            codeSize = minCodeSize + 1;
            lastCode = clearCode + 1;
        }
        current = pixel;
    }
    if (current >= 0)
        writer.put(current, codeSize);
    writer.put(clearCode + 1, codeSize);
    std::string out(1, static_cast<char>(minCodeSize));
    return out + writer.blocks();
}

} // namespace

std::string WriteGif(const IndexedPicture& picture)
{
    int tableBits = 1;  // the colour table holds 2^tableBits entries, at least 2
    while ((1u << tableBits) < picture.palette.size())
        ++tableBits;

    std::string out = "GIF89a";
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out += static_cast<char>(0x80 | ((tableBits - 1) << 4) | (tableBits - 1));
    out += '\0';  // background colour index
    out += '\0';  // pixel aspect ratio: not given
    for (std::size_t i = 0; i < (1u << tableBits); ++i) {
        const auto rgb = i < picture.palette.size() ? picture.palette[i] : std::array<std::uint8_t, 3>{};
        out.append(reinterpret_cast<const char*>(rgb.data()), 3);
    }
    if (picture.transparent) {
        out += "\x21\xF9\x04\x01";  // graphic control extension: a transparent colour
        PutWord(out, 0);            // no delay
        out += static_cast<char>(*picture.transparent);
        out += '\0';
    }
    out += '\x2C';  // image descriptor: the whole screen, no local table, not interlaced
    PutWord(out, 0);
    PutWord(out, 0);
    PutWord(out, picture.width);
    PutWord(out, picture.height);
    out += '\0';
    out += CompressPixels(picture.pixels, std::max(2, tableBits));
    out += '\x3B';
    return out;
}
