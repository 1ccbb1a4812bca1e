// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface_widget.h"
#include "engine/day_numbers.h"
#include "year/year_grid_layout.h"

#include <array>
#include <optional>

class ClickableLabel;
class GridOptionsButton;
class KeyPreview;
class QLineEdit;
class QPushButton;
class QTimer;
struct YearTables;

// The year grid's measures on the window: the defaults of the views' metrics table.
YearGridMetrics ScreenYearGridMetrics();

// The main window, the year view: a page of month columns, one row per day, driven by the
// year box, the page buttons, the scroll button, clicks and the keyboard. It opens the
// first names and the year's statistics for the other windows (through the window hub,
// ui/window_hub.h), and its timer keeps the calendar in step with the system date.
class YearWindow : public SurfaceWidget {
    Q_OBJECT
public:
    explicit YearWindow(QWidget* parent = nullptr);

    // Start-up: the built-in tables, the temporary folder, the reference date (the
    // command line's date, or nothing for today), the year drawn, the moon icon, the timer.
    void startUp(const std::optional<CivilDate>& referenceDate);

    // --- The grid (year_grid.cpp) ---
    // Draws page `page` with the given measures on the window, or on a printer surface
    // (the window's controls stay as they are then).
    void Draw_Year(int page, Surface& target, const YearGridMetrics& metrics);
    // Draws page `page` on the window, with the window's measures.
    void Draw_Year(int page) { Draw_Year(page, surface(), m_metrics); }

    // --- Printing (year_print.cpp) ---
    // F12: the shown page, or the whole year in two bands when the window is maximised,
    // on one sheet with its frames and the logo; then the window is shown again.
    void PrintYear();

    // --- Input (year_window.cpp) ---
    // Steps the display options 2 -> 0 -> 1 -> 3 -> 2 and redraws.
    void Toggle_Semaines();
    // The display options of the grid, SHOW_WEEKS | SHOW_FRAMES; setting them redraws.
    int displayOptions() const { return m_metrics.displayOptions; }
    void setDisplayOptions(int options);
    // The window's key handlers, the program's central key dispatcher; `shift` is the
    // shift state (ui/key_codes.h).
    void keyDown(int& keyCode, int shift = 0);
    void Form_KeyPress(int keyAscii);
    void keyUp(int keyCode);
    // The year box's key handlers: digits and Backspace typed, 32 goes to today, Esc
    // quits, the box's own editing keys (Ctrl+A, Ctrl+C, Ctrl+V...) reach it, anything
    // else discarded (keyAscii set to 0); arrows step the year.
    void Annee_KeyPress(int& keyAscii);
    void Annee_KeyUp(int keyCode);
    void Page_Precedente_Click();
    void Page_Suivante_Click();
    void Scrollmois_Click();
    // Space or a double click in the year box: today's year on the page of today's month.
    void GoToToday();
    // Shows a year: the year box names it, and the grid and the caption follow.
    void showYear(int year);
    // A window taller than its screen's free area (a large scale on a small screen) is
    // made to fit it; the rows it no longer shows scroll.
    void fitIntoScreen();

    // --- Start-up and clock (year_clock.cpp) ---
    // The window's icon: the moon picture of the eighth of the lunation at j.
    void SetWindowMoonIcon(JulianDay j);
    void clockTick();
    // After a preference changed: the year drawn again, and every open view.
    void RedrawViews();
    void RestartClock();
    void StopClock();

