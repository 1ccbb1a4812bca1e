// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli mois [AAAA-MM | AAAA] [--semaines] [--couleur QUAND] [--aujourdhui
// AAAA-MM-JJ] [--region R]: a month as a grid of weeks with its particular days, or a
// year's twelve months three across.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/month_grid_text.h"
#include "cli/month_sheet.h"
#include "cli/terminal_style.h"

#include <iostream>
#include <vector>

namespace {

constexpr OptionSpec MoisOptions[] = {{"--semaines", false}, ColourOption, TodayOption, RegionOption};

int runMois(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    if (arguments.positionals.size() > 1)
        return UsageError(err, "mois attend au plus un mois (AAAA-MM) ou une année (AAAA).");
    const std::optional<ColourChoice> colour = ColourChoiceOf(arguments, error);
    if (!colour)
        return UsageError(err, error);
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);
    std::optional<YearMonth> asked;
    if (arguments.positionals.empty()) {
        asked = YearMonth{calendar->today.year, calendar->today.month};
    } else {
        asked = ParseYearOrMonth(arguments.positionals.front(), error);
    }
    // The system date may lie outside 1583..5000 too.
    if (!asked || !IsWorkingYear(asked->year)) {
        return UsageError(err, asked ? "la date du jour n'est pas comprise entre 1583 et 5000 : "
                                       "indiquez le mois."
                                     : error);
    }

    // The automatic choice follows the process's own output, never a stream handed to the
    // command.
    const bool styled = &out == &std::cout ? StandardOutputWantsStyles(*colour) : *colour == ColourChoice::Always;
    const GridOptions options{arguments.has("--semaines"), styled};
    if (asked->month != 0) {
        out << MonthGridText(MonthSheetOf(asked->year, asked->month, *calendar), options);
        return ExitSuccess;
    }
    std::vector<MonthSheet> months;
    for (int month = 1; month <= 12; ++month)
        months.push_back(MonthSheetOf(asked->year, month, *calendar));
    out << YearGridText(asked->year, months, options);
    return ExitSuccess;
}

} // namespace

const CliCommand MoisCommand{
    "mois",
    "[AAAA-MM | AAAA] [--semaines] [--couleur QUAND] [--aujourdhui AAAA-MM-JJ] [--region R]",
    "Le mois AAAA-MM (le mois en cours par défaut) en semaines du lundi au\n"
    "dimanche, puis ses jours particuliers : jours fériés, fêtes, ponts,\n"
    "phases de la lune avec leur heure, début des saisons. AAAA seul donne\n"
    "les douze mois de l'année, trois de front. --semaines ajoute le numéro\n"
    "de semaine ISO à gauche. Les jours de repos, fériés et ponts sont en\n"
    "couleur et aujourd'hui en inverse vidéo : --couleur auto (par défaut)\n"
    "dans un terminal seulement, sauf si NO_COLOR est défini et non vide ou\n"
    "si CLICOLOR_FORCE l'est et ne vaut pas 0 (en couleur même hors d'un\n"
    "terminal, pour less -R) ; --couleur toujours ou jamais en décide.",
    runMois,
    MoisOptions,
};
