// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/cli_args.h"

#include <ostream>
#include <span>
#include <string_view>

// What a command is run with: the arguments that follow its name, as typed and as read
// with its options, and the clock that gives today unless --aujourdhui does.
struct CommandInput {
    std::span<const std::string_view> args;
    const ParsedArguments& parsed;
    const Clock& clock;
};

// One subcommand of calendrier-cli. A command reads its input, writes its result on out
// and returns ExitSuccess; on bad input it writes nothing on out, one French message on
// err (UsageError) and returns ExitUsage. It checks every argument before it writes its
// first line. Arguments that its options refuse never reach it (RunCliCommand).
struct CliCommand {
    std::string_view name;      // as typed: "annee"
    std::string_view synopsis;  // its arguments, for the help: "AAAA [AAAA2] [--tsv]"
    std::string_view summary;   // what it does, in French, for the help (lines of at most 72 characters)
    int (*run)(const CommandInput& input, std::ostream& out, std::ostream& err);
    std::span<const OptionSpec> options;  // the options it reads, which may also come before its name
};

// Reads the arguments with the command's options and runs it; refuses them (UsageError)
// when the options do not accept them.
int RunCliCommand(const CliCommand& command, std::span<const std::string_view> args, const Clock& clock,
                  std::ostream& out, std::ostream& err);

// The commands, each defined in its own file and listed in main.cpp's table.
extern const CliCommand AnneeCommand;
extern const CliCommand JourCommand;
extern const CliCommand MoisCommand;
extern const CliCommand StatsCommand;
extern const CliCommand ListeCommand;
extern const CliCommand EcartCommand;
extern const CliCommand DecaleCommand;
extern const CliCommand BioCommand;
extern const CliCommand IcsCommand;          // run by calendrier-ics
extern const CliCommand IcsHandOverCommand;  // calendrier-cli's entry: hands ics over to it
extern const CliCommand PrenomsCommand;
extern const CliCommand IconesCommand;
extern const CliCommand SoleilCommand;
