// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli soleil [AAAA-MM | AAAA] [--lieu L] [--region R] [--aujourdhui AAAA-MM-JJ]:
// a month's or a year's sunrises, sunsets and day lengths at a place, this month without
// an argument.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "engine/almanac_text.h"
#include "engine/julian_calendar.h"

namespace {

// The options soleil accepts: the place, the region and today's date.
constexpr OptionSpec SoleilOptions[] = {PlaceOption, RegionOption, TodayOption};

// "  Mardi 1 Décembre        5 h 58    18 h 10    12 h 12"
std::string dayLine(DayNumber n, const SunDay& sun)
{
    // The date column is 22 wide and each time column 10, matching the heading's "Jour", "Lever"
    // and "Coucher", so the day length starts at column 44.
    std::string line = "  " + PadRight(LongDate(n, false), 22);
    // A polar day or night fills the rest of the line with one phrase; rise, set and day length
    // are then not looked at.
    if (sun.alwaysUp)
        return line + "toujours levé, jour polaire";
    if (sun.alwaysDown)
        return line + "toujours couché, nuit polaire";
    // Outside the two polar flags, a missing rise, set or day length still shows as "-" in its own
    // column.
    line += PadRight(sun.rise ? ClockText(*sun.rise) : "-", 10);
    line += PadRight(sun.set ? ClockText(*sun.set) : "-", 10);
    return line + (sun.daylight ? DurationText(*sun.daylight) : "-");
}

void writeMonth(int year, int month, const Place& place, std::ostream& out)
{
    const DayNumber first = DayNumberOf(1, month, year);
    // Empty until the first day, so the first day always differs from it and writes the heading
    // with that day's clock kind.
    std::optional<bool> legalTime;
    for (DayNumber n = first; n < first + MonthLength(year, month); ++n) {
        const SunDay sun = SunOf(n, place);
        // After the heading, a later change of legal time writes a note just before the first day
        // it applies to.
        if (legalTime != sun.legalTime) {
            if (legalTime)
                out << "  (à partir d'ici : " << ClockKindText(place, sun.legalTime) << ")\n";
            else
                out << "Soleil à " << PlaceName(place) << ", " << LowerMonthName(month) << " " << year
                    << " (" << ClockKindText(place, sun.legalTime) << ")\n"
                    << "  " << PadRight("Jour", 22) << PadRight("Lever", 10) << PadRight("Coucher", 10)
                    << "Durée du jour\n";
            // Remembered so that a note appears only on a day where the kind changes.
            legalTime = sun.legalTime;
        }
        out << dayLine(n, sun) << "\n";
    }
}

int runSoleil(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    // More than one positional word is refused before the options are read.
    if (arguments.positionals.size() > 1)
        return UsageError(err, "soleil attend au plus un mois (AAAA-MM) ou une année (AAAA).");
    // The context gives the place and today's date, which stands in for a missing argument.
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);
    // Without an argument this is today's month; ParseYearOrMonth gives month 0 for a whole year.
    const std::optional<YearMonth> asked = arguments.positionals.empty()
        ? YearMonth{calendar->today.year, calendar->today.month}
        : ParseYearOrMonth(arguments.positionals.front(), error);
    // The system date may lie outside 1583..5000 too.
    if (!asked || !IsWorkingYear(asked->year)) {
        // When asked is present, only its year failed the working-range test; otherwise the
        // parser's own message is shown.
        return UsageError(err, asked ? "la date du jour n'est pas comprise entre 1583 et 5000 : "
                                       "indiquez le mois."
                                     : error);
    }
    if (asked->month != 0) {
        writeMonth(asked->year, asked->month, calendar->place, out);
        return ExitSuccess;
    }
    // A whole year is twelve month tables separated by a blank line, each with its own heading and
    // clock kind.
    for (int month = 1; month <= 12; ++month) {
        if (month > 1)
            out << "\n";
        writeMonth(asked->year, month, calendar->place, out);
    }
    return ExitSuccess;
}

} // namespace

// The command's name, usage line, help text, handler and options.
const CliCommand SoleilCommand{
    "soleil",
    "[AAAA-MM | AAAA] [--lieu L] [--region R] [--aujourdhui AAAA-MM-JJ]",
    "Donne pour chaque jour du mois AAAA-MM ou de l'année AAAA (ce mois-ci\n"
    "par défaut) le lever et le coucher du soleil et la durée du jour au\n"
    "lieu L, à l'heure légale du lieu (temps moyen local avant elle).",
    runSoleil,
    SoleilOptions,
};
