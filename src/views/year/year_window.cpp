// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window's controls and input: the year box, the page and scroll buttons, the
// month titles, clicks on the grid, resizing and the central key dispatcher.

#include "views/year/year_window.h"

#include "drawing/fonts.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/year.h"
#include "ui/change_day.h"
#include "ui/clickable_label.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/painted_items.h"
#include "ui/quit.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/year/about_box.h"
#include "views/year/grid_options_button.h"
#include "views/year/year_box_accessible.h"
#include "views/year/year_day_cells.h"
#include "year/year_layout.h"
#include "year/year_view_controls.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>
#include <QWindow>

namespace {

const QColor Paper(255, 255, 245);
constexpr double DesignLeft = 1890;
constexpr double DesignTop = 495;
constexpr double DesignWidth = 6405;
constexpr double DesignHeight = 8205;
const double DesignYearBoxWidth = PlaceOf(YearViewControls, "Annee").box.width;

// Places a control where the view's table puts it.
void PlaceFromTable(QWidget* control, std::string_view name)
{
    const TwipsBox& box = PlaceOf(YearViewControls, name).box;
    PlaceAt(control, box.left, box.top, box.width, box.height);
}

// The small picture at the top left that opens the about box.
QPixmap aboutPicture()
{
    const TwipsBox& place = PlaceOf(YearViewControls, "Image2").box;
    QPixmap picture(TwipsRect(0, 0, place.width, place.height).size());
    picture.fill(Paper);
    QPainter p(&picture);
    p.setPen(QBColor(Palette::DarkBlue));
    p.setFont(ArialFont(6.75, true));
    p.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("© Calendrier"));
    return picture;
}

// The characters that the year box's own editing keys give, the keys its context menu
// lists: Ctrl+A (select all), Ctrl+C, Ctrl+X and Ctrl+V (copy, cut, paste), Ctrl+Z and
// Ctrl+Shift+Z or Ctrl+Y (undo, redo). They type nothing; a paste stops at four digits as
// typing does.
bool IsYearBoxEditingKey(int keyAscii)
{
    constexpr auto ctrl = [](char letter) { return letter - 'A' + 1; };
    for (const char letter : {'A', 'C', 'X', 'V', 'Z', 'Y'})
        if (keyAscii == ctrl(letter))
            return true;
    return false;
}

}  // namespace

YearWindow::YearWindow(QWidget* parent)
    : SurfaceWidget(parent)
{
    setWindowTitle(QStringLiteral("Calendrier Perpétuel"));
    UseFixedLook(this, ArialFont(8.25, true));
    setBackColor(Paper);
    Surface& s = surface();
    s.setFontName(QStringLiteral("Arial"));
    s.setFontSize(8.25);
    s.setFontBold(true);
    setGeometry(TwipsRect(DesignLeft, DesignTop, DesignWidth, DesignHeight));
    // The grid takes the keyboard from Tab only: a click on a day leaves it where it was.
    setFocusPolicy(Qt::TabFocus);
    createControls();
    registerInHub();
    connect(&Selection(), &DaySelection::changed, this, &YearWindow::repaintSelection);
    ExposePaintedItems(this, YearDayItems(*this));
}

void YearWindow::repaintSelection(DayNumber before, DayNumber now)
{
    for (const DayNumber day : {before, now}) {
        if (const YearGridDay* cell = CellShowing(m_shownLayout, day))
            updateTwips(cell->box.left, cell->box.top, cell->box.width, cell->box.height);
    }
    if (hasFocus())
        update();  // the focus frame moves from the reference day to the selected one
    AnnounceSelectionLater(this);
}

