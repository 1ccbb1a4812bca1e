// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/month/month_window.h"

#include "drawing/fonts.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/year.h"
#include "month/month_view_controls.h"
#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/lazy_window.h"
#include "ui/painted_items.h"
#include "ui/quit.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/month/month_day_cells.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

// Client area of the window, in twips.
constexpr double FormWidth = 9405;
// FormWidth and FormHeight are the client size the constructor passes through TwipsRect to
// resize(), so the window opens at this size whatever the screen's twips-to-pixel ratio.
constexpr double FormHeight = 7035;

// The box of the control named in the view's table.
const TwipsBox& BoxOf(const QString& name)
{
    // The name given to MakeLabel and MakeButton is used both as the control's object name and as
    // the entry looked up here, so renaming a control means changing its entry in
    // MonthViewControls too.
    return PlaceOf(MonthViewControls, name.toStdString()).box;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QFont& font, const QColor& text,
                  const QColor& ground)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // Without auto-fill the QPalette::Window colour set below would not be painted, and the green
    // titles would show the window's white behind them.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, ground);
    label->setPalette(palette);
    const TwipsBox& box = BoxOf(name);
    // Size and place come from the control table in twips, so the label ignores any size its text
    // would suggest.
    PlaceAt(label, box.left, box.top, box.width, box.height);
    return label;
}

// The tool tip, without its full stop, is also the name a screen reader says: the captions
// are arrows, or nothing.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption,
                        double points, const QString& toolTip)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    // Every full stop is removed, not only the last: "Mois précédent." is announced as "Mois
    // précédent".
    button->setAccessibleName(QString(toolTip).remove(u'.'));
    QFont font = button->font();
    // The point size is set on a copy of the button's own font, so only size and weight change
    // from the fixed look.
    font.setPointSizeF(points);
    font.setBold(true);
    button->setFont(font);
    button->setToolTip(toolTip);
    const TwipsBox& box = BoxOf(name);
    PlaceAt(button, box.left, box.top, box.width, box.height);
    return button;
}

}  // namespace

MonthWindow::MonthWindow(QWidget* parent)
    : SurfaceWidget(parent)
{
    // The widget and its drawing surface get the same Arial font, so text drawn on the surface
    // matches the labels' look.
    UseFixedLook(this, ArialFont(WindowFontSize, true));
    setBackColor(Qt::white);
    surface().setFontName(WindowFontName);
    surface().setFontSize(WindowFontSize);
    surface().setFontBold(true);
    resize(TwipsRect(0, 0, FormWidth, FormHeight).size());
    // With no main window the month window keeps the default icon.
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
    createControls();
    // The window, not its first button, has the keyboard when it opens: Space shows or
    // hides the today strip until the user clicks a button or reaches one with Tab.
    setFocusPolicy(Qt::ClickFocus);
    // setFocus comes after the focus policy, before handleKeys installs the key preview.
    setFocus();
    handleKeys();
    // Each selection change repaints the cells of both the old and the new day over the current
    // image, without drawing the whole month again.
    connect(&Selection(), &DaySelection::changed, this, &MonthWindow::repaintSelection);
    ExposePaintedItems(this, MonthDayItems(*this));
}

