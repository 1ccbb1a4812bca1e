// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/cli_main.h"

#include "cli/cli_args.h"
#include "engine/utf8.h"
#include "engine/whole_file.h"
#include "program_version.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

// The width printSynopsis wraps the help's synopsis lines to.
constexpr std::size_t TerminalWidth = 80;

bool isHelp(std::string_view arg)
{
    // "aide" counts only in the command's place; among a command's own arguments only --help and
    // -h do.
    return arg == "--help" || arg == "-h" || arg == "aide";
}

bool isOption(std::string_view arg)
{
    // A lone "-" is not an option, and "--" ends the options, so commandPosition stops on it.
    return arg.size() >= 2 && arg[0] == '-' && arg != "--";
}

// Whether an option of some command takes the next argument as its value.
bool takesValue(std::span<const CliCommand* const> commands, std::string_view option)
{
    // Every command is searched because the command is not yet known while the options before its
    // name are read.
    return std::any_of(commands.begin(), commands.end(), [&](const CliCommand* command) {
        return std::any_of(command->options.begin(), command->options.end(),
                           [&](const OptionSpec& o) { return o.name == option && o.takesValue; });
    });
}

// Where the command's name is, after the options written before it and their values
// ("--region alsace-moselle annee 2026"); args.size() when none follows them.
std::size_t commandPosition(std::span<const CliCommand* const> commands, std::span<const std::string_view> args)
{
    std::size_t at = 0;
    while (at < args.size() && isOption(args[at]) && !isHelp(args[at])) {
        // "--region=alsace-moselle" carries its value and takes one step; "--region
        // alsace-moselle" takes two.
        const bool valueFollows = args[at].find('=') == std::string_view::npos && takesValue(commands, args[at]);
        at += valueFollows ? 2 : 1;
    }
    // A trailing value-taking option such as the lone argument "--region" steps to 2; clamping it
    // to 1 means "no command".
    return std::min(at, args.size());
}

// The synopsis after prefix, cut between its words (a bracketed group is one word) so
// that each line holds at most TerminalWidth characters; the lines after the first start
// with indent blanks.
void printSynopsis(std::ostream& out, const std::string& prefix, std::string_view synopsis, std::size_t indent)
{
    std::vector<std::string_view> words;
    int depth = 0;
    std::size_t start = 0;
    // Running to i == size flushes the last word, and i > start drops the empty words that doubled
    // blanks would give.
    for (std::size_t i = 0; i <= synopsis.size(); ++i) {
        if (i == synopsis.size() || (synopsis[i] == ' ' && depth == 0)) {
            if (i > start)
                words.push_back(synopsis.substr(start, i - start));
            start = i + 1;
        } else {
            // depth keeps the blanks inside brackets from splitting a word, so "[--aujourdhui
            // AAAA-MM-JJ]" stays one.
            depth += synopsis[i] == '[' ? 1 : synopsis[i] == ']' ? -1 : 0;
        }
    }
    std::string line = prefix;
    std::size_t chars = Utf8CharCount(prefix);
    bool lineHasWord = false;
    for (const std::string_view word : words) {
        const std::size_t wordChars = Utf8CharCount(word);
        // The first word always stays on the prefix's line. Example: after "Utilisation :
        // calendrier-cli decale" (35 characters), REF, TEXTE and "[--mode jours|amj|semaines]"
        // reach 73, and "[--aujourdhui AAAA-MM-JJ]" (25) would make 99, so it wraps.
        if (lineHasWord && chars + 1 + wordChars > TerminalWidth) {
            out << line << "\n";
            // indent - 1 blanks plus the blank added before each word start the word after indent
            // blanks; indent must be at least 1.
            line = std::string(indent - 1, ' ');
            chars = indent - 1;
        }
        line += " " + std::string(word);
        chars += 1 + wordChars;
        lineHasWord = true;
    }
    out << line << "\n";
}

// Writes each line of text after indent.
void printIndented(std::ostream& out, std::string_view text, std::string_view indent)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << indent << text.substr(0, end) << "\n";
        // A last line without '\n' is still written, and a closing '\n' adds no empty line; an
        // empty text writes nothing.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

