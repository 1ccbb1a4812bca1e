// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line_options.h"

#include "program_version.h"

#include <cstdio>
#include <string_view>

namespace {

// The status of a command line that cannot be obeyed, as calendrier-cli gives it.
constexpr int ExitUsage = 2;

constexpr std::string_view Usage =
    "calendrier : le calendrier perpétuel (années 1583 à 5000) dans une fenêtre.\n"
    "\n"
    "Utilisation : calendrier [DATE]\n"
    "              calendrier --help | --version\n"
    "\n"
    "DATE, la date de référence, s'écrit JJ/MM/AAAA, AAAA-MM-JJ ou en toutes lettres\n"
    "(« 14 juillet 1789 », « mardi 14 juillet 1789 », « 1er janvier 2000 »).\n"
    "Le calendrier s'ouvre sur son année et la feuille du jour mesure les écarts\n"
    "depuis elle. Sans date, ou si le texte n'est pas une date, le calendrier\n"
    "s'ouvre sur aujourd'hui.\n"
    "\n"
    "Options :\n"
    "  --help     affiche cette aide\n"
    "  --version  affiche la version\n"
    "\n"
    "Dans les fenêtres, F1 ouvre le manuel.\n";

}  // namespace

std::optional<int> AnswerCommandLineOptions(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (!argument.starts_with("--"))
            continue;
        if (argument == "--help") {
            std::fwrite(Usage.data(), 1, Usage.size(), stdout);
            return 0;
        }
        if (argument == "--version") {
            std::printf("calendrier %s\n", ProgramVersion);
            return 0;
        }
        std::fprintf(stderr,
                     "calendrier : option inconnue : « %s ».\n"
                     "Pour l'aide : calendrier --help\n",
                     argv[i]);
        return ExitUsage;
    }
    return std::nullopt;
}