void YearWindow::createControls()
{
    // First, so that in a one-column window the year box and its buttons lie over it.
    m_aboutPicture = new ClickableLabel(this);
    PlaceFromTable(m_aboutPicture, "Image2");
    m_aboutPicture->setPixmap(aboutPicture());
    m_aboutPicture->setToolTip(QStringLiteral("Cliquez !"));
    m_aboutPicture->setAccessibleName(QStringLiteral("À propos du calendrier"));
    m_aboutPicture->onClick = [](int) { Windows().ShowAboutBox(64); };

    m_annee = new QLineEdit(this);
    PlaceFromTable(m_annee, "Annee");
    m_annee->setFont(ArialFont(14.25, true));
    QPalette red = m_annee->palette();
    red.setColor(QPalette::Text, QColor(255, 0, 0));
    m_annee->setPalette(red);
    m_annee->setAlignment(Qt::AlignCenter);
    m_annee->setToolTip(QStringLiteral("Saisir l'année."));
    m_annee->setAccessibleName(QStringLiteral("Année"));
    // Typing and pasting stop at four digits; the program itself may write more.
    m_annee->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,4}")), m_annee));
    m_annee->installEventFilter(this);
    ReadYearBoxWhole(m_annee);
    connect(m_annee, &QLineEdit::textChanged, this, [this] { Annee_Change(); });

    auto makeButton = [this](const QString& text, const QString& name, const QString& tip) {
        auto* button = new QPushButton(text, this);
        button->setFont(ArialFont(18, true));
        button->setAccessibleName(name);
        button->setToolTip(tip);
        button->setFocusPolicy(Qt::NoFocus);
        return button;
    };
    m_pagePrecedente = makeButton(QStringLiteral("◄"), QStringLiteral("Période antérieure"),
                                  QStringLiteral("Période antérieure."));
    PlaceFromTable(m_pagePrecedente, "Page_Precedente");
    connect(m_pagePrecedente, &QPushButton::clicked, this, [this] { Page_Precedente_Click(); });
    m_pageSuivante = makeButton(QStringLiteral("►"), QStringLiteral("Période suivante"),
                                QStringLiteral("Période postérieure."));
    PlaceFromTable(m_pageSuivante, "Page_Suivante");
    connect(m_pageSuivante, &QPushButton::clicked, this, [this] { Page_Suivante_Click(); });
    m_scrollmois = makeButton(QString(), QStringLiteral("Début ou fin des mois"),
                              QStringLiteral("Voir début/fin des mois."));
    PlaceFromTable(m_scrollmois, "Scrollmois");
    connect(m_scrollmois, &QPushButton::clicked, this, [this] { Scrollmois_Click(); });
    m_scrollmois->setFocusPolicy(Qt::TabFocus);

    m_gridOptions = new GridOptionsButton(this);
    m_gridOptions->showOptions(m_metrics.displayOptions);
    connect(m_gridOptions, &QAbstractButton::clicked, this, [this] { Toggle_Semaines(); });

    m_clockTimer = new QTimer(this);
    connect(m_clockTimer, &QTimer::timeout, this, [this] { clockTick(); });

    m_keyPreview = new KeyPreview(
        this, KeyHandlers{
                  [this](int& keyCode, int shift) { keyDown(keyCode, shift); },
                  [this](int& keyAscii) {
                      Form_KeyPress(keyAscii);
                      if (focusWidget() == m_annee)
                          Annee_KeyPress(keyAscii);
                  },
                  [this](int& keyCode, int) {
                      keyUp(keyCode);
                      if (focusWidget() == m_annee)
                          Annee_KeyUp(keyCode);
                  },
              });
}

void YearWindow::registerInHub()
{
    WindowHub& hub = Windows();
    hub.mainWindow = this;
    hub.ShownYear.connect(this, [this] { return m_shownYear; });
    hub.ReferenceDay.connect(this, [this] { return m_referenceDay; });
    hub.SetReferenceDay.connect(this, [this](DayNumber day) { m_referenceDay = day; });
    hub.OpenFirstNames.connect(this, [this] { openFirstNames(); });
    hub.OpenYearStatistics.connect(this, [this] { openYearStatistics(); });
    hub.RestartClock.connect(this, [this] { RestartClock(); });
    hub.StopClock.connect(this, [this] { StopClock(); });
    hub.ClockSync.connect(this, [this] { return int(m_clockSync); });
    hub.PrintYear.connect(this, [this] { PrintYear(); });
    hub.ShowAboutBox.connect(this, [](int icon) { ShowAboutBox(icon); });
    connect(&TheCalendar(), &DesktopCalendar::regionChanged, this, [this] { RedrawViews(); });
    connect(&TheCalendar(), &DesktopCalendar::todayChanged, this, [this] { showNewToday(); });
    // The day sheet gives the sun's times at the place (the today strip follows it itself).
    connect(&TheCalendar(), &DesktopCalendar::placeChanged, this, [] {
        if (Windows().DaySheetVisible())
            Windows().ShowOnDaySheet(Windows().ShownDay());
    });
}

QFont YearWindow::TitleFont()
{
    return ArialFont(9, true);
}

