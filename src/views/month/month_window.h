// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "drawing/surface_widget.h"
#include "month/month_grid.h"
#include "ui/illustrations.h"
#include "ui/lazy_window.h"
#include "ui/page_announcer.h"
#include "views/month/month_cell_painter.h"

#include <QString>

#include <array>
#include <optional>

struct YearTables;

class QLabel;
class QPushButton;

// The month view: six weeks of large day cells, by month (month mode) or by free weeks
// (week mode), with the week numbers on the left, the week-day names above and the month
// and year in two green titles. The selected day shows its cell inverted, painted over the
// window's persistent image. Created on first use, it keeps its state while the program
// runs, also when the user closes it.
class MonthWindow : public SurfaceWidget {
    Q_OBJECT
public:
    explicit MonthWindow(QWidget* parent = nullptr);

    // Draws six rows from week `semaine` on dest (this window's surface or a printer's):
    // voirmois 0 for week mode, or the month 1..12 shown in month mode. Shows the window
    // and clears its image, also when dest is a printer. A week outside
    // FirstWeekShown..LastWeekShown changes nothing.
    void Mois_Affiche(WeekIndex semaine, int voirmois, Surface& dest);
    // Draws month mth (0..11) of year ac in month mode.
    void Mois_Display(int ac, int mth, Surface& dest);
    void Mois_Display(int ac, int mth) { Mois_Display(ac, mth, surface()); }
    // Draws `month`, or without one the month shown last (January of the year view's year
    // before the first display).
    void showMonth(std::optional<YearMonth> month);
    // Draws the view again in its current mode.
    void Mois_Revois(Surface& dest);
    void Mois_Revois() { Mois_Revois(surface()); }
    // F12: prints the view in its current mode with the logo right of the grid, then
    // draws the window again (month_print.cpp).
    void Print_Month();
    // Prints a label's caption on the printer, centred where the label stands, in its
    // font and text colour (white text printing black).
    void Print_Label(const QLabel* label, Surface& printer);

    // The cells' layout in twips, and the day of a cell that is drawn (a click on it
    // selects it); none for an empty cell or one off the grid.
    MonthGridGeometry grid() const;
    std::optional<DayNumber> drawnDayOfCell(GridCell cell) const;

    // The shown weeks and the month named in the titles.
    WeekIndex firstWeek() const { return m_firstWeek; }
    bool inMonthMode() const { return m_monthMode != 0; }
    // The illustrations the view draws: its own until the program hands it those it
    // shares with the day sheet.
    Illustrations& illustrations() { return *m_illustrations; }
    void shareIllustrations(Illustrations& shared) { m_illustrations = &shared; }
    int monthIndex() const { return m_monthIndex; }
    int monthYear() const { return m_monthYear; }

    // The buttons and the title labels.
    void Sem_Prec_Click();
    void Sem_Suiv_Click();
    void Page_Suivante_Click();
    void Page_Precedente_Click();
    void an_suivant_Click();
    void an_precedent_Click();
    void toggleWeekMode();

protected:
    // The selected day's cell inverted, when the window shows it.
    void paintOver(Surface& shown) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window's own font; the cells' names and day-of-year lines come back to it.
    static inline const QString WindowFontName = QStringLiteral("Arial");
    static constexpr double WindowFontSize = MonthWindowFontSize;

    void createControls();
    void handleKeys();
    void keyUp(int keyCode);
    void showPage(const std::optional<MonthPage>& page);
    void setTitles(const MonthTitle& title, int voirmois, Surface& dest);
    // The month and year of the titles, as screen readers name the window.
    void nameForScreenReaders(const MonthTitle& title);
    void drawWeekNumber(int row, int weekNumber, Surface& dest);
    void drawCellIcon(Surface& dest, TwipsPoint at, const std::string& labelCell);
    bool isCellDrawn(TwipsPoint at) const;
    void switchIllustration(int mode);
    // The selection moved: both days' cells painted again.
    void repaintSelection(DayNumber before, DayNumber now);

    // FirstWeek, MonthMode, MonthIndex, MonthYear: the week of the first row, the mode
    // (-1 month mode, 0 week mode), and the month (0..11) and year named in the titles;
    // the year is 0 before the first display.
    WeekIndex m_firstWeek = 0;
    Illustrations m_ownIllustrations;
    Illustrations* m_illustrations = &m_ownIllustrations;
    int m_monthMode = 0;
    int m_monthIndex = 0;
    int m_monthYear = 0;
    // The cells the window shows; none while it is cleared for printing.
    MonthCellsLayout m_shownLayout;
    PageAnnouncer m_pageAnnouncer{this};

    // The titles, and the headings of the week rows and weekday columns.
    QLabel* m_monthTitle = nullptr;
    QLabel* m_weekHeading = nullptr;
    QLabel* m_yearTitle = nullptr;
    std::array<QLabel*, MonthGridRows> m_weekNumbers{};
    std::array<QLabel*, MonthGridColumns> m_weekdayHeadings{};
    // The cells' icons in illustration mode 1, m_ikon[1..42] (m_ikon[0] is not used), laid
    // over the drawing and letting clicks through; each drawing takes the next slot for
    // every cell it draws.
    std::array<QLabel*, MonthGridRows * MonthGridColumns + 1> m_ikon{};
    int m_iconSlotsUsed = 0;
    QPushButton* m_pagePrecedente = nullptr;
    QPushButton* m_pageSuivante = nullptr;
    QPushButton* m_anPrecedent = nullptr;
    QPushButton* m_anSuivant = nullptr;
    QPushButton* m_semPrec = nullptr;
    QPushButton* m_semSuiv = nullptr;
};

// Puts the month view's entry points in the window hub (ShowMonth and whether it is
// visible), so that the year view's month titles and the day sheet reach it; ShowMonth
// makes `month` on first use. The entries are owned by `owner`, which holds `month`.
void ConnectMonthView(QObject* owner, LazyWindow<MonthWindow>& month);
