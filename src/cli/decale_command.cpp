// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli decale REF TEXTE [--mode jours|amj|semaines] [--aujourdhui AAAA-MM-JJ]: the day that a difference
// typed in the day sheet's box names from the reference date REF.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "day/date_difference.h"

#include <algorithm>
#include <array>

namespace {

// --mode takes a value; TodayOption lets --aujourdhui fix the present day.
constexpr OptionSpec DecaleOptions[] = {{"--mode", true}, TodayOption};

// Maps a --mode word to the mode that ReadDelta takes, with an example of its form for error
// messages.
struct ModeName {
    std::string_view name;
    int mode;
    std::string_view example;
};
constexpr std::array<ModeName, 3> ModeNames{{
    {"jours", DeltaDays, "-12 ou 37"},
    {"amj", DeltaYmd, "1a 2m 5j"},
    {"semaines", DeltaWeeks, "5s 3j"},
}};

int runDecale(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    if (arguments.positionals.size() != 2)
        return UsageError(err, "decale attend la date de référence et un écart (par exemple 37, "
                               "« 1a 2m 5j » ou « 5s 3j »).");
    // Without --mode the difference is read in days; mode words must match exactly.
    const std::string_view modeText = arguments.value("--mode").value_or("jours");
    const auto mode = std::find_if(ModeNames.begin(), ModeNames.end(),
                                   [&](const ModeName& m) { return m.name == modeText; });
    if (mode == ModeNames.end())
        return UsageError(err, "mode inconnu : " + Quoted(modeText)
                                   + " (jours, amj ou semaines).");
    // The present is read first, so that a REF of aujourdhui resolves against --aujourdhui or the
    // clock.
    const std::optional<LocalDateTime> now = ReadNow(arguments, input.clock, error);
    if (!now)
        return UsageError(err, error);
    const std::optional<DayNumber> ref = ParseDateOrToday(arguments.positionals[0], DateOf(*now), error);
    if (!ref)
        return UsageError(err, error);

    const std::string_view text = arguments.positionals[1];
    const std::string example = " (exemple : " + std::string(mode->example) + ").";
    const DeltaEntry entry = ReadDelta(mode->mode, text, *ref);
    // The out-of-range statuses are tested first. Invalid gets one message in jours mode and, in
    // amj or semaines mode, a message that also names a target outside 1583 to 5000.
    if (entry.status == DeltaEntry::BeyondLast || entry.status == DeltaEntry::BeforeFirst)
        return UsageError(err, "le jour visé sort des années 1583 à 5000.");
    if (entry.status == DeltaEntry::Invalid && mode->mode == DeltaDays)
        return UsageError(err, "écart invalide pour le mode jours : " + Quoted(text) + example);
    if (entry.status == DeltaEntry::Invalid)
        return UsageError(err, "écart invalide pour le mode " + std::string(mode->name)
                                   + ", ou jour visé hors des années 1583 à 5000 : "
                                   + Quoted(text) + example);
    // Prints, for example, "Dimanche 15 Avril 2001 (2001-04-15)".
    out << LongDate(entry.target) << " (" << IsoDate(entry.target) << ")\n";
    return ExitSuccess;
}

} // namespace

// The synopsis lists DecaleOptions for the help, and RunCliCommand refuses any option that
// DecaleOptions lacks.
const CliCommand DecaleCommand{
    "decale",
    "REF TEXTE [--mode jours|amj|semaines] [--aujourdhui AAAA-MM-JJ]",
    "Le jour situé à l'écart TEXTE de la date de référence REF, écrit comme\n"
    "dans la feuille du jour : en jours (37, -12 ; par défaut), en années,\n"
    "mois et jours (« 1a 2m 5j ») ou en semaines et jours (« 5s 3j ») ; un\n"
    "signe moins n'importe où compte en arrière. REF peut être aujourdhui.",
    runDecale,
    DecaleOptions,
};