ClickableLabel* YearWindow::titleLabel(int c)
{
    ClickableLabel*& title = m_monthTitles[std::size_t(c)];
    if (!title) {
        title = new ClickableLabel(this);
        title->setAutoFillBackground(true);
        QPalette green = title->palette();
        green.setColor(QPalette::Window, QColor(0, 128, 0));
        green.setColor(QPalette::WindowText, QColor(255, 255, 255));
        title->setPalette(green);
        title->setAlignment(Qt::AlignCenter);
        title->setFont(TitleFont());
        title->setToolTip(QStringLiteral("Voir le mois détaillé."));
        title->onClick = [this, c](int) { monthTitleClick(c); };
        // The scroll button stands on the right end of the last title and must stay
        // clickable over it.
        title->stackUnder(m_scrollmois);
    }
    return title;
}

// The leading decimal number of what the user typed, as the year it names; 0 when there is
// none.
int YearWindow::typedYear() const
{
    const QString text = m_annee->text().trimmed();
    qsizetype end = 0;
    if (end < text.size() && (text[end] == u'-' || text[end] == u'+'))
        ++end;
    // At most nine digits, so that the value and the arrows' steps from it fit an int.
    const qsizetype digitsEnd = std::min<qsizetype>(end + 9, text.size());
    while (end < digitsEnd && text[end] >= u'0' && text[end] <= u'9')
        ++end;
    bool ok = false;
    const int value = text.left(end).toInt(&ok);
    return ok ? value : 0;
}

void YearWindow::showYear(int year)
{
    {
        const QSignalBlocker quiet(m_annee);
        m_annee->setText(QString::number(year));
    }
    fitYearBox();
    setShownYear(year);
}

// The box widens beyond its design width when the program writes more digits than it
// holds (the arrows past 9999, say), so that no digit is cut.
void YearWindow::fitYearBox()
{
    QStyleOptionFrame frame;
    frame.initFrom(m_annee);
    frame.lineWidth = m_annee->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, m_annee);
    constexpr int LineEditMargins = 2 * 2;  // the blank the box keeps either side of its text
    const int text = m_annee->fontMetrics().horizontalAdvance(m_annee->text()) + LineEditMargins;
    const QSize needed = m_annee->style()->sizeFromContents(
        QStyle::CT_LineEdit, &frame, QSize(text, m_annee->height()), m_annee);
    const int width = std::max(TwipsToPixels(DesignYearBoxWidth), needed.width());
    if (width != m_annee->width()) {
        m_annee->resize(width, m_annee->height());
        placeYearBox();
    }
}

// What the user typed stays as typed, its cursor and undo with it: only the year it names
// is read.
void YearWindow::Annee_Change()
{
    fitYearBox();
    setShownYear(typedYear());
}

void YearWindow::setShownYear(int year)
{
    m_shownYear = year;
    // The caption names the year whenever the engine computes it, and the region when it
    // is not the mainland.
    if (m_shownYear >= FirstComputableYear && m_shownYear <= LastComputableYear) {
        QString caption = QString::number(m_shownYear);
        if (const Region region = TheCalendar().region(); region != Region::Metropole)
            caption += QStringLiteral(" — ") + QString::fromUtf8(NamesOf(region).name.data());
        setWindowTitle(caption);
    }
    Draw_Year(m_pageIndex);
}

void YearWindow::GoToToday()
{
    const CivilDate today = TheCalendar().context().today;
    const int m = today.month;
    m_anchorMonth = m;
    const int page = (m - 1) / std::max(m_monthsPerPage, 1);
    if (today.year != m_shownYear) {
        m_pageIndex = page;
        showYear(today.year);
    } else if (m_pageIndex != page) {
        m_pageIndex = page;
        Draw_Year(m_pageIndex);
    }
}

void YearWindow::Page_Precedente_Click()
{
    const int n = std::max(m_monthsPerPage, 1);
    m_anchorMonth = StepAnchorMonth(m_anchorMonth, -n);
    if (m_pageIndex <= 0) {
        m_pageIndex = LastPageFor(n);
        showYear(m_shownYear - 1);
    } else {
        --m_pageIndex;
        Draw_Year(m_pageIndex);
    }
}

void YearWindow::Page_Suivante_Click()
{
    const int n = std::max(m_monthsPerPage, 1);
    m_anchorMonth = StepAnchorMonth(m_anchorMonth, n);
    if (m_pageIndex < LastPageFor(n)) {
        ++m_pageIndex;
        Draw_Year(m_pageIndex);
    } else {
        m_pageIndex = 0;
        showYear(m_shownYear + 1);
    }
}