    // The state that printing and the tests read.
    int MonthsPerPage() const { return m_monthsPerPage; }
    int PageIndex() const { return m_pageIndex; }
    void setPageIndex(int page) { m_pageIndex = page; }
    int RowOffset() const { return m_rowOffset; }
    int RowOffsetMax() const { return m_rowOffsetMax; }
    int ShownYear() const { return m_shownYear; }
    // The grid's measures on the window; printing makes its own from them.
    const YearGridMetrics& gridMetrics() const { return m_metrics; }
    // The reference date: the command-line date, or today at start-up; the day sheet
    // changes it.
    DayNumber referenceDay() const { return m_referenceDay; }
    // The page last drawn in the window, laid out; empty outside 1583..5000.
    const YearGridLayout& shownLayout() const { return m_shownLayout; }
    int AnchorMonth() const { return m_anchorMonth; }
    int ClockSync() const { return m_clockSync; }
    QLineEdit* Annee() const { return m_annee; }
    QPushButton* Scrollmois() const { return m_scrollmois; }
    QPushButton* Page_Precedente() const { return m_pagePrecedente; }
    QPushButton* Page_Suivante() const { return m_pageSuivante; }
    GridOptionsButton* gridOptionsButton() const { return m_gridOptions; }
    // Title label c (0..11), or none when it has not been created.
    ClickableLabel* monthTitle(int c) const { return m_monthTitles[std::size_t(c)]; }
    QTimer* clockTimer() const { return m_clockTimer; }

protected:
    // The selected day's bar, when the shown page holds the day, and the focus frame
    // while the grid has the keyboard.
    void paintOver(Surface& shown) const override;
    // Tab and Shift+Tab go round the year box, the grid (the window itself), and the
    // scroll and options buttons.
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    // The window manager's frame, known once the window is first painted, is fitted too.
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void registerInHub();
    // The selection moved: the bars of both days painted again.
    void repaintSelection(DayNumber before, DayNumber now);
    // The year box edited by the user.
    void Annee_Change();
    void setShownYear(int year);
    void redrawDayViews();
    // The views follow the calendar's new today.
    void showNewToday();
    void fitToSize();
    void placeYearBox();
    void fitYearBox();
    // Page `page` of the shown year laid out with the given measures; without days outside
    // 1582..5001.
    YearGridLayout pageLayout(int page, const YearGridMetrics& metrics) const;
    int typedYear() const;
    // --- The grid by keyboard (year_grid_keys.cpp) ---
    // The day the grid's keys move from and Return opens: the selected day, or the
    // reference day while none is selected. The grid's focus frame stands on it.
    DayNumber dayToOpen() const;
    // An arrow, Home or End in the grid: the selection moved, the page turned to it.
    // False for the other keys.
    bool moveInGrid(int keyCode);
    // The page, the year and the scroll that show day `day`.
    void turnToDay(DayNumber day);
    // F3 and F6, which the manual's links ask for too.
    void openFirstNames();
    void openYearStatistics();
    void monthTitleClick(int index);
    ClickableLabel* titleLabel(int c);
    void hideTitlesFrom(int first);
    // The text that stands for the grid of a year outside 1583..5000, on the window or
    // on paper.
    void drawOutOfRange(Surface& target, const YearGridMetrics& metrics);
    // The font of the month titles, on the window and on paper.
    static QFont TitleFont();

    QLineEdit* m_annee = nullptr;
    QPushButton* m_pagePrecedente = nullptr;
    QPushButton* m_pageSuivante = nullptr;
    QPushButton* m_scrollmois = nullptr;
    GridOptionsButton* m_gridOptions = nullptr;
    ClickableLabel* m_aboutPicture = nullptr;
    std::array<ClickableLabel*, 12> m_monthTitles{};
    QTimer* m_clockTimer = nullptr;
    KeyPreview* m_keyPreview = nullptr;

    int m_monthsPerPage = 3;  // n; -1 while minimised
    int m_pageIndex = 0;      // p
    int m_shownYear = 0;
    DayNumber m_referenceDay = 0;
    int m_rowOffset = 0;      // rows scrolled away at the top
    YearGridMetrics m_metrics = ScreenYearGridMetrics();
    YearGridLayout m_shownLayout;
    int m_rowOffsetMax = 0;
    int m_anchorMonth = 1;    // the month that paging follows
    bool m_inResize = false;
    bool m_fitFrameToScreen = false;  // shown, not yet painted
    int m_clockSync = -1;     // -1 restarted, 1..59 seconds seen, 0 aligned
};
