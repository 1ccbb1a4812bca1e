// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/spoken_day.h"

#include "engine/almanac_text.h"
#include "engine/day_info.h"
#include "engine/day_label.h"
#include "engine/moon.h"
#include "engine/noaccent.h"
#include "engine/regional_holidays.h"
#include "engine/special_day_names.h"
#include "engine/tables.h"
#include "engine/year.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The week-day, month and phase names of the tables start with an ASCII capital
// ("Dimanche", "Avril", "Pleine lune"), which French writes in lower case inside a sentence.
std::string LowerFirst(std::string_view text)
{
    std::string lower(text);
    if (!lower.empty() && lower[0] >= 'A' && lower[0] <= 'Z')
        lower[0] = char(lower[0] - 'A' + 'a');
    return lower;
}

std::string SpokenDate(const DayInfo& info)
{
    return LowerFirst(WeekdayNames[std::size_t(info.Weekday)]) + " "
           + (info.Day == 1 ? std::string("1er") : std::to_string(info.Day)) + " "
           + LowerFirst(MonthNames[std::size_t(info.Month)]) + " " + std::to_string(info.Year);
}

// The grid writes "PRINTEMPS" on the day a season starts; said, the start is clearer.
constexpr std::array<std::string_view, 4> SeasonStarts = {
    "début du printemps", "début de l'été", "début de l'automne", "début de l'hiver"};

std::string SlotWords(int slot)
{
    if (slot >= SD_SeasonFirst && slot < SD_SeasonFirst + 4)
        return std::string(SeasonStarts[std::size_t(slot - SD_SeasonFirst)]);
    return std::string(SpecialDayName(slot));
}

// "16 h 32" of the day sheet's "16h32": a screen reader says the hours and minutes.
std::string SpokenTime(const std::string& phaseTime)
{
    const std::size_t h = phaseTime.find('h');
    return std::to_string(std::stoi(phaseTime.substr(0, h))) + " h " + phaseTime.substr(h + 1);
}

void Append(std::string& text, std::string_view part)
{
    if (!part.empty())
        text.append(", ").append(part);
}

// The saint cell of a feast day holds the feast's name in capitals ("TOUSSAINT"), already
// said by its full name: it is said once, capitals and accents aside.
bool SaidAlready(const std::vector<std::string>& feasts, std::string_view saint)
{
    const std::string folded = Noaccent(saint, 0);
    return std::any_of(feasts.begin(), feasts.end(),
                       [&](const std::string& feast) { return Noaccent(feast, 0) == folded; });
}

}  // namespace

std::string DayFlagWords(int flags)
{
    static constexpr struct {
        int flag;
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

std::vector<std::string> AlmanacParagraphs(DayNumber n, const Place& place)
{
    std::vector<std::string> paragraphs;
    for (const std::string& line : AlmanacLines(n, place)) {
        // A broken line goes on indented under its words.
        const std::size_t start = line.find_first_not_of(' ');
        if (start > 0 && start != std::string::npos && !paragraphs.empty())
            paragraphs.back() += " " + line.substr(start);
        else
            paragraphs.push_back(line);
    }
    return paragraphs;
}

std::string SpokenDay(const YearTables& year, DayNumber n, const Place& place)
{
    DayInfo info;
    FillDayInfo(year, n, info);
    std::string text = SpokenDate(info);
    std::vector<std::string> feasts;
    for (int slot = 0; slot < SpecialDayCount; ++slot) {
        if (year.SpecialDays[std::size_t(slot)] == n)
            feasts.push_back(SlotWords(slot));
    }
    for (const RegionalHoliday& holiday : year.RegionalDays) {
        if (holiday.day == n)
            feasts.emplace_back(FullNameOf(holiday.feast));
    }
    for (const std::string& feast : feasts)
        Append(text, feast);
    const std::string_view saint = SaintOf(year.DayNames[info.Day][info.Month]);
    if (!SaidAlready(feasts, saint))
        Append(text, saint);
    Append(text, DayFlagWords(info.Flags));
    if (info.PhaseCode != 0)
        Append(text, LowerFirst(PhaseName(info.PhaseCode)) + " à " + SpokenTime(info.PhaseTime));
    for (const std::string& paragraph : AlmanacParagraphs(n, place))
        Append(text, LowerFirst(paragraph));
    return text;
}

std::string SpokenDay(DayNumber n, const CalendarContext& context)
{
    const auto tables = TablesFor(DateOfDayNumber(n).year, context);
    return SpokenDay(*tables, n, context.place);
}
