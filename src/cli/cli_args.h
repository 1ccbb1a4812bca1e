// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/calendar_context.h"
#include "engine/clock.h"
#include "engine/day_numbers.h"

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The helpers every calendrier-cli command shares: reading its arguments and options,
// numbers, years and dates, and the one way of refusing bad input.

inline constexpr int ExitSuccess = 0;
inline constexpr int ExitUsage = 2;

// Writes "calendrier-cli : <message>" and a pointer to the help on err; returns ExitUsage.
int UsageError(std::ostream& err, std::string_view message);

// A user's text made safe to repeat in a message, between French quotes: bytes that are
// not UTF-8 and control characters become "?", and a long text is cut with "…".
std::string Quoted(std::string_view userText);

// A path, for a message that names the file tried: between French quotes like Quoted,
// but never cut, since a cut path names no file.
std::string QuotedPath(const std::filesystem::path& path);

// An option of a command, named with its dashes ("--tsv"); takesValue when the next
// argument is its value ("--aujourdhui 2001-04-15").
struct OptionSpec {
    std::string_view name;
    bool takesValue = false;
};

struct ParsedArguments {
    std::vector<std::string_view> positionals;
    struct Option {
        std::string_view name;
        std::string_view value;  // empty for an option without value
    };
    std::vector<Option> options;

    bool has(std::string_view name) const;
    std::optional<std::string_view> value(std::string_view name) const;
};

// Splits args into positional arguments and the options of the list. An argument that
// starts with "-" and is not in the list, an option without its value, or one given twice
// is refused: no result and a French message in error. "-" alone, and "-" followed by a
// digit, a blank, "." or "," (a negative number or difference: "-12", "- 3s 2j") are
// positional; after "--" every argument is.
std::optional<ParsedArguments> ParseArguments(std::span<const std::string_view> args,
                                              std::span<const OptionSpec> options,
                                              std::string& error);

// A decimal integer in min..max: an optional "-" then digits only, no blanks. Texts that
// overflow are refused like those out of range. what names the value in the message:
// "le mois « 13 » n'est pas entre 1 et 12.".
std::optional<long long> ParseInteger(std::string_view text, long long min, long long max,
                                      std::string_view what, std::string& error);

// A year in min..max.
std::optional<int> ParseYear(std::string_view text, int min, int max, std::string& error);

// A year AAAA (month 0) or a month AAAA-MM (month 1..12) of 1583..5000.
std::optional<YearMonth> ParseYearOrMonth(std::string_view text, std::string& error);
// Where the dash between the year and the month of AAAA-MM is; npos when there is none.
// A dash in front is a year's sign ("-1"), not the one before a month.
std::size_t YearMonthDash(std::string_view text);

// A date written AAAA-MM-JJ or JJ/MM/AAAA (day and month of one or two digits, the year of
// four), which must exist and lie in 1 January 1583 .. 31 December 5000.
std::optional<DayNumber> ParseDate(std::string_view text, std::string& error);

// The word that stands for today's date where a command takes a date.
inline constexpr std::string_view TodayWord = "aujourdhui";

// A date as ParseDate reads it, or TodayWord for today's date, refused when today lies
// outside 1583..5000.
std::optional<DayNumber> ParseDateOrToday(std::string_view text, const CivilDate& today,
                                          std::string& error);

// The two dates (or TodayWord) that are all the positional arguments; today is the
// clock's date, or that of --aujourdhui when given. False, with the message in error, when
// there are not exactly two (countMessage) or an argument is refused.
bool ParseTwoDates(const ParsedArguments& args, std::string_view countMessage, const Clock& clock,
                   DayNumber& first, DayNumber& second, std::string& error);

// The option every command shares: "--aujourdhui AAAA-MM-JJ" sets the date that the
// calendar takes for today (the system date without it).
inline constexpr OptionSpec TodayOption{"--aujourdhui", true};

// The present instant for the command: noon of the --aujourdhui date when the arguments
// carry it, else the clock's. Nothing, with the message in error, when its date is refused.
std::optional<LocalDateTime> ReadNow(const ParsedArguments& args, const Clock& clock,
                                     std::string& error);

// "--region R": the region whose holidays the calendar shows (the mainland without it).
inline constexpr OptionSpec RegionOption{"--region", true};
inline constexpr std::string_view RegionOptionHelp =
    "--region R montre les jours fériés de la région R : metropole (par\n"
    "défaut), alsace-moselle, guadeloupe, martinique, guyane, reunion ou\n"
    "mayotte.";

// The region that --region names, or the mainland without the option. Nothing, with the
// message and the list of the keys in error, when the key names no region.
std::optional<Region> ReadRegion(const ParsedArguments& args, std::string& error);

// "--lieu L": the place whose sunrise and sunset the days give.
inline constexpr OptionSpec PlaceOption{"--lieu", true};
inline constexpr std::string_view PlaceOptionHelp =
    "--lieu L donne le lever et le coucher du soleil au lieu L : paris (par\n"
    "défaut ; avec --region, la préfecture de la région d'outre-mer), une\n"
    "préfecture (lyon, ajaccio, cayenne, saint-denis...), brest, nice,\n"
    "perpignan, ou latitude,longitude en degrés (48.86,2.35), à l'heure du\n"
    "lieu prédéfini le plus proche.";

// The place that --lieu names, or the region's default place (engine/place.h) without it.
// Nothing, with the message and the list of the keys in error, when it names none.
std::optional<Place> ReadPlace(const ParsedArguments& args, Region region, std::string& error);

// The calendar a command shows: today from ReadNow, then the region from ReadRegion and
// the place from ReadPlace.
// Nothing, with the message in error, when either is refused.
std::optional<CalendarContext> ReadCalendar(const ParsedArguments& args, const Clock& clock,
                                            std::string& error);