void MonthWindow::createControls()
{
    const QColor green(0, 128, 0);
    // The window's Base colour is the ground of the week numbers and weekday headings, so they
    // blend with the grid rather than the titles.
    const QColor window = palette().color(QPalette::Base);
    m_monthTitle = MakeLabel(this, QStringLiteral("Label1"), ArialFont(18, false), Qt::white, green);
    m_yearTitle = MakeLabel(this, QStringLiteral("Label3"), ArialFont(9.75, true), Qt::white, green);
    m_weekHeading = MakeLabel(this, QStringLiteral("Label2"), ArialFont(8.25, false), palette().color(QPalette::Dark),
                         Qt::white);
    // The week heading overrides the centred alignment that MakeLabel gives every label.
    m_weekHeading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_weekHeading->setText(QStringLiteral("Semaine"));
    // Rows are numbered from 0, giving object names AffSem0 up to AffSem5 for six rows.
    for (int r = 0; r < MonthGridRows; ++r)
        m_weekNumbers[r] = MakeLabel(this, QStringLiteral("AffSem%1").arg(r), ArialFont(14.25, true),
                                QColor(128, 128, 128), window);
    // Placed and named by each drawing.
    for (int c = 0; c < MonthGridColumns; ++c) {
        // Column 6 is the last weekday column and the only one in dark red; the others are black.
        m_weekdayHeadings[c] = MakeLabel(this, QStringLiteral("AffJourSem%1").arg(c), ArialFont(12, true),
                                   c == 6 ? QBColor(Palette::DarkRed) : Qt::black, window);
        m_weekdayHeadings[c]->hide();
    }
    // This runs before the icon labels exist, so the filter covers the titles, headings and week
    // numbers only; the icons get no filter and let clicks through instead.
    for (QLabel* label : findChildren<QLabel*>())
        label->installEventFilter(this);
    // The loop starts at 1, leaving m_ikon[0] null, so slots 1..42 match the one-based count of
    // cells a drawing uses.
    for (std::size_t j = 1; j < m_ikon.size(); ++j) {
        m_ikon[j] = new QLabel(this);
        m_ikon[j]->setObjectName(QStringLiteral("Ikon_%1").arg(j));
        // Without this the icons laid over the cells would take the clicks that mousePressEvent
        // needs to select a day.
        m_ikon[j]->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ikon[j]->setAccessibleName(QStringLiteral("Illustration du jour"));
        m_ikon[j]->hide();
    }

    // Each year button lies under its month button and shows as a frame around it.
    m_anPrecedent = MakeButton(this, QStringLiteral("an_precedent"), QString(), 8.25,
                              QStringLiteral("An précédent."));
    m_anSuivant = MakeButton(this, QStringLiteral("an_suivant"), QString(), 8.25,
                            QStringLiteral("An suivant."));
    m_pagePrecedente = MakeButton(this, QStringLiteral("Page_Precedente"), QStringLiteral("◄"), 18,
                                 QStringLiteral("Mois précédent."));
    m_pageSuivante = MakeButton(this, QStringLiteral("Page_Suivante"), QStringLiteral("►"), 18,
                               QStringLiteral("Mois suivant."));
    m_semPrec = MakeButton(this, QStringLiteral("Sem_Prec"), QStringLiteral("▲"), 8.25,
                          QStringLiteral("Semaine précédente."));
    m_semSuiv = MakeButton(this, QStringLiteral("Sem_Suiv"), QStringLiteral("▼"), 8.25,
                          QStringLiteral("Semaine suivante."));
    connect(m_anPrecedent, &QPushButton::clicked, this, &MonthWindow::an_precedent_Click);
    connect(m_anSuivant, &QPushButton::clicked, this, &MonthWindow::an_suivant_Click);
    connect(m_pagePrecedente, &QPushButton::clicked, this, &MonthWindow::Page_Precedente_Click);
    connect(m_pageSuivante, &QPushButton::clicked, this, &MonthWindow::Page_Suivante_Click);
    connect(m_semPrec, &QPushButton::clicked, this, &MonthWindow::Sem_Prec_Click);
    connect(m_semSuiv, &QPushButton::clicked, this, &MonthWindow::Sem_Suiv_Click);
}

MonthGridGeometry MonthWindow::grid() const
{
    const GridMetricsTable& g = GridMetrics();
    // The metrics are read from the shared table on every call, so a change to the table shows up
    // in the next click or drawing.
    return {g[GM_MonthSheetLeft], g[GM_MonthSheetTop], g[GM_MonthCellWidth], g[GM_MonthCellHeight]};
}

void MonthWindow::showMonth(std::optional<YearMonth> month)
{
    // With no month given, the stored year is used if one was shown, else the year view's year;
    // e.g. before any display m_monthYear is 0 and m_monthIndex 0, giving month 1 of the shown
    // year.
    if (!month)
        month = YearMonth{m_monthYear > 0 ? m_monthYear : Windows().ShownYear(), std::max(m_monthIndex, 0) + 1};
    // showMonth speaks in months 1..12, Mois_Display in 0..11.
    Mois_Display(month->year, month->month - 1);
}

