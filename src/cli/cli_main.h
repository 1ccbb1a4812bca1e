// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/cli_command.h"

#include <span>
#include <string_view>

// The whole of a calendrier-cli process: "[OPTIONS] COMMANDE ARGUMENTS..." looked up in
// commands, the help, the French usage errors, and a failed write on standard output
// reported. program names the executable in "--version". Returns the exit status.
int CliMain(std::string_view program, std::span<const CliCommand* const> commands, int argc, char** argv);
