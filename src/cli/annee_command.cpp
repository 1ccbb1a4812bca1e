// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// calendrier-cli annee AAAA [AAAA2] [--tsv] [--aujourdhui AAAA-MM-JJ]: the computed year,
// as a French summary or as the tab-separated lines that scripts read.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "engine/day_info.h"
#include "engine/moon.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

constexpr OptionSpec AnneeOptions[] = {{"--tsv", false}, TodayOption, RegionOption};

// Per day: date, day number, week day, flags, phase code, label cell, eighth, phase time
// (empty without a phase that day), week, day of the year, days left, instant of the
// nearest principal phase. Then the special days "S" (no day for a holiday the year does
// not have yet), the region's own holidays "R" (none for the mainland), then the computus
// "C".
void writeTsv(const YearTables& year, std::ostream& out)
{
    DayInfo info;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= year.MonthLengths[month]; ++day) {
            const DayNumber n = DayNumberOf(day, month, year.Year);
            FillDayInfo(year, n, info);
            char instant[32];
            std::snprintf(instant, sizeof instant, "%.5f", MoonPhaseOf(n + DayNumberToJulian).instant);
            const int phase = year.phase(day, month);
            out << IsoDate(n) << '\t' << n << '\t' << year.weekday(day, month) << '\t'
                << year.flags(day, month) << '\t' << phase << '\t' << year.DayNames[day][month]
                << '\t' << info.PhaseEighth << '\t' << (phase != 0 ? info.PhaseTime : "") << '\t'
                << info.WeekNumber << '\t' << info.DayOfYear << '\t' << info.DaysLeft << '\t'
                << instant << '\n';
        }
    }
    for (int slot = 0; slot < SpecialDayCount; ++slot) {
        out << "S\t" << slot << '\t';
        if (year.SpecialDays[slot])
            out << *year.SpecialDays[slot];
        out << '\n';
    }
    for (const RegionalHoliday& holiday : year.RegionalDays)
        out << "R\t" << holiday.day << '\t' << LabelOf(holiday.feast) << '\n';
    out << "C\t" << year.GoldenNumber << '\t' << year.Epact << '\t' << year.SolarCycle << '\t'
        << year.RomanIndiction << '\t' << year.EasterDay << '\t' << DominicalLetters(year) << '\n';
}

bool isSeasonSlot(int slot)
{
    return slot >= SD_SeasonFirst && slot < SD_SeasonFirst + 4;
}

void writeSummary(const YearTables& year, std::ostream& out)
{
    out << "Année " << year.Year;
    if (year.region != Region::Metropole)
        out << " (" << NamesOf(year.region).name << ")";
    out << "\n\n"
        << "Comput\n"
        << "  Nombre d'or : " << year.GoldenNumber << "\n"
        << "  Épacte : " << year.Epact << "\n"
        << "  Lettre dominicale : " << DominicalLetters(year) << "\n"
        << "  Cycle solaire : " << year.SolarCycle << "\n"
        << "  Indiction romaine : " << year.RomanIndiction << "\n\n"
        << "Pâques : " << LongDate(year.EasterDay) << "\n\n";

    // A holiday that the year does not have yet is left out; the region's own follow
    // those of their day.
    std::vector<std::pair<DayNumber, std::string_view>> feasts;
    for (int slot = 0; slot < SpecialDayCount; ++slot) {
        if (year.SpecialDays[slot] && !isSeasonSlot(slot))
            feasts.emplace_back(*year.SpecialDays[slot], NameList[FeastNameBase + slot]);
    }
    for (const RegionalHoliday& holiday : year.RegionalDays)
        feasts.emplace_back(holiday.day, LabelOf(holiday.feast));
    std::stable_sort(feasts.begin(), feasts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    out << "Fêtes et jours fériés\n";
    for (const auto& [day, name] : feasts)
        out << ListedDayLine(day, name);

    std::vector<DayNumber> bridges;
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= year.MonthLengths[month]; ++day) {
            if (year.flags(day, month) & DF_BRIDGE)
                bridges.push_back(DayNumberOf(day, month, year.Year));
        }
    }
    out << "\nPonts\n";
    for (DayNumber n : bridges)
        out << "  " << LongDate(n, false) << "\n";

    out << "\nSaisons\n";
    for (int i = 0; i < 4; ++i) {
        out << ListedDayLine(*year.SpecialDays[SD_SeasonFirst + i], SeasonNames[i]);
    }

    out << "\nPhases de la lune (TU+1)\n";
    for (const PrincipalPhase& phase : PrincipalPhasesOf(year.YearStartJD, year.dayCount())) {
        const DayNumber n = year.YearStartDay + phase.day;
        const double localHours = 24 * (phase.instant - (n + DayNumberToJulian)) + 1;
        out << ListedDayLine(n, PadRight(PhaseName(phase.code), 18) + FormatPhaseTime(localHours));
    }
}

int runAnnee(const CommandInput& input, std::ostream& out, std::ostream& err)
{
    std::string error;
    const ParsedArguments& arguments = input.parsed;
    const std::vector<std::string_view>& years = arguments.positionals;
    if (years.empty() || years.size() > 2)
        return UsageError(err, "annee attend une année, ou une première et une dernière année.");
    const std::optional<int> first = ParseYear(years.front(), FirstComputableYear, LastComputableYear, error);
    if (!first)
        return UsageError(err, error);
    const std::optional<int> last = ParseYear(years.back(), FirstComputableYear, LastComputableYear, error);
    if (!last)
        return UsageError(err, error);
    if (*last < *first) {
        return UsageError(err, "la dernière année (" + std::to_string(*last) +
                                   ") précède la première (" + std::to_string(*first) + ").");
    }
    const std::optional<CalendarContext> calendar = ReadCalendar(arguments, input.clock, error);
    if (!calendar)
        return UsageError(err, error);

    const bool tsv = arguments.has("--tsv");
    for (int y = *first; y <= *last && out; ++y) {  // main reports an output that failed
        const auto year = TablesFor(y, *calendar);
        if (tsv) {
            writeTsv(*year, out);
        } else {
            if (y != *first)
                out << "\n";
            writeSummary(*year, out);
        }
    }
    return ExitSuccess;
}

} // namespace

const CliCommand AnneeCommand{
    "annee",
    "AAAA [AAAA2] [--tsv] [--aujourdhui AAAA-MM-JJ] [--region R]",
    "Calcule l'année AAAA, ou chaque année de AAAA à AAAA2 (entre 1582 et\n"
    "5001) : comput, Pâques, fêtes et jours fériés, ponts, saisons et phases\n"
    "de la lune. Avec --tsv : une ligne par jour, puis les jours particuliers\n"
    "(lignes S), les jours fériés de la région (lignes R) et le comput\n"
    "(ligne C), champs séparés par des tabulations.",
    runAnnee,
    AnneeOptions,
};
