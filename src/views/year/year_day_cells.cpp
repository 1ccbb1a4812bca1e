#include "views/year/year_day_cells.h"

#include "drawing/twips.h"
#include "engine/spoken_day.h"
#include "engine/year.h"
#include "ui/painted_items.h"
#include "ui/shared_state.h"
#include "views/year/year_window.h"
#include "year/week_rows.h"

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
    int count() const override { return int(cells().size()); }
    PaintedItem item(int index) const override
    {
        const std::vector<YearDayCell> all = cells();
        if (index < 0 || index >= int(all.size()))
            return {};
        const YearDayCell& cell = all[std::size_t(index)];
        const QRectF& r = cell.twips;
        return {QString::fromStdString(SpokenDay(cell.day)),
                TwipsRect(r.x(), r.y(), r.width(), r.height()), cell.day == Shared().SelDay};
    }
    int indexAt(QPoint point) const override
    {
        const std::optional<DayNumber> day = YearDayAt(m_view, PixelsToTwips(point.x()), PixelsToTwips(point.y()));
        const std::vector<YearDayCell> all = cells();
        for (std::size_t i = 0; day && i < all.size(); ++i) {
            if (all[i].day == *day)
                return int(i);
        }
        return -1;
    }

private:
    std::vector<YearDayCell> cells() const { return YearDayCells(m_view); }

    const Form1& m_view;
};

}  // namespace

std::vector<YearDayCell> YearDayCells(const Form1& view)
{
    std::vector<YearDayCell> cells;
    const int year = view.ShownYear();
    if (!IsWorkingYear(year))
        return cells;
    const auto tables = TablesFor(year);
    const YearTables& t = *tables;
    for (int c = 0; MonthOfColumn(view, c) != 0; ++c) {
        const int m = MonthOfColumn(view, c);
        const int q = FirstSundayOf(t.weekday(1, m));
        for (int d = 1; d <= t.MonthLengths[std::size_t(m)]; ++d) {
            const int r = Week_Row(d, q, view.RowOffset());
            if (r < 0)
                continue;
            cells.push_back({DayNumberOf(d, m, year),
                             QRectF(G(GM_ColumnLeft) + c * G(GM_ColumnWidth), G(GM_TitleTop) + G(GM_RowHeight) * (r + 1.0),
                                    G(GM_ColumnWidth) - G(GM_ColumnGap), G(GM_RowHeight))});
        }
    }
    return cells;
}

std::optional<DayNumber> YearDayAt(const Form1& view, double x, double y)
{
    const int c = FloorToInt((x - G(GM_ColumnLeft)) / G(GM_ColumnWidth));
    const int r = FloorToInt((y - G(GM_TitleTop)) / G(GM_RowHeight));
    const int m = MonthOfColumn(view, c);
    if (m == 0 || r <= 0)
        return std::nullopt;
    const auto tables = TablesFor(view.ShownYear());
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
