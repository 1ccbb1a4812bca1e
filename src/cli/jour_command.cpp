// calendrier-cli jour DATE [--aujourdhui AAAA-MM-JJ]: one day as the day sheet shows it.

#include "cli/cli_args.h"
#include "cli/cli_command.h"
#include "cli/cli_format.h"
#include "engine/day_info.h"
#include "engine/moon.h"
#include "engine/year.h"

namespace {

constexpr OptionSpec JourOptions[] = {TodayOption};

std::string flagWords(std::int16_t flags)
{
    static constexpr struct {
        std::int16_t flag;
        std::string_view words;
    } names[] = {{DF_REST, "jour de repos"}, {DF_FEAST, "fête"}, {DF_BRIDGE, "pont"},
                 {DF_TODAY, "aujourd'hui"}};
    std::string text;
    for (const auto& name : names) {
        if (flags & name.flag)
            text += (text.empty() ? "" : ", ") + std::string(name.words);
    }
    return text;
}

// The first day after n that carries a principal phase, as the day sheet's moon search
// finds it: a principal phase comes at least every eight days.
DayNumber nextPhaseDay(DayNumber n)
{
    DayNumber day = n + 1;
    while (MoonPhaseOf(day + DayNumberToJulian).code == 0)
        ++day;
    return day;
}

int runJour(std::span<const std::string_view> args, std::ostream& out, std::ostream& err)
{
    std::string error;
    const std::optional<ParsedArguments> parsed = ParseArguments(args, JourOptions, error);
    if (!parsed)
        return UsageError(err, error);
    if (parsed->positionals.size() != 1)
        return UsageError(err, "jour attend une date (AAAA-MM-JJ ou JJ/MM/AAAA).");
    const std::optional<DayNumber> n = ParseDate(parsed->positionals.front(), error);
    if (!n)
        return UsageError(err, error);
    if (!ApplyTodayOption(*parsed, error))
        return UsageError(err, error);

    DayInfo info;
    FillDayInfo(*n, info);
    out << LongDate(*n) << "\n" << info.Label << "\n";
    if (info.Flags != 0)
        out << "Marques : " << flagWords(info.Flags) << "\n";
    if (info.PhaseCode != 0) {
        out << "Lune : " << PhaseName(info.PhaseCode) << " à " << info.PhaseTime
            << " (heure locale)\n";
    } else {
        const DayNumber next = nextPhaseDay(*n);
        DayInfo nextInfo;
        FillDayInfo(next, nextInfo);
        out << "Lune : prochaine phase, " << PhaseName(nextInfo.PhaseCode) << " le "
            << LongDate(next) << " à " << nextInfo.PhaseTime << " (heure locale)\n";
    }
    out << "Semaine : " << info.WeekNumber;
    if (info.WeekNumber == 0)
        out << " (dernière semaine de l'année précédente)";
    out << "\n"
        << "Jour de l'année : " << info.DayOfYear << "\n"
        << "Jours restants : " << info.DaysLeft << "\n";
    return ExitSuccess;
}

} // namespace

const CliCommand JourCommand{
    "jour",
    "DATE [--aujourdhui AAAA-MM-JJ]",
    "Décrit le jour DATE comme sa feuille : jour de la semaine, fêtes et\n"
    "saint, repos, fête, pont, phase de la lune, semaine, jour de l'année et\n"
    "jours restants.",
    runJour,
};
