#include "stats/day_list.h"

#include <algorithm>

const std::array<std::string_view, DayListFieldCount> DayListColumnTitles = {
    "N°", "Mois trié", "IdxSem", "Lune", "JourSem", "Jour", "Mois",
    "Année", "Fête", "Sem", "JNum", "JRes", "Typ",
};

std::optional<int> DayListFieldOfTitle(std::string_view title)
{
    const auto it = std::find(DayListColumnTitles.begin(), DayListColumnTitles.end(), title);
    if (it == DayListColumnTitles.end())
        return std::nullopt;
    return static_cast<int>(it - DayListColumnTitles.begin());
}

int DayListSortField(int field)
{
    return field == FieldMonth ? FieldSortedMonth : field;
}

void SortDayList(std::vector<DayListRow>& rows, int field, bool descending)
{
    // UTF-8 byte order is code point order, the order the list view's texts compare in.
    std::stable_sort(rows.begin(), rows.end(), [field, descending](const DayListRow& a, const DayListRow& b) {
        return descending ? b[field] < a[field] : a[field] < b[field];
    });
}
