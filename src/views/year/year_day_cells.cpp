// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/year/year_day_cells.h"

#include "drawing/twips.h"
#include "engine/spoken_day.h"
#include "engine/year.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/painted_items.h"
#include "views/year/year_window.h"

#include <algorithm>

namespace {

class YearDays : public PaintedItems {
public:
    explicit YearDays(const YearWindow& view) : m_view(view) {}

    QString listName() const override { return QStringLiteral("Jours"); }
    // The count is the size of the window's shown layout, read on each call; after an out-of-range
    // year that layout is emptied, so the list holds no days.
    int count() const override { return int(m_view.shownLayout().cells.size()); }
    PaintedItem item(int index) const override
    {
        const YearGridLayout& layout = m_view.shownLayout();
        // Items are numbered in ReadingOrder rather than in the layout's own cell order, so item
        // and indexAt both go through it to agree on an index.
        const auto cells = ReadingOrder(layout);
        if (index < 0 || index >= int(cells.size()))
            return {};
        const TwipsBox& box = cells[std::size_t(index)]->box;
        const DayNumber day = cells[std::size_t(index)]->day;
        // The name is the spoken date in the calendar's context, the rectangle is the cell's box
        // turned from twips to pixels, and the flag marks the day the keys are on.
        return {QString::fromStdString(SpokenDay(day, TheCalendar().context())), TwipsRect(box.left, box.top, box.width, box.height),
                day == keyboardDay()};
    }
    int indexAt(QPoint point) const override
    {
        const YearGridLayout& layout = m_view.shownLayout();
        const auto* hit = CellAt(layout, {PixelsToTwips(point.x()), PixelsToTwips(point.y())});
        const auto cells = ReadingOrder(layout);
        const auto found = std::find(cells.begin(), cells.end(), hit);
        // A point on no cell gives a null hit and -1.
        return hit && found != cells.end() ? int(found - cells.begin()) : -1;
    }

private:
    // The day the grid's keys are on: the selected one, or while the grid has the keyboard
    // and nothing is selected, the reference day in its focus frame.
    DayNumber keyboardDay() const
    {
        const DayNumber selected = Selection().day();
        // A day number of 0 or less counts as no selection.
        return selected > 0 || !m_view.hasFocus() ? selected : m_view.referenceDay();
    }

    const YearWindow& m_view;
};

}  // namespace

std::unique_ptr<PaintedItems> YearDayItems(const YearWindow& view)
{
    return std::make_unique<YearDays>(view);
}