void printHelp(std::span<const CliCommand* const> commands, std::ostream& out)
{
    out << "calendrier-cli : le calendrier perpétuel (années 1583 à 5000) dans un terminal.\n"
           "\n"
           "Utilisation : calendrier-cli [OPTIONS] COMMANDE ARGUMENTS...\n"
           "\n"
           "Commandes :\n";
    for (const CliCommand* command : commands) {
        // Continuation lines of a synopsis are indented by 8, summaries by 6.
        printSynopsis(out, "  " + std::string(command->name), command->synopsis, 8);
        printIndented(out, command->summary, "      ");
    }
    out << "\n"
           "Une DATE s'écrit AAAA-MM-JJ ou JJ/MM/AAAA, entre le 1er janvier 1583 et le\n"
           "31 décembre 5000. --aujourdhui AAAA-MM-JJ fixe la date prise pour aujourd'hui\n"
           "(la date du système sinon).\n"
           "\n"
           "Les options d'une commande peuvent aussi la précéder\n"
           "(calendrier-cli --region alsace-moselle annee 2026) ; --option=valeur\n"
           "équivaut à --option valeur, et après -- aucun argument n'est une option.\n"
           "\n";
    out << RegionOptionHelp << "\n"
           "\n"
        << PlaceOptionHelp << "\n"
           "\n"
           "calendrier-cli COMMANDE --help décrit une commande, calendrier-cli --version\n"
           "donne la version. En cas d'argument incorrect, un message est écrit sur la\n"
           "sortie d'erreur et le code de retour est 2.\n";
}

void printCommandHelp(const CliCommand& command, std::ostream& out)
{
    printSynopsis(out, "Utilisation : calendrier-cli " + std::string(command.name), command.synopsis, 6);
    printIndented(out, command.summary, "");
    // The region and place help is appended only when the synopsis text contains the option's
    // name.
    if (command.synopsis.find(RegionOption.name) != std::string_view::npos)
        out << RegionOptionHelp << "\n";
    if (command.synopsis.find(PlaceOption.name) != std::string_view::npos)
        out << PlaceOptionHelp << "\n";
}

int run(std::string_view program, std::span<const CliCommand* const> commands,
        std::span<const std::string_view> args)
{
    // Only as the sole argument; otherwise "--version" goes through the command lookup like any
    // leading option.
    if (args.size() == 1 && args[0] == "--version") {
        std::cout << program << " " << ProgramVersion << "\n";
        return ExitSuccess;
    }
    const std::size_t at = commandPosition(commands, args);
    if (at < args.size() && isHelp(args[at])) {
        printHelp(commands, std::cout);
        return ExitSuccess;
    }
    if (at == args.size()) {
        // With arguments but no command name, the message names the first argument.
        return UsageError(std::cerr, args.empty() ? std::string("aucune commande indiquée.")
                                                  : "aucune commande après " + Quoted(args[0]) + ".");
    }
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const CliCommand* c) { return c->name == args[at]; });
    if (found == commands.end())
        return UsageError(std::cerr, "commande inconnue : " + Quoted(args[at]) + ".");
    const CliCommand& command = **found;
    // The options written before the name go first among the command's own arguments.
    std::vector<std::string_view> commandArgs(args.begin(), args.begin() + static_cast<std::ptrdiff_t>(at));
    commandArgs.insert(commandArgs.end(), args.begin() + static_cast<std::ptrdiff_t>(at) + 1, args.end());
    // This is checked before the options are parsed, so --help next to bad arguments still prints
    // the command's help.
    if (std::any_of(commandArgs.begin(), commandArgs.end(),
                    [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        printCommandHelp(command, std::cout);
        return ExitSuccess;
    }
    return RunCliCommand(command, commandArgs, SystemClock(), std::cout, std::cerr);
}

} // namespace

int RunCliCommand(const CliCommand& command, std::span<const std::string_view> args, const Clock& clock,
                  std::ostream& out, std::ostream& err)
{
    std::string error;
    // On failure ParseArguments leaves its French message in error, which UsageError writes.
    const std::optional<ParsedArguments> parsed = ParseArguments(args, command.options, error);
    if (!parsed)
        return UsageError(err, error);
    // The command gets the raw arguments as well as their parsed form.
    return command.run({args, *parsed, clock}, out, err);
}

int CliMain(std::string_view program, std::span<const CliCommand* const> commands, int argc, char** argv)
{
    // Unsynchronized, standard output stays buffered until the flush below, which is where a write
    // failure shows.
    std::ios::sync_with_stdio(false);
    IgnoreFileSizeSignal();
    try {
        // argv[0] is skipped, and the views point into argv, which outlives the run.
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const int status = run(program, commands, args);
        // A full disk or a closed output must not pass for success.
        if (!std::cout.flush()) {
            std::cerr << "calendrier-cli : impossible d'écrire sur la sortie standard.\n";
            // Status 1 keeps write failures apart from usage errors, which the help gives as
            // status 2.
            return 1;
        }
        return status;
    } catch (const std::exception&) {
        // Any exception from a command ends the process with status 1 and this one message.
        std::cerr << "calendrier-cli : erreur interne, le calcul est abandonné.\n";
        return 1;
    }
}
