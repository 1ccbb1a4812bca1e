// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli ics PERIODE [--quoi TYPES] [--sortie FICHIER]: the period's holidays,
// feasts, bridge days, moon phases and seasons as an iCalendar file for other calendars.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/ics_command_text.h"
#include "cli/stats_period.h"
#include "engine/clock.h"
#include "engine/whole_file.h"
#include "ics/calendar_events.h"
#include "ics/ics_text.h"
#include "stats/statistics.h"

#include <ctime>
#include <string>
#include <vector>

namespace {

// A file that could not be written is not a usage error (as for liste --export).
constexpr int ExitWriteFailed = 1;

std::string KnownWords()
{
    std::string words;
    for (const EventKindNames& names : EventKindTable)
        words += (words.empty() ? "" : ", ") + std::string(names.word);
    return words;
}

// "feries,ponts,lunes": the kinds named, each once or more, separated by commas.
std::optional<EventKinds> ParseKinds(std::string_view list, std::string& error)
{
    EventKinds kinds;
    while (true) {
        const std::size_t comma = list.find(',');
        const std::string_view word = list.substr(0, comma);
        const std::optional<EventKind> kind = EventKindOfWord(word);
        if (!kind) {
            error = "--quoi : " + (word.empty() ? std::string("un type manque") : "type inconnu " + Quoted(word)) +
                    " ; les types sont " + KnownWords() + ".";
            return std::nullopt;
        }
        kinds.add(*kind);
        if (comma == std::string_view::npos)
            return kinds;
        list.remove_prefix(comma + 1);
    }
}

// The time of the export for DTSTAMP, from the command's present instant (local time).
std::time_t ExportTime(const LocalDateTime& now)
{
    std::tm local{};
    local.tm_year = now.year - 1900;
    local.tm_mon = now.month - 1;
    local.tm_mday = now.day;
    local.tm_hour = now.hour;
    local.tm_min = now.minute;
    local.tm_sec = now.second;
    local.tm_isdst = -1;
    return std::mktime(&local);
}

int runIcs(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    const std::optional<StatRequest> request = ParseStatPeriod(arguments.positionals, PeriodUse::CalendarExport, error);
    if (!request)
        return UsageError(err, error);
    EventKinds kinds = DefaultEventKinds();
    if (const auto list = arguments.value("--quoi")) {
        const std::optional<EventKinds> asked = ParseKinds(*list, error);
        if (!asked)
            return UsageError(err, error);
        kinds = *asked;
    }
    const std::optional<std::string_view> outputPath = arguments.value("--sortie");
    if (outputPath && outputPath->empty())
        return UsageError(err, "--sortie attend un nom de fichier.");
    const std::optional<LocalDateTime> now = ReadNow(arguments, input.clock, error);
    if (!now)
        return UsageError(err, error);
    const std::optional<Region> region = ReadRegion(arguments, error);
    if (!region)
        return UsageError(err, error);

    const StatSpan span = SpanOf(*request);
    const std::vector<CalendarEvent> events = CalendarEvents(span.first, span.last, kinds, {*region, DateOf(*now)});
    const std::string text = IcsCalendarText(events, ExportTime(*now));
    if (text.empty()) {
        err << "calendrier-cli : erreur interne, le calendrier n'a pas pu être écrit.\n";
        return 1;
    }
    if (!outputPath) {
        out << text;
        return ExitSuccess;
    }
    const std::string failure = WriteWholeFile(std::string(*outputPath), text);
    if (!failure.empty()) {
        err << "calendrier-cli : " << failure << '\n';
        return ExitWriteFailed;
    }
    err << events.size() << " événements écrits dans " << QuotedPath(*outputPath) << ".\n";
    return ExitSuccess;
}

}  // namespace

const CliCommand IcsCommand{IcsName, IcsSynopsis, IcsSummary, runIcs, IcsOptions};
