// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's GIF reader, which shows the icons, accepts pictures as the icon store leaves them:
// the trailer byte replaced (by the next record's first byte, or 0) and followed by the
// tool tip and its length.

#include "engine/data_files.h"
#include "engine/file_bytes.h"
#include "icons/icon_cache.h"
#include "icons/icon_store.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QImage>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

QImage ImageOf(const std::string& bytes)
{
    return QImage::fromData(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

bool SamePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

TEST(GifReader, AcceptsATrailerReplacedAndBytesAfterIt)
{
    const auto path = FindDataFile("icones/paques.gif");
    ASSERT_TRUE(path.has_value());
    const std::string gif = ReadFileBytes(*path, LargestIconPicture).value_or("");
    ASSERT_EQ(gif.back(), '\x3B');
    const QImage whole = ImageOf(gif);
    ASSERT_EQ(whole.size(), QSize(32, 32));

    const std::string body = gif.substr(0, gif.size() - 1);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"trailer 0, tip after", body + "\0P\xE2ques\x06"s},
        {"trailer replaced by a next N", body + "\x63"s + "Joyeuses P\xE2ques\x0F"s},
        {"no trailer at all", body},
        {"a long tail", body + "\x01" + std::string(255, 'x') + "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = ImageOf(c.bytes);
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(SamePixels(image, whole));
    }
}

TEST(GifReader, ReadsEveryIconUnpackedFromTheShippedStore)
{
    const auto store = FindDataFile("tirvicon.dat");
    ASSERT_TRUE(store.has_value());
    const ScratchFolder scratch("gifreader");
    const fs::path& temp = scratch.path();
    ASSERT_EQ(ExtractIconStore(ExtractUnpack, *store, temp), ExtractResult::Done);

    int pictures = 0;
    for (const auto& entry : fs::directory_iterator(temp)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".gif")
            continue;
        SCOPED_TRACE(name);
        const std::string key = name.substr(5, name.size() - 9);  // "tirv_" key ".gif"
        const auto source = FindDataFile("icones/" + key + ".gif");
        ASSERT_TRUE(source.has_value());
        const QImage unpacked = ImageOf(ReadFileBytes(entry.path(), 1 << 16).value_or(""));
        EXPECT_TRUE(SamePixels(unpacked, ImageOf(ReadFileBytes(*source, 1 << 16).value_or(""))));
        ++pictures;
    }
    EXPECT_GE(pictures, 60);
}
