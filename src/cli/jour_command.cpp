// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli jour [DATE] [--aujourdhui AAAA-MM-JJ] [--region R] [--lieu L]: one day as
// the day sheet shows it, today without a date.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "day/sheet_navigation.h"
#include "engine/almanac_text.h"
#include "engine/day_info.h"
#include "engine/spoken_day.h"
#include "engine/year.h"

namespace {

// The three options jour accepts: the day taken as today, the region and the place; the place
// feeds the almanac lines at the end.
constexpr OptionSpec JourOptions[] = {TodayOption, RegionOption, PlaceOption};

int runJour(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    if (arguments.positionals.size() > 1)
        return UsageError(err, "jour attend au plus une date (AAAA-MM-JJ ou JJ/MM/AAAA).");
    // The current date is read first because a missing DATE, or the word for today, resolves
    // against it; a bad --aujourdhui value stops here with its own message.
    const std::optional<LocalDateTime> now = ReadNow(arguments, input.clock, error);
    if (!now)
        return UsageError(err, error);
    // With no positional, TodayWord is parsed as if given, so both paths go through the same date
    // checks.
    const std::optional<DayNumber> n = ParseDateOrToday(
        arguments.positionals.empty() ? TodayWord : arguments.positionals.front(), DateOf(*now), error);
    if (!n)
        return UsageError(err, error);
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);

    DayInfo info;
    FillDayInfo(*n, *calendar, info);
    out << LongDate(*n) << "\n" << info.Label << "\n";
    if (info.Flags != 0)
        out << "Marques : " << DayFlagWords(info.Flags) << "\n";
    // A non-zero PhaseCode means a main phase falls on this very day; otherwise the next day
    // MoonPhaseTarget returns is filled in turn, only to name its phase and time.
    if (info.PhaseCode != 0) {
        out << "Lune : " << PhaseName(info.PhaseCode) << " à " << info.PhaseTime
            << " (TU+1)\n";
    } else if (const std::optional<DayNumber> next = MoonPhaseTarget(*n, 1)) {
        DayInfo nextInfo;
        FillDayInfo(*next, *calendar, nextInfo);
        out << "Lune : prochaine phase, " << PhaseName(nextInfo.PhaseCode) << " le "
            << LongDate(*next) << " à " << nextInfo.PhaseTime << " (TU+1)\n";
    } else {
        out << "Lune : aucune phase principale d'ici au 31 Décembre 5000\n";
    }
    out << "Semaine : " << info.WeekNumber;
    // Week 0 is how FillDayInfo marks days before the year's first week, so the number alone would
    // mislead.
    if (info.WeekNumber == 0)
        out << " (dernière semaine de l'année précédente)";
    out << "\n"
        << "Jour de l'année : " << info.DayOfYear << "\n"
        << "Jours restants : " << info.DaysLeft << "\n";
    for (const std::string& line : AlmanacLines(*n, calendar->place))
        out << line << "\n";
    return ExitSuccess;
}

} // namespace

const CliCommand JourCommand{
    "jour",
    "[DATE] [--aujourdhui AAAA-MM-JJ] [--region R] [--lieu L]",
    "Décrit le jour DATE (aujourd'hui par défaut) comme sa feuille : jour de\n"
    "la semaine, fêtes et saint, repos, fête, pont, phase de la lune,\n"
    "semaine, jour de l'année et jours restants, lever et coucher du soleil,\n"
    "date républicaine (1792 à 1805), date julienne et jour julien.",
    runJour,
    JourOptions,
};