void MonthWindow::Mois_Display(int ac, int mth, Surface& dest)
{
    // Other windows only ask for shown years; anything else is refused.
    if (!IsWorkingYear(ac) || mth < 0 || mth > 11)
        return;
    // Mois_Affiche takes a month 1..12 as voirmois, and a non-zero voirmois is what draws month
    // mode; the stored month and year change only after a request passes the checks above.
    Mois_Affiche(FirstWeekOfMonth(mth + 1, ac), mth + 1, dest);
    m_monthIndex = mth;
    m_monthYear = ac;
}

void MonthWindow::Mois_Revois(Surface& dest)
{
    // A non-zero mode redraws from the stored month and year; week mode redraws from the stored
    // first week with voirmois 0.
    if (m_monthMode != 0)
        Mois_Display(m_monthYear, m_monthIndex, dest);
    else
        Mois_Affiche(m_firstWeek, 0, dest);
}

void MonthWindow::showPage(const std::optional<MonthPage>& page)
{
    // An empty page leaves the view and its stored month as they are.
    if (page)
        Mois_Display(page->year, page->monthIndex);
}

void MonthWindow::Sem_Prec_Click()
{
    // Each week button draws in week mode; at the first or last week allowed, Mois_Affiche changes
    // nothing and the click has no effect.
    Mois_Affiche(m_firstWeek - 1, 0, surface());
}

void MonthWindow::Sem_Suiv_Click()
{
    Mois_Affiche(m_firstWeek + 1, 0, surface());
}

void MonthWindow::Page_Suivante_Click()
{
    // The neighbouring page is worked out from the month shown last, even while the view is in
    // week mode.
    showPage(NextMonthPage({m_monthYear, m_monthIndex}));
}

void MonthWindow::Page_Precedente_Click()
{
    showPage(PreviousMonthPage({m_monthYear, m_monthIndex}));
}

void MonthWindow::an_suivant_Click()
{
    showPage(NextYearPage({m_monthYear, m_monthIndex}));
}

void MonthWindow::an_precedent_Click()
{
    showPage(PreviousYearPage({m_monthYear, m_monthIndex}));
}

void MonthWindow::toggleWeekMode()
{
    // Month mode turns into week mode on the same first row; week mode into month mode
    // on the title month.
    m_monthMode = m_monthMode != 0 ? 0 : -1;
    // The redraw must follow the mode change, since Mois_Revois chooses its drawing from
    // m_monthMode.
    Mois_Revois();
}

bool MonthWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The labels take their own clicks: only the titles answer them.
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        // The cast rests on this filter being installed on labels in createControls.
        auto* label = static_cast<QLabel*>(watched);
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // A click is the left button, as on the day sheet's frames.
        if ((label == m_monthTitle || label == m_yearTitle) && mouse->button() == Qt::LeftButton
            && label->rect().contains(mouse->position().toPoint()))
            toggleWeekMode();
        // Releases on every filtered label are consumed, including the week numbers and headings
        // that do nothing with them.
        return true;
    }
    return SurfaceWidget::eventFilter(watched, event);
}

// The second press of a double click is not a mouse-down of its own, as in the year view:
// a day cell double-clicked stays selected, and the icons switch once.
void MonthWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default handler would call mousePressEvent again; accepting and doing nothing stops a
    // second Change_Day or illustration switch.
    event->accept();
}

void MonthWindow::mousePressEvent(QMouseEvent* event)
{
    if (m_monthYear < FirstWorkingYear)  // nothing shown yet
        return;
    const GridCell cell =
        CellAt(grid(), PixelsToTwips(event->position().x()), PixelsToTwips(event->position().y()));
    // A click whose computed day falls outside the working range does nothing at all, not even an
    // illustration change.
    if (!IsInWorkingRange(DayOfCell(m_firstWeek, cell)))
        return;
    if (const std::optional<DayNumber> n = drawnDayOfCell(cell))
        Change_Day(*n);
    else
        switchIllustration(IllustrationAfterClickBeside(m_illustrations->mode()));
}

