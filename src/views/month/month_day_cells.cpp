// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/month/month_day_cells.h"

#include "drawing/twips.h"
#include "engine/spoken_day.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/painted_items.h"
#include "views/month/month_window.h"

#include <vector>

namespace {

struct DrawnCell {
    GridCell cell;
    DayNumber day = 0;
};

// Each of count, item and indexAt rebuilds the list through cells(), so they always agree on
// indices and follow the month the view shows now, with nothing kept between calls.
class MonthDays : public PaintedItems {
public:
    explicit MonthDays(const MonthWindow& view) : m_view(view) {}

    QString listName() const override { return QStringLiteral("Jours"); }
    int count() const override { return int(cells().size()); }
    PaintedItem item(int index) const override
    {
        const std::vector<DrawnCell> all = cells();
        // An index out of range answers an empty item.
        if (index < 0 || index >= int(all.size()))
            return {};
        const DrawnCell& drawn = all[std::size_t(index)];
        // The area a click reaches, from the cell's origin to the next cell's.
        const MonthGridGeometry g = m_view.grid();
        const TwipsPoint at = CellOrigin(g, drawn.cell);
        // The third value marks the item for the selected day.
        return {QString::fromStdString(SpokenDay(drawn.day, TheCalendar().context())), TwipsRect(at.x, at.y, g.w, g.h),
                drawn.day == Selection().day()};
    }
    int indexAt(QPoint point) const override
    {
        // A point in pixels is turned into twips, then into the grid cell under it; a cell without
        // a drawn day, or outside the grid, answers -1.
        const GridCell cell = CellAt(m_view.grid(), PixelsToTwips(point.x()), PixelsToTwips(point.y()));
        const std::vector<DrawnCell> all = cells();
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].cell == cell)
                return int(i);
        }
        return -1;
    }

private:
    // Row by row, then column by column, skipping cells that show no day: when row 0 shows days
    // only in columns 3 to 6, index 0 is column 3.
    std::vector<DrawnCell> cells() const
    {
        std::vector<DrawnCell> drawn;
        for (int r = 0; r < MonthGridRows; ++r) {
            for (int c = 0; c < MonthGridColumns; ++c) {
                if (const std::optional<DayNumber> n = m_view.drawnDayOfCell({c, r}))
                    drawn.push_back({{c, r}, *n});
            }
        }
        return drawn;
    }

    // Held by reference, so the view must outlive this list.
    const MonthWindow& m_view;
};

}  // namespace

std::unique_ptr<PaintedItems> MonthDayItems(const MonthWindow& view)
{
    return std::make_unique<MonthDays>(view);
}
