// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli stats PERIODE [--tsv]: the counts of the statistics window.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "cli/stats_period.h"
#include "engine/tables.h"

namespace {

// --tsv takes no value; the other two options are shared with other commands.
constexpr OptionSpec StatsOptions[] = {{"--tsv", false}, TodayOption, RegionOption};

// Wide enough for the longest label, "Jours fériés (non w-e)".
constexpr std::size_t LabelWidth = 24;

int runStats(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    // The period is read before the options, so a bad period is reported first even when an option
    // is also wrong.
    const std::optional<StatRequest> request = ParseStatPeriod(arguments.positionals, PeriodUse::Statistics, error);
    if (!request)
        return UsageError(err, error);
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);

    QuietStatEffects effects;
    // One text per column; the index i pairs each value with StatLabels[i].
    const std::array<std::string, StatColumns> values = StatValueTexts(CountDays(*request, *calendar, effects));
    const bool tsv = arguments.has("--tsv");
    // With --tsv each line starts with its index counted from 0, so the numbers run 0 ..
    // StatColumns - 1. Otherwise the label is padded to LabelWidth columns.
    for (int i = 0; i < StatColumns; ++i) {
        if (tsv)
            out << i << '\t' << StatLabels[i] << '\t' << values[i] << '\n';
        else
            out << PadRight(StatLabels[i], LabelWidth) << values[i] << '\n';
    }
    return ExitSuccess;
}

}  // namespace

// The command's name, usage line, help text, handler and options.
const CliCommand StatsCommand{
    "stats",
    "PERIODE [--tsv] [--aujourdhui AAAA-MM-JJ] [--region R]",
    "Compte les jours de la période par catégorie (jours, week-end, fériés,\n"
    "ponts, vendredis 13, Pâques, phases de la lune) et donne le comput de sa\n"
    "dernière année. PERIODE : AAAA (une année), AAAA-MM (un mois) ou\n"
    "DATE DATE (au plus 40001 jours). Avec --tsv : 18 lignes, numéro,\n"
    "libellé et valeur séparés par des tabulations.",
    runStats,
    StatsOptions,
};
