#pragma once

#include "cli/cli_command.h"

#include <span>

// The whole of a calendrier-cli process: "COMMANDE ARGUMENTS..." looked up in commands,
// the help, the French usage errors, and a failed write on standard output reported.
// Returns the exit status.
int CliMain(std::span<const CliCommand* const> commands, int argc, char** argv);
