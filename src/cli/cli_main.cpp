#include "cli/cli_main.h"

#include "cli/cli_args.h"
#include "engine/tables.h"
#include "program_version.h"
#include "engine/whole_file.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

namespace {

bool isHelp(std::string_view arg)
{
    return arg == "--help" || arg == "-h" || arg == "aide";
}

// Writes each line of text after indent.
void printIndented(std::ostream& out, std::string_view text, std::string_view indent)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        out << indent << text.substr(0, end) << "\n";
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
}

void printHelp(std::span<const CliCommand* const> commands, std::ostream& out)
{
    out << "calendrier-cli : le calendrier perpétuel (années 1583 à 5000) dans un terminal.\n"
           "\n"
           "Utilisation : calendrier-cli COMMANDE ARGUMENTS...\n"
           "\n"
           "Commandes :\n";
    for (const CliCommand* command : commands) {
        out << "  " << command->name << " " << command->synopsis << "\n";
        printIndented(out, command->summary, "      ");
    }
    out << "\n"
           "Une DATE s'écrit AAAA-MM-JJ ou JJ/MM/AAAA, entre le 1er janvier 1583 et le\n"
           "31 décembre 5000. --aujourdhui AAAA-MM-JJ fixe la date prise pour aujourd'hui\n"
           "(la date du système sinon).\n"
           "\n";
    out << RegionOptionHelp << "\n"
           "\n"
           "calendrier-cli COMMANDE --help décrit une commande, calendrier-cli --version\n"
           "donne la version. En cas d'argument incorrect, un message est écrit sur la\n"
           "sortie d'erreur et le code de retour est 2.\n";
}

void printCommandHelp(const CliCommand& command, std::ostream& out)
{
    out << "Utilisation : calendrier-cli " << command.name << " " << command.synopsis << "\n";
    printIndented(out, command.summary, "");
    if (command.synopsis.find(RegionOption.name) != std::string_view::npos)
        out << RegionOptionHelp << "\n";
}

int run(std::span<const CliCommand* const> commands, std::span<const std::string_view> args)
{
    if (args.empty())
        return UsageError(std::cerr, "aucune commande indiquée.");
    if (isHelp(args[0])) {
        printHelp(commands, std::cout);
        return ExitSuccess;
    }
    if (args[0] == "--version" && args.size() == 1) {
        std::cout << "calendrier-cli " << ProgramVersion << "\n";
        return ExitSuccess;
    }
    const auto found = std::find_if(commands.begin(), commands.end(),
                                    [&](const CliCommand* c) { return c->name == args[0]; });
    if (found == commands.end())
        return UsageError(std::cerr, "commande inconnue : " + Quoted(args[0]) + ".");
    const CliCommand& command = **found;
    const std::span<const std::string_view> commandArgs = args.subspan(1);
    if (std::any_of(commandArgs.begin(), commandArgs.end(),
                    [](std::string_view a) { return a == "--help" || a == "-h"; })) {
        printCommandHelp(command, std::cout);
        return ExitSuccess;
    }
    LoadBuiltInTables();
    return command.run(commandArgs, std::cout, std::cerr);
}

} // namespace

int CliMain(std::span<const CliCommand* const> commands, int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    IgnoreFileSizeSignal();
    try {
        const std::vector<std::string_view> args(argv + 1, argv + argc);
        const int status = run(commands, args);
        // A full disk or a closed output must not pass for success.
        if (!std::cout.flush()) {
            std::cerr << "calendrier-cli : impossible d'écrire sur la sortie standard.\n";
            return 1;
        }
        return status;
    } catch (const std::exception&) {
        std::cerr << "calendrier-cli : erreur interne, le calcul est abandonné.\n";
        return 1;
    }
}
