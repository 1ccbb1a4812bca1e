// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli liste CATEGORIE PERIODE [--tri COLONNE] [--desc] [--export jours|semaines|mois]:
// the day list of one statistics category, and its export files.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/stats_period.h"
#include "engine/tables.h"
#include "stats/day_list.h"
#include "stats/export_dates.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// --tri and --export take a value; --desc is a bare flag that only counts alongside --tri.
constexpr OptionSpec ListeOptions[] = {
    {"--tri", true}, {"--desc", false}, {"--export", true}, TodayOption, RegionOption};

// An export that could not be written is not a usage error.
constexpr int ExitExportFailed = 1;

// A category by its index 0..17 or its exact label.
std::optional<StatCategory> parseCategory(std::string_view text, std::string& error)
{
    // Text made only of digits is taken as an index and range-checked against StatColumns, so "5"
    // picks category 5 and "18" fails in ParseInteger; any other text, empty included, must match
    // a label exactly, such as "Ponts".
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        const std::optional<long long> index = ParseInteger(text, 0, StatColumns - 1, "la catégorie", error);
        if (!index)
            return std::nullopt;
        return StatCategory(*index);
    }
    const auto& labels = StatLabels;
    const auto found = std::find(labels.begin(), labels.end(), text);
    if (found == labels.end()) {
        error = "catégorie inconnue : " + Quoted(text) +
                " ; donnez son numéro (0 à 17) ou son libellé, comme « Ponts », « Vendredi 13 » ou « PL ».";
        return std::nullopt;
    }
    // The label's position in StatLabels is the category's index, so both spellings reach the same
    // category.
    return StatCategory(found - labels.begin());
}

std::optional<int> parseColumn(std::string_view title, std::string& error)
{
    const std::optional<int> field = DayListFieldOfTitle(title);
    if (!field) {
        error = "colonne inconnue : " + Quoted(title) + " ; les colonnes sont";
        // The message lists every known title, a blank before the first and ", " before the
        // others, e.g. "les colonnes sont A, B, C.".
        for (const std::string_view known : DayListColumnTitles)
            error += (known == DayListColumnTitles.front() ? " " : ", ") + std::string(known);
        error += ".";
    }
    return field;
}

std::optional<int> parseExportKind(std::string_view word, std::string& error)
{
    if (word == "jours")
        return ExportDays;
    if (word == "semaines")
        return ExportWeeks;
    if (word == "mois")
        return ExportMonths;
    error = "--export attend jours, semaines ou mois, pas " + Quoted(word) + ".";
    return std::nullopt;
}

// The working folder, where the day list's buttons write; "." if it cannot be named.
std::filesystem::path workingFolder()
{
    std::error_code failure;
    std::filesystem::path folder = std::filesystem::current_path(failure);
    // Falling back to "." still lets the export go ahead, relative to wherever the process runs.
    return failure ? std::filesystem::path(".") : folder;
}

int runListe(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    const std::span<const std::string_view> words = arguments.positionals;
    // One category word plus one or two period words: AAAA or AAAA-MM alone, or two dates.
    if (words.size() < 2 || words.size() > 3)
        return UsageError(err, "liste attend une catégorie et une période (AAAA, AAAA-MM ou DATE DATE).");
    const std::optional<StatCategory> category = parseCategory(words[0], error);
    if (!category)
        return UsageError(err, error);
    // Only the words after the category reach the period parser.
    const std::optional<StatRequest> request = ParseStatPeriod(words.subspan(1), PeriodUse::Statistics, error);
    if (!request)
        return UsageError(err, error);
    std::optional<int> sortField;
    if (const auto title = arguments.value("--tri")) {
        sortField = parseColumn(*title, error);
        if (!sortField)
            return UsageError(err, error);
    } else if (arguments.has("--desc")) {
        // --desc without --tri is refused rather than ignored, since there would be no order to
        // reverse.
        return UsageError(err, "--desc s'emploie avec --tri COLONNE.");
    }
    std::optional<int> exportKind;
    if (const auto word = arguments.value("--export")) {
        exportKind = parseExportKind(*word, error);
        if (!exportKind)
            return UsageError(err, error);
    }
    // The calendar is read only after every option has been checked, so all usage errors come
    // before any output.
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);

    QuietStatEffects effects;
    StatResult list = ListDays(*category, *request, *calendar, effects);
    // Warnings go to err so that out holds nothing but the tab-separated rows.
    for (const std::string& warning : effects.warnings)
        err << warning << '\n';
    // Sorting comes after ListDays, on the rows alone; without --tri the rows keep the order
    // ListDays gives.
    if (sortField)
        SortDayList(list.rows, DayListSortField(*sortField), arguments.has("--desc"));
    for (const DayListRow& row : list.rows) {
        const DayListTexts texts = TextsOf(row);
        // Each row prints DayListFieldCount fields joined by tabs, with no tab before the first or
        // after the last.
        for (int f = 0; f < DayListFieldCount; ++f)
            out << (f == 0 ? "" : "\t") << texts[f];
        out << '\n';
    }
    if (exportKind) {
        // The export runs after the rows are printed, so a failed write still leaves the full list
        // on out.
        const ExportResult result =
            Export_Dates(*exportKind, list.rows, list.startWeekday, list.endWeekday, workingFolder());
        if (!result.ok()) {
            err << "calendrier-cli : " << result.error << '\n';
            // A failed write exits with 1, kept apart from a usage error, with the exporter's own
            // message.
            return ExitExportFailed;
        }
        // The confirmation is written to err too, keeping out limited to the list.
        err << "Export écrit dans " << result.path.string() << '\n';
    }
    return ExitSuccess;
}

}  // namespace

const CliCommand ListeCommand{
    "liste",
    "CATEGORIE PERIODE [--tri COLONNE] [--desc] [--export FORME] [--region R]",
    "Liste les jours d'une catégorie de stats (numéro 0 à 17 ou libellé :\n"
    "« Ponts », « Vendredi 13 », « PL »...) sur la période, un jour par ligne,\n"
    "13 champs séparés par des tabulations, 5000 lignes au plus. --tri trie\n"
    "par la colonne de ce titre (« Mois » trie par « Mois trié »), --desc en\n"
    "ordre décroissant. --export jours, semaines ou mois écrit\n"
    "Export_Jours.txt, Export_Semaines.txt ou Export_Mois.txt dans le dossier\n"
    "courant. --aujourdhui AAAA-MM-JJ fixe le jour marqué aujourd'hui.",
    runListe,
    ListeOptions,
};