std::optional<DayNumber> MonthWindow::drawnDayOfCell(GridCell cell) const
{
    const DayNumber n = DayOfCell(m_firstWeek, cell);
    // The bounds check comes before CellOrigin is used, so isCellDrawn is only asked about cells
    // on the six-row grid.
    const bool onGrid = cell.column >= 0 && cell.column < MonthGridColumns && cell.row >= 0
                        && cell.row < MonthGridRows;
    if (m_monthYear < FirstWorkingYear || !onGrid || !IsInWorkingRange(n)
        || !isCellDrawn(CellOrigin(grid(), cell)))
        return std::nullopt;
    return n;
}

void MonthWindow::switchIllustration(int mode)
{
    // m_illustrations may be the set shared with the day sheet, so the day sheet is shown again
    // below to match the new mode.
    m_illustrations->setMode(mode);
    Mois_Revois();
    if (Windows().DaySheetVisible())
        Windows().ShowOnDaySheet(Windows().ShownDay());
}

void MonthWindow::handleKeys()
{
    KeyHandlers keys;
    keys.onKeyDown = [this](int& keyCode, int shift) {
        // A close key closes the window and nothing else is tried for it.
        if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
            return;
        if (SharedKeyOf(keyCode) == SharedKey::TodayStrip) {
            Windows().ToggleTodayStrip();
            // Zeroing the code marks the key as handled, so it goes no further once the today
            // strip has been toggled.
            keyCode = 0;
        }
    };
    keys.onKeyPress = [](int& keyAscii) {
        if (SharedKeyOf(keyAscii) == SharedKey::Quit)
            Windows().Quit();
    };
    keys.onKeyUp = [this](int& keyCode, int) { keyUp(keyCode); };
    new KeyPreview(this, std::move(keys));
}

void MonthWindow::keyUp(int keyCode)
{
    // Shared keys are matched first and each returns, so a code that is a shared key never reaches
    // the page and F7 cases below.
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Help:
        Windows().ShowHelp(QStringLiteral("mois"));
        return;
    case SharedKey::FirstNames:
        Windows().OpenFirstNames();
        return;
    case SharedKey::Statistics:
        // The request takes the month as 1..12, hence the +1 on the stored index.
        Windows().ShowStatistics(StatMonthRequest{m_monthYear, m_monthIndex + 1});
        BringToFront(Windows().StatisticsWindow());
        return;
    case SharedKey::Print:
        Print_Month();
        return;
    default:
        break;
    }
    switch (keyCode) {
    case KeyCodes::PageUp:
        Page_Precedente_Click();
        break;
    case KeyCodes::PageDown:
        Page_Suivante_Click();
        break;
    case KeyCodes::F7:
        switchIllustration(IllustrationAfterBiorhythmKey(m_illustrations->mode()));
        break;
    default:
        break;
    }
}

void MonthWindow::closeEvent(QCloseEvent* event)
{
    // The user closing the last window on the screen ends the program, temporary files
    // deleted; otherwise the month window only hides and keeps its state.
    event->accept();
    const QWidget* main = Windows().mainWindow;
    // Only a close from the window system counts; close() from the close key is not spontaneous
    // and just hides the window, whatever the main window's state.
    if (event->spontaneous() && main && !main->isVisible())
        QTimer::singleShot(0, [] { QuitProgram(); });
}

void ConnectMonthView(QObject* owner, LazyWindow<MonthWindow>& month)
{
    WindowHub& hub = Windows();
    // Each lambda holds month by reference, so month must live as long as the hub connections
    // owned by owner.
    hub.ShowMonth.connect(owner, [&month](std::optional<YearMonth> shown) { month.get().showMonth(shown); });
    hub.MonthViewVisible.connect(owner, [&month] { return month.isVisible(); });
    hub.MonthWindow.connect(owner, [&month]() -> QWidget* { return month.ifMade(); });
}
