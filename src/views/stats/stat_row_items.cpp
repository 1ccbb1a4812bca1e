// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/stat_row_items.h"

#include "stats/spoken_rows.h"
#include "ui/painted_items.h"
#include "views/stats/statistics_window.h"

namespace {

// Reads the statistics window at each call and keeps no copy of its rows, so the count, names and
// rectangles always follow the request now shown; the referenced window must outlive this object.
class StatRows : public PaintedItems {
public:
    explicit StatRows(const StatisticsWindow& view) : m_view(view) {}

    QString listName() const override { return QStringLiteral("Statistiques"); }
    int count() const override { return m_view.rowCount(); }
    PaintedItem item(int index) const override
    {
        // An index past the rows drawn (a period draws fewer rows than a year or a month) gives an
        // empty item.
        if (index < 0 || index >= count())
            return {};
        return {QString::fromStdString(SpokenStatRow(m_view.counts(), index)), m_view.rowRect(index),
                index == m_view.selectedRow()};
    }
    int indexAt(QPoint point) const override
    {
        // Only the vertical position decides, since each row rectangle spans the window's whole
        // width; a point in the title area gives -1.
        for (int i = 0; i < count(); ++i) {
            if (m_view.rowRect(i).contains(point))
                return i;
        }
        return -1;
    }

private:
    const StatisticsWindow& m_view;
};

}  // namespace

std::unique_ptr<PaintedItems> StatRowItems(const StatisticsWindow& view)
{
    return std::make_unique<StatRows>(view);
}
