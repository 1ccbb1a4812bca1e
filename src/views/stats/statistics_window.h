// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface_widget.h"
#include "stats/statistics.h"

#include <QString>
#include <QStringList>

#include <string>

// The statistics window: the counts of a year, a month or a period, one coloured row per
// category with its value, a " +" beside the categories that stand out, and the moon
// glyphs beside the moon-phase rows. Everything is drawn on the window's own surface,
// whose vertical unit is slightly under a twip so that the 18 rows fill it. A click on a
// row lists its days in the day list; a click on the title, or Page Up and Page Down,
// steps the year, the month or a day of the period. Made on first use, then shown and
// hidden.
class StatisticsWindow : public SurfaceWidget {
    Q_OBJECT
public:
    explicit StatisticsWindow(QWidget* parent = nullptr);

    // Shows the window and draws the statistics of a year, a month or a period (its days
    // in order). Refreshes an open day list.
    void ShowStatistics(const StatRequest& request);

    // A mouse button down at (x, y) in the window's units (button 1 left, 2 right, 4
    // middle): a row opens its day list, the title area steps the statistics.
    void Form_MouseDown(int button, double x, double y);
    // The day list of row `category` (a StatCategory), as a click on it; a row that the
    // statistics shown do not have does nothing.
    void listRow(int category);

    const StatRequest& statRequest() const { return m_request; }
    int statCategory() const { return m_category; }
    // The row that Up and Down select and Return opens; -1 before the first of these keys.
    int selectedRow() const { return m_selectedRow; }
    const QString& statTitle() const { return m_title; }
    // The counts shown, the rows drawn, and where row `row` stands in the window's pixels.
    const StatResult& counts() const { return m_counts; }
    int rowCount() const;
    QRect rowRect(int row) const;

signals:
    // What the day list follows (stat_windows.cpp puts the two together): the title of
    // the statistics about to be counted; the statistics drawn, for an open list to
    // show them again; a row clicked, whose days are to be listed.
    void titleChanged(const QString& title);
    void statisticsShown(const StatRequest& request, StatCategory category);
    void categoryChosen(const QString& label, const QString& title, const StatRequest& request,
                        StatCategory category);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    // The second press of a double click: its first press has already acted.
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    // The image, and a frame around the selected row, which the image does not hold.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void drawTitle(const StatSpan& span);
    void drawRows();
    // Under the rows, why their values are empty: the lines, where they start in the
    // window's units, the window grown to show them all (and back to its height once
    // they are gone), and the lines drawn.
    QStringList refusalLines(const std::string& why) const;
    double refusalTop() const;
    void fitHeightTo(qsizetype refusalLineCount);
    void drawRefusal(const QStringList& lines);
    void stepTitle(int step, double y);
    // The row at height y in the window's units; -1 above the rows and below the last.
    int rowAt(double y) const;
    void keyDown(int& keyCode, int shift);
    void keyUp(int& keyCode);
    void selectRow(int row);

    StatRequest m_request;
    StatCategory m_category = SC_Days;
    int m_selectedRow = -1;
    QString m_title;
    StatResult m_counts;  // of the statistics shown
    int m_heightBeforeRefusal = 0;  // pixels; 0 while the window has not grown for one
};
