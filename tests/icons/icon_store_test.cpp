// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons/icon_store.h"

#include <gtest/gtest.h>

#include <string>

using namespace std::string_literals;

namespace {

std::string Word(unsigned w)
{
    return {static_cast<char>(w & 0xFF), static_cast<char>(w >> 8)};
}

// A record's bytes as they stand before the next record overwrites the last picture byte.
std::string Record(unsigned n, const std::string& key, const std::string& tip, const std::string& picture)
{
    return Word(n) + Word(static_cast<unsigned>(key.size())) + key
         + Word(static_cast<unsigned>(tip.size())) + tip + Word(0) + picture;
}

const std::string EndRecord(6, '\0');

// 100 picture bytes ending with the GIF trailer 0x3B.
std::string Picture100()
{
    std::string picture = "GIF89a";
    picture.resize(99, 'x');
    return picture + "\x3B";
}

// The store of the worked example: one icon of 100 bytes, key paques, tip "Pâques".
std::string PaquesStore()
{
    std::string store = Record(99, "paques", "P\xE2ques", Picture100());
    store.pop_back();  // the end record starts on the picture's last byte
    return store + EndRecord;
}

} // namespace

TEST(IconStore, TheWorkedExampleIs125Bytes)
{
    const std::string store = PaquesStore();
    ASSERT_EQ(store.size(), 125u);
    EXPECT_EQ(store.substr(0, 4), "\x63\x00\x06\x00"s);  // N = 99, L1 = 6
    EXPECT_EQ(store.substr(119), EndRecord);

    EXPECT_EQ(WriteIconStore({{"paques", "P\xE2ques", Picture100()}}), store);

    const StoreReading reading = ReadIconStore(store);
    EXPECT_EQ(reading.end, StoreEnd::EndRecord);
    EXPECT_EQ(reading.endOffset, 119u);
    ASSERT_EQ(reading.records.size(), 1u);
    const IconRecord& r = reading.records[0];
    EXPECT_EQ(r.key, "paques");
    EXPECT_EQ(r.tip, "P\xE2ques");
    ASSERT_EQ(r.picture.size(), 100u);
    EXPECT_EQ(r.picture.substr(0, 99), Picture100().substr(0, 99));
    EXPECT_EQ(r.picture.back(), '\0');  // the trailer lost to the end record
}

TEST(IconStore, EachPictureLendsItsLastByteToTheNextRecord)
{
    const std::string store = WriteIconStore({{"noel", "No\xEBl", "ABCDE"}, {"paques", "", "xyz"}});
    const StoreReading reading = ReadIconStore(store);
    ASSERT_EQ(reading.records.size(), 2u);
    EXPECT_EQ(reading.records[0].picture, "ABCD\x02"s);  // low byte of the next N (3 - 1)
    EXPECT_EQ(reading.records[1].key, "paques");
    EXPECT_EQ(reading.records[1].picture, "xy\0"s);
    EXPECT_EQ(reading.end, StoreEnd::EndRecord);
}

TEST(IconStore, PicturesThatCannotBeStoredAreLeftOut)
{
    // One byte would give N = 0, which ends the store and hides the records after it.
    const std::string store = WriteIconStore({{"a", "", "1"}, {"b", "", ""},
                                              {"c", "", std::string(32769, 'c')}, {"d", "", "dd"}});
    const StoreReading reading = ReadIconStore(store);
    ASSERT_EQ(reading.records.size(), 1u);
    EXPECT_EQ(reading.records[0].key, "d");
    EXPECT_EQ(WriteIconStore({}), EndRecord);
}

TEST(IconStore, StoresWithoutRecords)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty file", ""},
        {"N = 0", EndRecord},
        {"N = 0 alone", Word(0)},
        {"N negative", Word(0x8000) + Record(5, "a", "", "123456")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StoreReading reading = ReadIconStore(c.bytes);
        EXPECT_TRUE(reading.records.empty());
        EXPECT_EQ(reading.end, StoreEnd::EndRecord);
    }
}

TEST(IconStore, LengthsPastTheEndStopTheReading)
{
    const std::string good = Record(2, "ok", "", "abc");  // next record on 'c'
    const std::string prefix = good.substr(0, good.size() - 1);
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"one byte", "\x05"},
        {"huge L1", prefix + Word(5) + Word(0xFFFF) + "abc"},
        {"key cut", prefix + Word(5) + Word(6) + "paq"},
        {"huge L2", prefix + Word(5) + Word(1) + "a" + Word(0xFFFF) + "xy"},
        {"unused word cut", prefix + Word(5) + Word(1) + "a" + Word(0) + "\x00"s},
        {"picture cut", prefix + Record(5, "a", "", "1234")},
        {"N = 32767 at the end", prefix + Word(32767) + Word(1) + "a" + Word(0) + Word(0)},
        {"no end record", good},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StoreReading reading = ReadIconStore(c.bytes);
        EXPECT_EQ(reading.end, StoreEnd::Truncated);
        for (const IconRecord& r : reading.records)
            EXPECT_EQ(r.key, "ok");  // what was read before the fault stays
    }
}

TEST(IconStore, RecordsWithKeysThatAreNoPlainNameAreSkipped)
{
    for (const std::string& key : {"../x"s, "a/b"s, ""s, "a\0b"s, ".."s, std::string(65, 'k')}) {
        SCOPED_TRACE(key);
        const std::string store = WriteIconStore({{key, "tip", "GIF"}, {"noel", "No\xEBl", "GIF"}});
        const StoreReading reading = ReadIconStore(store);  // views into store
        ASSERT_EQ(reading.records.size(), 1u);
        EXPECT_EQ(reading.records[0].key, "noel");  // the reading goes on after a skip
        EXPECT_EQ(reading.skipped, std::vector<std::string>{key});
        EXPECT_EQ(reading.end, StoreEnd::EndRecord);
    }
}
