// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli's "ics" entry. The command itself is in calendrier-ics: the iCalendar
// writer loads libical and ICU, which would otherwise slow the start-up of every other
// command. This process is replaced by calendrier-ics with the same arguments, so the
// output, the messages and the exit status are the command's own.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/ics_command_text.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int ExitHelperMissing = 1;

// Where calendrier-ics is, from this program's own folder: beside it in the build tree,
// in the installation's private folder otherwise (CALENDRIER_ICS_FROM_BIN, set by the
// build).
std::vector<fs::path> HelperCandidates()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {};
    const fs::path folder = self.parent_path();
    return {folder / "calendrier-ics", (folder / CALENDRIER_ICS_FROM_BIN).lexically_normal()};
}

int runIcsHandOver(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::vector<std::string> words{"calendrier-ics", std::string(IcsName)};
    words.insert(words.end(), input.args.begin(), input.args.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    out.flush();
    err.flush();
    const std::vector<fs::path> candidates = HelperCandidates();
    std::string tried;
    for (const fs::path& helper : candidates) {
        if (access(helper.c_str(), X_OK) == 0) {
            execv(helper.c_str(), argv.data());
            err << "calendrier-cli : impossible de lancer " << QuotedPath(helper) << " : "
                << std::strerror(errno) << ".\n";
            return ExitHelperMissing;
        }
        tried += (tried.empty() ? "" : ", ") + QuotedPath(helper);
    }
    err << "calendrier-cli : la commande ics n'est pas installée (calendrier-ics absent"
        << (tried.empty() ? std::string() : " de " + tried) << ").\n";
    return ExitHelperMissing;
}

} // namespace

const CliCommand IcsHandOverCommand{IcsName, IcsSynopsis, IcsSummary, runIcsHandOver, IcsOptions};
