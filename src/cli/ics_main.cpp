// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-ics: the "ics" command of calendrier-cli, which hands it over to this
// program with the same arguments ("calendrier-ics ics PERIODE ..."). The iCalendar
// writer and what it loads stay out of every other command's start-up.

#include "cli/cli_command.h"
#include "cli/cli_main.h"

namespace {

const CliCommand* const Commands[] = {&IcsCommand};

} // namespace

int main(int argc, char** argv)
{
    return CliMain("calendrier-ics", Commands, argc, argv);
}
