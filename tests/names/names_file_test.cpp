// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "names/names_file.h"
#include "scratch_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

struct Reading {
    std::vector<NameRecord> records;
    ReadOutcome last = ReadOutcome::End;
    int line = 0;
};

Reading ReadAll(std::string_view bytes)
{
    Reading reading;
    NamesFileReader reader(bytes);
    NameRecord record;
    for (;;) {
        reading.last = reader.next(record);
        if (reading.last != ReadOutcome::Record)
            break;
        reading.records.push_back(record);
    }
    reading.line = reader.line();
    return reading;
}

}  // namespace

TEST(NamesFileReader, ReadsRecordsAndStopsAtTheFirstBadLine)
{
    using R = ReadOutcome;
    const struct {
        const char* rule;
        std::string bytes;
        std::vector<NameRecord> records;  // read before the outcome
        ReadOutcome outcome;
        int line;
    } cases[] = {
        {"plain records, LF", "Amandine,F,9,7\nJean,M,24,6\n",
         {{"Amandine", "F", 9, 7}, {"Jean", "M", 24, 6}}, R::End, 2},
        {"CR LF and CR line ends", "A,F,1,2\r\nB,M,3,4\rC,I,5,6",
         {{"A", "F", 1, 2}, {"B", "M", 3, 4}, {"C", "I", 5, 6}}, R::End, 3},
        {"leading blanks skipped, trailing ones too", "  Amandine ,  F , 9 ,\t7  \n",
         {{"Amandine", "F", 9, 7}}, R::End, 1},
        {"quoted fields hold commas", "\"Marie, dite Mimi\" ,\"F\",15,8\n",
         {{"Marie, dite Mimi", "F", 15, 8}}, R::End, 1},
        {"quoted blanks are kept", "\" Jo \",,1,1\n", {{" Jo ", "", 1, 1}}, R::End, 1},
        {"an empty sex code", "Olivier,,12,7\n", {{"Olivier", "", 12, 7}}, R::End, 1},
        {"blank lines skipped", "\n  \nA,F,1,2\n\n", {{"A", "F", 1, 2}}, R::End, 4},
        {"a sign before a number", "A,F,+1,2\n", {{"A", "F", 1, 2}}, R::End, 1},
        {"Windows-1252 bytes become UTF-8", "H\xE9l\xE8ne,F,18,8\n\x8C" "dile,F,1,1\n",
         {{"Hélène", "F", 18, 8}, {"Œdile", "F", 1, 1}}, R::End, 2},
        {"every byte 0x80..0xFF in a name", std::string("\x80\x9F\xA0\xFF,F,1,1\n"),
         {{"€Ÿ\u00A0ÿ", "F", 1, 1}}, R::End, 1},
        {"an empty file", "", {}, R::End, 0},
        {"a truncated last line", "A,F,1,2\nB,M,3", {{"A", "F", 1, 2}}, R::Failure, 2},
        {"a non-number in the day field", "A,F,1,2\nB,M,neuf,7\nC,F,1,1\n",
         {{"A", "F", 1, 2}}, R::Failure, 2},
        {"a number with a tail", "B,M,9x,7\n", {}, R::Failure, 1},
        {"a decimal number", "B,M,9.5,7\n", {}, R::Failure, 1},
        {"an empty day", "B,M,,7\n", {}, R::Failure, 1},
        {"a day beyond int", "B,M,99999999999,7\n", {}, R::Failure, 1},
        {"a fifth field", "B,M,9,7,x\n", {}, R::Failure, 1},
        {"an unclosed quote", "\"B,M,9,7\n", {}, R::Failure, 1},
        {"text after a closing quote", "\"B\"x,M,9,7\n", {}, R::Failure, 1},
        {"29 February and 31 December are feast days", "A,F,29,2\nB,M,31,12\n",
         {{"A", "F", 29, 2}, {"B", "M", 31, 12}}, R::End, 2},
        {"a negative day and month", "A,F,1,2\nPaul,M,-5,-7\n", {{"A", "F", 1, 2}},
         R::Failure, 2},
        {"a negative day", "Paul,M,-5,7\n", {}, R::Failure, 1},
        {"a negative month", "Paul,M,5,-7\n", {}, R::Failure, 1},
        {"day 0", "Paul,M,0,7\n", {}, R::Failure, 1},
        {"month 0", "Paul,M,5,0\n", {}, R::Failure, 1},
        {"month 13", "Paul,M,5,13\n", {}, R::Failure, 1},
        {"day 32", "Paul,M,32,1\n", {}, R::Failure, 1},
        {"30 February", "Paul,M,30,2\n", {}, R::Failure, 1},
        {"31 April", "Paul,M,31,4\n", {}, R::Failure, 1},
        {"a tab inside a name", "A,F,1,2\nJean\tPaul,M,1,1\n", {{"A", "F", 1, 2}},
         R::Failure, 2},
        {"a tab inside a quoted name", "\"Jean\tPaul\",M,1,1\n", {}, R::Failure, 1},
        {"a NUL inside a name", std::string("A\0B,F,1,2\n", 10), {}, R::Failure, 1},
        {"a NUL ending a name", std::string("AB\0,F,1,2\n", 10), {}, R::Failure, 1},
        {"an escape character inside a name", "A\x1B[2JB,F,1,2\n", {}, R::Failure, 1},
        {"a DEL inside a name", "A\x7F" "B,F,1,2\n", {}, R::Failure, 1},
        {"a tab inside a quoted sex code", "A,\"M\tF\",1,2\n", {}, R::Failure, 1},
        {"tabs around fields are blanks", "\tA\t,\tF\t,1,2\n", {{"A", "F", 1, 2}}, R::End, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const Reading reading = ReadAll(c.bytes);
        EXPECT_EQ(reading.records, c.records);
        EXPECT_EQ(reading.last, c.outcome);
        EXPECT_EQ(reading.line, c.line);
    }
}

TEST(NamesFileReader, FailureIsFinal)
{
    NamesFileReader reader("B,M,neuf,7\nA,F,1,2\n");
    NameRecord record;
    EXPECT_EQ(reader.next(record), ReadOutcome::Failure);
    EXPECT_EQ(reader.next(record), ReadOutcome::Failure);
}

TEST(NamesFileReader, ReadsALineOfAHundredThousandCharacters)
{
    const std::string longName(100000, 'a');
    const Reading wellFormed = ReadAll(longName + ",F,1,2\n");
    ASSERT_EQ(wellFormed.records.size(), 1u);
    EXPECT_EQ(wellFormed.records[0].name, longName);
    EXPECT_EQ(ReadAll(std::string(100000, ',') + "\n").last, ReadOutcome::Failure);
    EXPECT_EQ(ReadAll(std::string(100000, '"')).last, ReadOutcome::Failure);
}

TEST(ReadWholeFile, GivesTheBytesOrNothing)
{
    const ScratchFolder scratch("names_file_test");
    const std::filesystem::path& folder = scratch.path();
    const auto file = folder / "prenoms.txt";
    {
        std::ofstream out(file, std::ios::binary);
        out << "A,F,1,2\r\n\xE9";
    }
    EXPECT_EQ(ReadWholeFile(file), std::optional<std::string>("A,F,1,2\r\n\xE9"));
    EXPECT_EQ(ReadWholeFile(folder / "absent.txt"), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder), std::nullopt);  // a folder is no file
}
