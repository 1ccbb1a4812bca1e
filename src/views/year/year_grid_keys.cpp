// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The grid by keyboard: Tab brings the focus to it, the arrows, Home and End move the
// selected day, and the page, the year and the scroll follow that day.

#include "views/year/year_window.h"

#include "drawing/twips.h"
#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/key_codes.h"
#include "ui/painted_items.h"
#include "ui/window_hub.h"
#include "views/year/grid_options_button.h"
#include "year/year_grid_moves.h"
#include "year/year_layout.h"

#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

std::optional<GridMove> GridMoveOf(int keyCode)
{
    switch (keyCode) {
    case KeyCodes::Left: return GridMove::PreviousDay;
    case KeyCodes::Right: return GridMove::NextDay;
    case KeyCodes::Up: return GridMove::PreviousWeek;
    case KeyCodes::Down: return GridMove::NextWeek;
    case KeyCodes::Home: return GridMove::MonthStart;
    case KeyCodes::End: return GridMove::MonthEnd;
    default: return std::nullopt;
    }
}

}  // namespace

DayNumber YearWindow::dayToOpen() const
{
    const DayNumber selected = Selection().day();
    return selected > 0 ? selected : m_referenceDay;
}

bool YearWindow::moveInGrid(int keyCode)
{
    const std::optional<GridMove> move = GridMoveOf(keyCode);
    if (!move)
        return false;
    const DayNumber from = dayToOpen();
    if (!IsInWorkingRange(from))
        return true;  // a reference date outside the calendar: no day to start from
    // Without a selection the first move starts from the reference day, which it selects
    // when the move leads nowhere else (Home on the 1st).
    const DayNumber to = MovedDay(from, *move);
    turnToDay(to);
    if (to == Selection().day())
        return true;
    // An open day sheet follows the selection, as after a click; a closed one stays
    // closed, so that the keyboard stays in the grid.
    if (Windows().DaySheetVisible())
        ShowAndSelectDay(to);
    else
        Selection().select(to);
    return true;
}

void YearWindow::turnToDay(DayNumber day)
{
    const CivilDate date = DateOfDayNumber(day);
    const int page = (date.month - 1) / std::max(m_monthsPerPage, 1);
    const int rowsShown = RowsShownFor(PixelsToTwips(height()), m_metrics.titleTop, m_metrics.rowHeight);
    const int offset = RowOffsetShowing(GridRowOf(day), m_rowOffset, m_rowOffsetMax, rowsShown);
    const bool otherPage = date.year != m_shownYear || page != m_pageIndex;
    if (!otherPage && offset == m_rowOffset)
        return;
    if (otherPage)
        m_anchorMonth = date.month;  // a resize keeps the page of the selected day
    m_pageIndex = page;
    m_rowOffset = offset;
    if (date.year != m_shownYear)
        showYear(date.year);
    else
        Draw_Year(m_pageIndex);
}

bool YearWindow::focusNextPrevChild(bool next)
{
    std::vector<QWidget*> stops{m_annee, this};
    for (QWidget* button : {static_cast<QWidget*>(m_scrollmois), static_cast<QWidget*>(m_gridOptions)}) {
        if (button->isVisibleTo(this) && button->isEnabled())
            stops.push_back(button);
    }
    const auto here = std::find_if(stops.begin(), stops.end(), [](const QWidget* stop) { return stop->hasFocus(); });
    const int count = int(stops.size());
    const int index = here == stops.end() ? 0 : int(here - stops.begin());
    const int step = here == stops.end() ? 0 : next ? 1 : -1;
    stops[std::size_t((index + step + count) % count)]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// The focus frame comes and goes with the focus, and a screen reader hears the day it is on.
void YearWindow::focusInEvent(QFocusEvent* event)
{
    SurfaceWidget::focusInEvent(event);
    update();
    AnnounceSelectionAgainLater(this);
}

void YearWindow::focusOutEvent(QFocusEvent* event)
{
    SurfaceWidget::focusOutEvent(event);
    update();
}
