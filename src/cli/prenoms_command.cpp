// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli prenoms MOTIF | --date JJ/MM [--sexe M|F] [--annee AAAA] [--fichier
// CHEMIN]: the rows of the first-name window's list, in its order.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "engine/data_files.h"
#include "engine/day_numbers.h"
#include "names/fete_search.h"

namespace {

// --date, --sexe, --annee and --fichier each take a value; only TodayOption is shared with other
// commands.
constexpr OptionSpec PrenomsOptions[] = {
    {"--date", true}, {"--sexe", true}, {"--annee", true}, {"--fichier", true}, TodayOption,
};

// "JJ/MM": a day and a month, each of one or two digits, that exist in year.
bool ParseDayMonth(std::string_view text, int year, int& day, int& month, std::string& error)
{
    const std::size_t slash = text.find('/');
    const auto digits = [](std::string_view t) {
        // Each side of the slash must be one or two digits: "1/5" and "01/05" pass, while "123/5",
        // "1/" and "1/5/2020" fail because a side is empty, too long or holds a slash.
        return !t.empty() && t.size() <= 2 && t.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (slash == std::string_view::npos || !digits(text.substr(0, slash)) ||
        !digits(text.substr(slash + 1))) {
        error = "la date " + Quoted(text) + " ne s'écrit pas JJ/MM.";
        return false;
    }
    // std::stoi cannot overflow here, since each side has at most two digits.
    day = std::stoi(std::string(text.substr(0, slash)));
    month = std::stoi(std::string(text.substr(slash + 1)));
    // The day is checked against the month's length in year, so "29/02" passes for 2024 but fails
    // for 2023.
    if (month < 1 || month > 12 || day < 1 || day > MonthLength(year, month)) {
        error = "la date " + Quoted(text) + " n'existe pas en " + std::to_string(year) + ".";
        return false;
    }
    return true;
}

int runPrenoms(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    const std::optional<std::string_view> date = arguments.value("--date");
    // Exactly one way of asking: with --date no positional is allowed, without it exactly one
    // pattern is required.
    if (arguments.positionals.size() != (date ? 0u : 1u))
        return UsageError(err, "prenoms attend un motif (« jean* ») ou --date JJ/MM.");
    // The current date is needed for the default year, which both the date check and the feast
    // year use.
    const std::optional<LocalDateTime> now = ReadNow(arguments, input.clock, error);
    if (!now)
        return UsageError(err, error);

    FeteQuery query;
    if (const std::optional<std::string_view> sexe = arguments.value("--sexe")) {
        if (*sexe != "M" && *sexe != "F")
            return UsageError(err, "le sexe " + Quoted(*sexe) + " n'est ni M ni F.");
        // M becomes 1 and F becomes 2; without --sexe the query keeps its default sex.
        query.sex = *sexe == "M" ? 1 : 2;
    }
    int year = now->year;
    // --annee replaces the current year, within FirstWorkingYear..LastWorkingYear.
    if (const std::optional<std::string_view> annee = arguments.value("--annee")) {
        const std::optional<int> parsedYear = ParseYear(*annee, FirstWorkingYear, LastWorkingYear, error);
        if (!parsedYear)
            return UsageError(err, error);
        year = *parsedYear;
    }
    if (date) {
        // The day and month are checked only after --annee is read, so the chosen year decides
        // whether 29/02 exists.
        if (!ParseDayMonth(*date, year, query.Jour, query.Mois, error))
            return UsageError(err, error);
        query.Annee = year;
    } else {
        query.fete = std::string(arguments.positionals.front());
    }

    std::filesystem::path path;
    if (const std::optional<std::string_view> fichier = arguments.value("--fichier"))
        path = std::filesystem::path(*fichier);
    else
        path = FindDataFile("prenoms.txt").value_or(ExpectedDataFile("prenoms.txt"));

    query.feastYear = year;
    FirstNameSearch search;
    // The search reads the file through this callback, which reads the whole file at path.
    const FeteListResult result =
        search.Display_fete_list(query, [&] { return ReadWholeFile(path); });
    // A missing or unreadable file and a malformed line are both reported as usage errors, the
    // latter with result.badLine.
    switch (result.status) {
    case FeteSearchStatus::FileMissing:
        return UsageError(err, "fichier des prénoms absent ou illisible : " +
                                   QuotedPath(path) + ".");
    case FeteSearchStatus::BadRecord:
        return UsageError(err, "fichier des prénoms " + QuotedPath(path) +
                                   " : la ligne " + std::to_string(result.badLine) +
                                   " n'est pas un prénom (nom,sexe,jour,mois).");
    case FeteSearchStatus::Done: break;
    }
    // Each row is name, sex, date text and sort key, separated by tabs.
    for (const FeteRow& row : result.rows)
        out << row.name << "\t" << row.sex << "\t" << FeteDateText(row.day, row.month) << "\t"
            << FeteSortKey(row.day, row.month) << "\n";
    return ExitSuccess;
}

} // namespace

const CliCommand PrenomsCommand{
    "prenoms",
    "MOTIF | --date JJ/MM [--sexe M|F] [--annee AAAA] [--fichier CHEMIN]",
    "Les prénoms fêtés : ceux du MOTIF (« * » et « ? », sans égard aux\n"
    "majuscules ni aux accents) ou du jour JJ/MM, d'abord les fêtes de l'année\n"
    "AAAA (l'année en cours sinon), puis le fichier prenoms.txt (ou CHEMIN).\n"
    "Une ligne par prénom : nom, sexe, date, clé de tri, séparés par des\n"
    "tabulations. --sexe garde aussi les prénoms mixtes (I) et sans sexe.",
    runPrenoms,
    PrenomsOptions,
};
