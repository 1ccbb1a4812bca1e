// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <string>
#include <string_view>

// The difference between the reference date and the shown day, as the day sheet writes
// it in its difference box and reads it back when the user types one. A difference is
// always d - ref: positive when d is the later day.

// The three forms of the box.
enum DeltaModes : int { DeltaDays = 0, DeltaYmd = 1, DeltaWeeks = 2 };

// "3s 2j" for 23 days after ref, "- 3s 2j" for 23 days before, "0s 0j" for the same day.
std::string Format_Weeks3(DayNumber ref, DayNumber d);

// " 1a 2m 5j" from 15 April 2001 to 20 June 2002, "- 0a 2m 5j" back to 10 February 2001:
// whole years, then whole months, then days, each number after one blank. When the days
// do not reach the earlier day's date, a month is borrowed: the longer of the earlier
// date's month and the month before the later date.
std::string Format_Ymd3(DayNumber ref, DayNumber d);

// The whole years, months and days of Format_Ymd3 between ref and d, whichever comes first.
struct YmdSpan {
    int years = 0;
    int months = 0;  // 0..11
    int days = 0;    // 0..30
};
YmdSpan YmdSpanOf(DayNumber ref, DayNumber d);

// The box's text for mode DeltaDays, DeltaYmd or DeltaWeeks: the signed number of days
// in plain decimal ("" when d equals ref), Format_Ymd3 or Format_Weeks3. Any other mode
// gives the empty text.
std::string FormatDelta(int mode, DayNumber ref, DayNumber d);

// The caption naming the box's form: "Écart en jours", "Écart en a, m et j" or
// "Écart en sem, j"; empty when d equals ref.
std::string DeltaCaption(int mode, DayNumber ref, DayNumber d);

// The difference in words, in the units of the box's form, for a screen reader: "1 jour
// après la date de référence", "1 an, 2 mois et 5 jours avant la date de référence",
// "3 semaines et 2 jours après la date de référence"; "la date de référence" when d
// equals ref. Units that count 0 are left out. Any other mode counts in days.
std::string SpokenDelta(int mode, DayNumber ref, DayNumber d);

// Reads a difference typed in the form of mode DeltaYmd ("1a 2m 5j") or DeltaWeeks
// ("5s 3j"): units in any order, each at most once, a blank only after a unit letter, a
// minus or a blank, one minus anywhere for the whole difference, digits without a unit
// ignored. True when the text is well formed and ref plus the difference lies in
// 1 January 1583 .. 31 December 5000; target is then that day. Any other mode, a number
// of any size that leaves that range, or a malformed text gives false (target is then
// -1). ref must lie in the working range. A month move that lands on a day the month
// lacks runs over into the next month (31 March plus one month is 1 May).
bool Parse_Delta3(int mode, std::string_view text, DayNumber ref, DayNumber& target);

// A difference read from a text: what the day sheet's box and `calendrier-cli decale`
// make of it.
struct DeltaEntry {
    enum Status {
        Invalid,      // not a difference in the mode's form
        InRange,      // target is ref plus the difference
        BeyondLast,   // mode DeltaDays: the number leaves the range; target is 31 December 5000
        BeforeFirst,  // mode DeltaDays: target is 1 January 1583
    };
    Status status = Invalid;
    DayNumber target = 0;
};

// Mode DeltaDays: the text is a decimal number with an optional sign and an optional
// decimal part after "." or ",", blanks allowed around it; its value is rounded to the
// nearest whole day, halves to the even neighbour. The empty text and "-" count as 0.
// Numbers of any length are read; one that leaves the working range gives the range's
// limit on its side.
DeltaEntry ParseDayCount(std::string_view text, DayNumber ref);

// The text read in the form of mode DeltaDays (ParseDayCount), DeltaYmd or DeltaWeeks
// (Parse_Delta3, where a day out of range makes the text Invalid). Any other mode gives
// Invalid.
DeltaEntry ReadDelta(int mode, std::string_view text, DayNumber ref);

// True for the beginning of a number that ParseDayCount does not read yet but that digits
// typed after it can complete: "+", ".", "-,", blanks before any of these.
bool IsPartialDayCount(std::string_view text);
