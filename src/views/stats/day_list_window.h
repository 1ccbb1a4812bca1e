// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"
#include "stats/day_list.h"
#include "stats/statistics.h"

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class SurfaceWidget;

// The day list: the days of one statistics category over the shown span, one row each
// with its thirteen fields (the sort keys in hidden columns), sortable by any column; a
// click on a row goes to that day. In the same place, the export panel writes the list
// by days, weeks or months for a spreadsheet. Made on first use, then shown and hidden.
class DayListWindow : public QWidget {
    Q_OBJECT
public:
    explicit DayListWindow(QWidget* parent = nullptr);

    // Lists the days of the category over the span of the request and shows the window,
    // with the moon glyph of a moon-phase category.
    void Display_Detail_Stat(const StatRequest& request, StatCategory category);
    // Label1 and the caption: the category; Label2: the statistics' title.
    void setCategoryLabel(const QString& label);
    void setStatTitle(const QString& title);

    // Shows the export panel in place of the list, or the list in place of the panel.
    void Export_Stat();
    // The export panel shown (and the list hidden), or the list shown.
    void showExportPanel(bool shown);
    // Writes the list, in its current order, to the export file of kind ty (ExportKind)
    // in the working folder; a failure is told in a message box naming the file.
    void Export_Dates(int ty);

    // A click on the list's row `row` (0 first, as shown): goes to its day.
    void dayRowClick(int row);
    // A click on the title of list column `column` (1..13): sorts the rows by it.
    void dayColumnClick(int column);

    // The rows in their shown order.
    const std::vector<DayListRow>& rows() const { return m_rows; }

    // The window whose icon shows the progress of the counting (the statistics window).
    void setProgressWindow(QWidget* window) { m_progressWindow = window; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void createControls();
    void showRows();
    void showCategoryGlyph(int idx);
    void keyUp(int& keyCode);
    // The day of the list's row `row` (0 first, as shown); none for a row that is not there.
    std::optional<DayNumber> dayOfRow(int row) const;

    QLabel* m_categoryLabel = nullptr;
    QLabel* m_statTitle = nullptr;
    SurfaceWidget* m_moon = nullptr;
    QTreeWidget* m_dayRows = nullptr;
    QFrame* m_exportPanel = nullptr;
    QLabel* m_exportCaption = nullptr;
    QPushButton* m_exportDaysButton = nullptr;
    QPushButton* m_exportWeeksButton = nullptr;
    QPushButton* m_exportMonthsButton = nullptr;
    QPushButton* m_cancelExportButton = nullptr;

    std::vector<DayListRow> m_rows;
    QPointer<QWidget> m_progressWindow;
    // The week days of the first and last day of the last span listed, for the export.
    int m_startWeekday = 0;
    int m_endWeekday = 0;
    bool m_ascending = true;  // flipped before each sort, so the first sort descends
};
