// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli ecart REF DATE [--aujourdhui AAAA-MM-JJ]: the difference from REF to DATE in the three forms of the
// day sheet's difference box.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "day/date_difference.h"

namespace {

constexpr OptionSpec EcartOptions[] = {TodayOption};

// The box's text without the blank that opens the years form: the box centres its text,
// so that blank is never seen.
std::string Trimmed(std::string text)
{
    return text.starts_with(' ') ? text.substr(1) : text;
}

int runEcart(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    DayNumber ref = 0, day = 0;
    if (!ParseTwoDates(input.parsed, "ecart attend deux dates : la date de référence et la date visée.",
                       input.clock, ref, day, error))
        return UsageError(err, error);

    // The box is empty for the same day in days; here the zero is written out.
    const std::string days = day == ref ? "0" : FormatDelta(DeltaDays, ref, day);
    out << "Écart en jours : " << days << "\n"
        << "Écart en a, m et j : " << Trimmed(Format_Ymd3(ref, day)) << "\n"
        << "Écart en sem, j : " << Format_Weeks3(ref, day) << "\n";
    return ExitSuccess;
}

} // namespace

const CliCommand EcartCommand{
    "ecart",
    "REF DATE [--aujourdhui AAAA-MM-JJ]",
    "L'écart de la date de référence REF à DATE, comme la feuille du jour\n"
    "l'écrit : en jours, en années, mois et jours, en semaines et jours\n"
    "(précédé d'un signe moins quand DATE précède REF). aujourdhui tient\n"
    "lieu de la date du jour.",
    runEcart,
    EcartOptions,
};
