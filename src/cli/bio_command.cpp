// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli bio NAISSANCE DATE [--aujourdhui AAAA-MM-JJ]: the three biorhythm cycles on DATE counted from the
// birth date, in percent as the day sheet's read-out gives them, and their mean.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "day/biorhythm.h"

namespace {

constexpr OptionSpec BioOptions[] = {TodayOption};

int runBio(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    DayNumber birth = 0, day = 0;
    if (!ParseTwoDates(input.parsed, "bio attend deux dates : la date de naissance et le jour voulu.",
                       input.clock, birth, day, error))
        return UsageError(err, error);

    for (int i = 0; i < BiorCycles; ++i)
        out << PadRight(std::string(BiorNames[i]) + " :", 21)
            << BiorPercent(BiorValue(i, day, birth)) << "\n";
    out << PadRight("Moyenne :", 21) << BiorMeanPercent(day, birth) << "\n";
    return ExitSuccess;
}

} // namespace

const CliCommand BioCommand{
    "bio",
    "NAISSANCE DATE [--aujourdhui AAAA-MM-JJ]",
    "Les biorythmes du jour DATE comptés depuis NAISSANCE, en pour cent :\n"
    "cycles intellectuel (33 jours), émotif (28) et physique (23), et leur\n"
    "moyenne. aujourdhui tient lieu de la date du jour.",
    runBio,
    BioOptions,
};
