// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_date.h"

#include <gtest/gtest.h>

namespace {

// Accepted forms include day/month/year with or without leading zeros, year-month-day, French
// month names in any case or cut short with a dot, a leading weekday, 1er for the first, and extra
// spaces around the words.
TEST(CommandLineDate, ReadsNumericAndFrenchForms)
{
    const struct {
        const char* text;
        CivilDate date;
    } cases[] = {
        {"14/07/1789", {14, 7, 1789}},
        {"1/2/2001", {1, 2, 2001}},
        {"29/02/2000", {29, 2, 2000}},
        {"1789-07-14", {14, 7, 1789}},
        {"14 juillet 1789", {14, 7, 1789}},
        {"14 JUILLET 1789", {14, 7, 1789}},
        {"mardi 14 juillet 1789", {14, 7, 1789}},
        {"14 juil. 1789", {14, 7, 1789}},
        {"1er janvier 2000", {1, 1, 2000}},
        {"  3   mars 2020 ", {3, 3, 2020}},
        {"15 août 1500", {15, 8, 1500}},  // a date the views show as out of range
        {"31 décembre 5000", {31, 12, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto date = ParseCommandLineDate(QString::fromUtf8(c.text));
        // Years outside the views' range, such as 1500, still parse; only the date itself is
        // checked.
        ASSERT_TRUE(date.has_value());
        EXPECT_EQ(*date, c.date);
    }
}

// 29/02/2000 parses above, while 29/02/1900 and 29/02/2001 are refused here, so the leap years
// follow the Gregorian century rule; trailing text, a missing year and oversized numbers are
// refused as well.
TEST(CommandLineDate, RefusesWhatIsNoDate)
{
    for (const char* text : {"", "   ", "n'importe quoi", "31/02/2001", "29/02/2001", "2001-13-01",
                             "14 juillot 1789", "12345", "14/07", "32 janvier 2000", "0/1/2000",
                             "1/1/0", "14/07/1789 extra", "00/00/0000", "29/02/1900",
                             "1/1/99999", "99999-01-01", "123456789012345678901234567890",
                             "\xff\xfe\xc3"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ParseCommandLineDate(QString::fromUtf8(text)).has_value());
    }
}

}  // namespace