void YearWindow::Scrollmois_Click()
{
    m_rowOffset = m_rowOffset == 0 ? m_rowOffsetMax : 0;
    Draw_Year(m_pageIndex);
}

void YearWindow::monthTitleClick(int index)
{
    Windows().ShowMonth(YearMonth{m_shownYear, m_pageIndex * m_monthsPerPage + index + 1});
}

void YearWindow::Toggle_Semaines()
{
    const int x = m_metrics.displayOptions;
    setDisplayOptions(x >= 2 ? 2 * x - 4 : 2 * x + 1);
}

void YearWindow::setDisplayOptions(int options)
{
    m_metrics.displayOptions = options;
    m_gridOptions->showOptions(options);
    Draw_Year(m_pageIndex);
}

void YearWindow::mousePressEvent(QMouseEvent* event)
{
    // 1582 and 5001 are computed but not drawn: a click where their days would stand
    // selects nothing (Change_Day refuses them) and leaves the display options alone.
    const YearGridLayout layout = IsWorkingYear(m_shownYear) ? m_shownLayout : pageLayout(m_pageIndex, m_metrics);
    const YearGridDay* day =
        DayRowAt(layout, {PixelsToTwips(event->position().x()), PixelsToTwips(event->position().y())});
    if (day)
        Change_Day(day->day);
    else
        Toggle_Semaines();
}

// The second press of a double click is not a mouse-down of its own, as on the platform
// the handlers were written for: a day double-clicked stays selected, and the display
// options step once.
void YearWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void YearWindow::keyDown(int& keyCode, int shift)
{
    if (keyCode == KeyCodes::Tab && (shift & (ShiftStates::Ctrl | ShiftStates::Alt)) == 0) {
        // Taken here, before the year box, which types no tab and would keep the focus.
        focusNextPrevChild((shift & ShiftStates::Shift) == 0);
        keyCode = 0;
    } else if (hasFocus() && moveInGrid(keyCode)) {
        keyCode = 0;
    } else if (keyCode == KeyCodes::F1 && shift == ShiftStates::Ctrl) {
        // On its way down, while Ctrl is surely held; cancelled, its key-up shows no help.
        keyCode = 0;
        Windows().ShowAboutBox(64);  // as a click on the picture
    } else if (SharedKeyOf(keyCode) == SharedKey::TodayStrip) {
        Windows().ToggleTodayStrip();
        keyCode = 0;
    } else if (keyCode == KeyCodes::Enter) {
        // On its way down: the year box discards the character, and with it the key-up.
        // The sheet shows the day without changing the selection.
        Windows().ShowOnDaySheet(dayToOpen());
        BringToFront(Windows().DaySheetWindow());
        keyCode = 0;
    }
}

void YearWindow::Form_KeyPress(int keyAscii)
{
    if (SharedKeyOf(keyAscii) == SharedKey::Quit)
        QuitProgram();
}

void YearWindow::keyUp(int keyCode)
{
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Help: Windows().ShowHelp(QStringLiteral("an")); return;
    case SharedKey::FirstNames: openFirstNames(); return;
    case SharedKey::MonthView: {
        const CivilDate day = DateOfDayNumber(dayToOpen());
        Windows().ShowMonth(YearMonth{day.year, day.month});
        BringToFront(Windows().MonthWindow());
        return;
    }
    case SharedKey::Statistics: openYearStatistics(); return;
    case SharedKey::Preferences: Windows().ShowPreferences(); return;
    case SharedKey::Print: Windows().PrintYear(); return;
    default: break;
    }
    if (keyCode == KeyCodes::PageUp)
        Page_Suivante_Click();
    else if (keyCode == KeyCodes::PageDown)
        Page_Precedente_Click();
}

void YearWindow::openFirstNames()
{
    Windows().ShowFirstNames(windowIcon());
    Windows().ListFirstNames(QString(), 0, -1, -1, -1);
    // A names file that cannot be read has hidden the window again.
    if (Windows().FirstNamesVisible())
        BringToFront(Windows().FirstNamesWindow());
}

void YearWindow::openYearStatistics()
{
    Windows().ShowStatistics(StatYearRequest{m_shownYear});
    BringToFront(Windows().StatisticsWindow());
}

void YearWindow::Annee_KeyPress(int& keyAscii)
{
    if (keyAscii == KeyCodes::Escape) {
        QuitProgram();
    } else if (keyAscii == KeyCodes::Space) {
        keyAscii = 0;
        GoToToday();
    } else if (!(keyAscii >= '0' && keyAscii <= '9') && keyAscii != KeyCodes::Backspace &&
               !IsYearBoxEditingKey(keyAscii)) {
        keyAscii = 0;
    }
}

