#include "views/year/year_day_cells.h"

#include "drawing/twips.h"
#include "engine/spoken_day.h"
#include "engine/year.h"
#include "ui/desktop_calendar.h"
#include "ui/painted_items.h"
#include "ui/shared_state.h"
#include "views/year/year_window.h"
#include "year/week_rows.h"

#include <algorithm>

namespace {

int G(GridKey key)
{
    return GridMetrics()[key];
}

// The month of page column c, or 0 for a column past December or off the page.
int MonthOfColumn(const Form1& view, int c)
{
    const int n = view.MonthsPerPage();
    if (c < 0 || c >= n)
        return 0;
    const int m = 1 + view.PageIndex() * n + c;
    return m <= 12 ? m : 0;
}

class YearDays : public PaintedItems {
public:
    explicit YearDays(const Form1& view) : m_view(view) {}

    QString listName() const override { return QStringLiteral("Jours"); }
    int count() const override { return int(m_view.shownLayout().cells.size()); }
    PaintedItem item(int index) const override
    {
        const YearGridLayout& layout = m_view.shownLayout();
        const auto cells = ReadingOrder(layout);
        if (index < 0 || index >= int(cells.size()))
            return {};
        const TwipsBox& box = cells[std::size_t(index)]->box;
        const DayNumber day = cells[std::size_t(index)]->day;
        return {QString::fromStdString(SpokenDay(day, TheCalendar().context())), TwipsRect(box.left, box.top, box.width, box.height),
                day == Shared().SelDay};
    }
    int indexAt(QPoint point) const override
    {
        const YearGridLayout& layout = m_view.shownLayout();
        const auto* hit = CellAt(layout, {PixelsToTwips(point.x()), PixelsToTwips(point.y())});
        const auto cells = ReadingOrder(layout);
        const auto found = std::find(cells.begin(), cells.end(), hit);
        return hit && found != cells.end() ? int(found - cells.begin()) : -1;
    }

private:
    const Form1& m_view;
};

}  // namespace

std::optional<DayNumber> YearDayAt(const Form1& view, double x, double y)
{
    const int c = FloorToInt((x - G(GM_ColumnLeft)) / G(GM_ColumnWidth));
    const int r = FloorToInt((y - G(GM_TitleTop)) / G(GM_RowHeight));
    const int m = MonthOfColumn(view, c);
    if (m == 0 || r <= 0)
        return std::nullopt;
    const auto tables = TablesFor(view.ShownYear(), TheCalendar().context());
    const YearTables& t = *tables;
    const int d = Row_Day(r, FirstSundayOf(t.weekday(1, m)), view.RowOffset()) - 1;
    if (d < 1 || d > t.MonthLengths[std::size_t(m)])
        return std::nullopt;
    return DayNumberOf(d, m, view.ShownYear());
}

std::unique_ptr<PaintedItems> YearDayItems(const Form1& view)
{
    return std::make_unique<YearDays>(view);
}
