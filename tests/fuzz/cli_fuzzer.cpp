// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer harness over calendrier-cli's commands: the first byte picks the command,
// the rest is split at NUL bytes into its arguments. Whatever the arguments, a command
// returns 0, 1 or 2, and on 2 (refused input) writes nothing on its output and a
// message on its error stream. Built and run by scripts/fuzz-cli-libfuzzer.sh.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "engine/clock.h"
#include "engine/tables.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>
#include <vector>

namespace {

const CliCommand* const Commands[] = {
    &AnneeCommand, &JourCommand, &StatsCommand, &ListeCommand,
    &EcartCommand, &DecaleCommand, &BioCommand,
};

// A range of years computes every year in it: keep each run short so that the fuzzer
// moves on. A range is two words of digits.
bool tooSlow(const CliCommand& command, const std::vector<std::string_view>& args)
{
    const auto digitsOnly = [](std::string_view a) {
        return !a.empty() && a.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return &command == &AnneeCommand && std::count_if(args.begin(), args.end(), digitsOnly) >= 2;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const CliCommand& command = *Commands[data[0] % std::size(Commands)];
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::vector<std::string_view> args;
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('\0', start), rest.size());
        args.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    if (tooSlow(command, args))
        return 0;

    std::ostringstream out, err;
    const int status = RunCliCommand(command, args, SystemClock(), out, err);
    if (status != ExitSuccess && status != 1 && status != ExitUsage)
        std::abort();
    if (status == ExitUsage && (!out.str().empty() || err.str().rfind("calendrier-cli : ", 0) != 0))
        std::abort();
    return 0;
}
