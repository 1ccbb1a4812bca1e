// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli icones [--fichier CHEMIN]: the records of the icon store, one a line:
// key, picture size in bytes, tool tip. The store is the one the program would unpack
// (working folder, then the installed data folder) unless a file is given.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "engine/data_files.h"
#include "engine/file_bytes.h"
#include "engine/windows1252.h"
#include "icons/icon_cache.h"
#include "icons/icon_store.h"

#include <filesystem>

namespace {

constexpr OptionSpec IconesOptions[] = {{"--fichier", true}};

int runIcones(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    if (!arguments.positionals.empty())
        return UsageError(err, "icones n'attend pas d'argument : " + Quoted(arguments.positionals[0]) + ".");

    std::filesystem::path path;
    if (const auto given = arguments.value("--fichier")) {
        path = std::filesystem::path(*given);
    } else if (const auto found = FindDataFile("tirvicon.dat")) {
        path = *found;
    } else {
        return UsageError(err, "magasin d'icônes introuvable : " + QuotedPath(ExpectedDataFile("tirvicon.dat")) + ".");
    }
    const std::optional<std::string> bytes = ReadFileBytes(path, LargestIconStore);
    if (!bytes)
        return UsageError(err, "impossible de lire le magasin d'icônes " + QuotedPath(path) + ".");

    const StoreReading reading = ReadIconStore(*bytes);
    for (const IconRecord& record : reading.records)
        out << PadRight(record.key, 14) << PadRight(std::to_string(record.picture.size()), 7)
            << DecodeWindows1252(record.tip) << "\n";

    // What the program would not unpack, after what it would. An empty file lacks even
    // the end record that every written store has.
    std::string damage;
    if (bytes->empty())
        damage += "\n  le fichier est vide : il n'a pas même l'enregistrement de fin.";
    for (const std::string& key : reading.skipped)
        damage += "\n  enregistrement ignoré : la clé " + Quoted(key) + " n'est pas un nom simple.";
    for (const IconRecord& record : reading.records)
        if (record.tip.size() > LongestIconTip)
            damage += "\n  l'info-bulle de " + Quoted(record.key)
                    + " dépasse 255 caractères : le déballage s'arrêtera là.";
    if (reading.end == StoreEnd::Truncated)
        damage += "\n  un enregistrement commençant à l'octet " + std::to_string(reading.endOffset)
                + " dépasse la fin du fichier : la lecture s'arrête là.";
    if (damage.empty())
        return ExitSuccess;
    err << "calendrier-cli : magasin d'icônes " << QuotedPath(path) << " abîmé :" << damage << "\n";
    return ExitUsage;
}

} // namespace

const CliCommand IconesCommand{
    "icones",
    "[--fichier CHEMIN]",
    "Les icônes du magasin tirvicon.dat (dossier de travail, puis dossier des\n"
    "données installées), une par ligne : clé, taille de l'image en octets,\n"
    "info-bulle. Un magasin abîmé : ce qui a pu être lu, puis un message.",
    runIcones,
    IconesOptions,
};