void YearWindow::Annee_KeyUp(int keyCode)
{
    if (keyCode == KeyCodes::Up)
        showYear(m_shownYear + 1);
    else if (keyCode == KeyCodes::Down)
        showYear(m_shownYear - 1);
}

bool YearWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_annee && event->type() == QEvent::MouseButtonDblClick) {
        GoToToday();
        return true;
    }
    return SurfaceWidget::eventFilter(watched, event);
}

void YearWindow::resizeEvent(QResizeEvent* event)
{
    SurfaceWidget::resizeEvent(event);
    fitToSize();
}

void YearWindow::changeEvent(QEvent* event)
{
    SurfaceWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        fitToSize();
}

void YearWindow::paintEvent(QPaintEvent* event)
{
    SurfaceWidget::paintEvent(event);
    if (m_fitFrameToScreen) {
        m_fitFrameToScreen = false;
        QTimer::singleShot(0, this, [this] { fitIntoScreen(); });
    }
}

void YearWindow::fitToSize()
{
    if (m_inResize)
        return;
    const QRect outer = frameGeometry();
    m_rowOffsetMax = RowOffsetMaxFor(PixelsToTwips(outer.height()), m_metrics.rowHeight);
    m_scrollmois->setVisible(m_rowOffsetMax > 0);
    if (isMinimized()) {
        m_monthsPerPage = -1;
        return;
    }
    // A taller window hides fewer rows: a scroll beyond them would hide the first days
    // with no button left to bring them back.
    m_rowOffset = std::min(m_rowOffset, m_rowOffsetMax);
    const int n = MonthsPerPageFor(PixelsToTwips(outer.width()), m_metrics.columnLeft, m_metrics.columnWidth);
    m_monthsPerPage = n;
    if (!isMaximized() && !isFullScreen()) {
        m_inResize = true;
        const int frame = outer.width() - width();
        const int snappedTwips = SnappedWidthFor(n, m_metrics.columnLeft, m_metrics.columnWidth, m_metrics.columnGap);
        const int snapped = TwipsToPixels(snappedTwips) - frame;
        if (snapped != width())
            resize(snapped, height());
        m_inResize = false;
    }
    m_pageIndex = (m_anchorMonth - 1) / n;
    Draw_Year(m_pageIndex);
    placeYearBox();
    MoveTo(m_scrollmois, n * m_metrics.columnWidth - WidthOf(m_scrollmois) + m_metrics.columnLeft,
           TopOf(m_scrollmois));
    // Level with the year box, at the right end of the columns.
    MoveTo(m_gridOptions, n * m_metrics.columnWidth - m_metrics.columnGap - WidthOf(m_gridOptions) + m_metrics.columnLeft,
           TopOf(m_annee));
}

void YearWindow::fitIntoScreen()
{
    const QScreen* screen = this->screen();
    if (!screen || isMaximized() || isFullScreen())
        return;
    const QRect available = screen->availableGeometry();
    // The frame as the window system has it now: Qt's own record of it may be older.
    QWindow* window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    const QRect outer = geometry().marginsAdded(frame);
    if (outer.height() > available.height()) {
        // A pixel to spare: at a fractional scale the frame's pixels round up.
        resize(width(), available.height() - frame.top() - frame.bottom() - 1);
    }
    const int outerHeight = std::min(outer.height(), available.height());
    if (outer.top() < available.top() || outer.top() + outerHeight > available.bottom() + 1) {
        const QPoint place(outer.left(), std::max(available.top(), available.bottom() + 1 - outerHeight));
        if (window)
            window->setFramePosition(place);
        else
            move(place);
    }
}

void YearWindow::placeYearBox()
{
    const int n = std::max(m_monthsPerPage, 1);
    const double left = (n * m_metrics.columnWidth - m_metrics.columnGap - WidthOf(m_annee)) / 2 + m_metrics.columnLeft;
    MoveTo(m_annee, left, TopOf(m_annee));
    MoveTo(m_pagePrecedente, left - WidthOf(m_pagePrecedente), TopOf(m_pagePrecedente));
    MoveTo(m_pageSuivante, left + WidthOf(m_annee), TopOf(m_pageSuivante));
}

void YearWindow::closeEvent(QCloseEvent* event)
{
    SurfaceWidget::closeEvent(event);
    QuitProgram();  // closing the main window ends the program, whatever else is open
}
