// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/day_list_items.h"

#include "stats/spoken_rows.h"
#include "ui/desktop_calendar.h"
#include "ui/painted_items.h"
#include "views/stats/day_list_window.h"

#include <QTreeWidget>

namespace {

// Holds references to the window and its list, which must outlive it; texts come from the window's
// rows, whose order showRows keeps in the tree.
class DayListRows : public PaintedItems {
public:
    DayListRows(const DayListWindow& window, const QTreeWidget& list) : m_window(window), m_list(list) {}

    QString listName() const override { return m_list.accessibleName(); }
    int count() const override { return m_list.topLevelItemCount(); }
    PaintedItem item(int index) const override
    {
        const QTreeWidgetItem* row = m_list.topLevelItem(index);
        // Guards a missing row and a tree holding more rows than the window's list of days.
        if (!row || index >= int(m_window.rows().size()))
            return {};
        const QRect inView = m_list.visualItemRect(row);
        // visualItemRect is in viewport coordinates; the rectangle is moved into the list's own,
        // in which indexAt also takes its points.
        return {QString::fromStdString(SpokenDayListRow(m_window.rows()[std::size_t(index)], TheCalendar().context())),
                QRect(m_list.viewport()->mapTo(&m_list, inView.topLeft()), inView.size()),
                row->isSelected()};
    }
    int indexAt(QPoint point) const override
    {
        const QPoint inView = m_list.viewport()->mapFrom(&m_list, point);
        // A point on the header or frame, outside the viewport, names no row.
        if (!m_list.viewport()->rect().contains(inView))
            return -1;
        // A point below the last row gives a null item, for which indexOfTopLevelItem returns -1.
        return m_list.indexOfTopLevelItem(m_list.itemAt(inView));
    }

private:
    const DayListWindow& m_window;
    const QTreeWidget& m_list;
};

}  // namespace

std::unique_ptr<PaintedItems> DayListItems(const DayListWindow& window, const QTreeWidget& list)
{
    return std::make_unique<DayListRows>(window, list);
}
