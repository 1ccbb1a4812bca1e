// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/stats_period.h"

#include "cli/cli_args.h"

namespace {

std::optional<StatRequest> ParseYearOrMonthPeriod(std::string_view word, std::string& error)
{
    const std::size_t dash = YearMonthDash(word);
    // A second dash or slash after the year-month dash means the word carries a day as well. A
    // single day is refused here with a message that asks for two dates.
    if (dash != std::string_view::npos && word.find_first_of("-/", dash + 1) != std::string_view::npos) {
        error = "une seule date " + Quoted(word) +
                " ne fait pas une période : donnez la première et la dernière.";
        return std::nullopt;
    }
    const std::optional<YearMonth> period = ParseYearOrMonth(word, error);
    if (!period)
        return std::nullopt;
    // Month 0 from ParseYearOrMonth means the whole year.
    if (period->month == 0)
        return StatYearRequest{period->year};
    return StatMonthRequest{period->year, period->month};
}

// "les statistiques en acceptent", as the message for a period too long ends.
std::string_view WhoAccepts(PeriodUse use)
{
    // Each enumerator returns in the switch; the empty text after it is reached only by a value
    // outside the enumeration.
    switch (use) {
    case PeriodUse::Statistics: return "les statistiques en acceptent";
    case PeriodUse::CalendarExport: return "l'export iCalendar en accepte";
    }
    return {};
}

std::optional<StatRequest> ParseDates(std::string_view firstWord, std::string_view lastWord, PeriodUse use,
                                      std::string& error)
{
    // The dates are read in order, so error holds the message for the first one that fails.
    const std::optional<DayNumber> first = ParseDate(firstWord, error);
    if (!first)
        return std::nullopt;
    const std::optional<DayNumber> last = ParseDate(lastWord, error);
    if (!last)
        return std::nullopt;
    // StatSpanRefusal gives an empty text for an acceptable span; any other text is the refusal,
    // naming the use through WhoAccepts.
    error = StatSpanRefusal(*first, *last, WhoAccepts(use));
    if (!error.empty())
        return std::nullopt;
    return StatDaysRequest{*first, *last};
}

}  // namespace

std::optional<StatRequest> ParseStatPeriod(std::span<const std::string_view> words, PeriodUse use,
                                           std::string& error)
{
    // Exactly one or two words; zero words or three or more all get the same message.
    if (words.size() == 1)
        return ParseYearOrMonthPeriod(words[0], error);
    if (words.size() == 2)
        return ParseDates(words[0], words[1], use, error);
    error = "période attendue : AAAA, AAAA-MM ou DATE DATE.";
    return std::nullopt;
}
