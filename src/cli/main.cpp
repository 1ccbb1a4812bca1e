// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli: the calendar in a terminal. "calendrier-cli COMMANDE ARGUMENTS...";
// each command lives in its own file and has one line in the table below.

#include "cli/cli_command.h"
#include "cli/cli_main.h"

namespace {

const CliCommand* const Commands[] = {
    &AnneeCommand,
    &JourCommand,
    &SoleilCommand,
    &MoisCommand,
    &StatsCommand,
    &ListeCommand,
    &EcartCommand,
    &DecaleCommand,
    &BioCommand,
    &IcsHandOverCommand,
    &PrenomsCommand,
    &IconesCommand,
};

} // namespace

int main(int argc, char** argv)
{
    return CliMain("calendrier-cli", Commands, argc, argv);
}
