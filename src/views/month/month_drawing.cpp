// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing of the month view: titles, week numbers, week-day names and the six rows
// of day cells, on the window's persistent image or on the printer; and the highlight.

#include "views/month/month_window.h"

#include "drawing/caption.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "icons/icon_cache.h"
#include "ui/day_selection.h"
#include "ui/desktop_calendar.h"
#include "ui/icon_pictures.h"
#include "ui/painted_items.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "views/month/month_cell_painter.h"

#include <QAccessible>
#include <QLabel>
#include <QPixmap>

namespace {

// The icon's top-left corner in illustration mode 1.
constexpr int IconX = 610;
constexpr int IconY = -20;

bool IsWhite(const QColor& c)
{
    return (c.rgb() & 0xFFFFFF) == 0xFFFFFF;
}

}  // namespace

void MonthWindow::Mois_Affiche(WeekIndex semaine, int voirmois, Surface& dest)
{
    if (!IsShowableFirstWeek(semaine))
        return;
    for (std::size_t j = 1; j < m_ikon.size(); ++j)
        m_ikon[j]->hide();
    m_iconSlotsUsed = 0;
    show();
    surface().clear();
    if (m_illustrations->mode() == IllustrationIcons)
        Windows().ExtractIcons(ExtractUnpack);
    m_firstWeek = semaine;
    m_monthMode = voirmois != 0 ? -1 : 0;
    const MonthGridGeometry g = grid();

    for (QLabel* label : m_weekNumbers)
        label->clear();
    for (int i = 0; i < MonthGridColumns; ++i) {
        QLabel* label = m_weekdayHeadings[i];
        PlaceAt(label, g.x0 - 20 + i * g.w, TopOf(label), g.w - 80, HeightOf(label));
        label->setText(QString::fromUtf8(WeekdayNames[(i + 1) % 7]));  // Lundi .. Dimanche
        label->show();
        if (dest.isPrinter())
            Print_Label(label, dest);
    }

    dest.setFontName(WindowFontName);
    dest.setFontBold(true);
    const MonthCellsLayout layout = LayOutMonthCells(
        semaine, voirmois, g, [](int year) { return TablesFor(year, TheCalendar().context()); });
    m_shownLayout = dest.isPrinter() ? MonthCellsLayout{} : layout;
    // The biorhythms count from the reference date.
    const std::optional<DayNumber> biorhythmsBirth =
        m_illustrations->mode() == IllustrationBiorhythms ? std::optional(Windows().ReferenceDay()) : std::nullopt;
    const bool icons = m_illustrations->mode() == IllustrationIcons;
    auto cell = layout.cells.begin();
    for (int r = 0; r < MonthGridRows; ++r) {
        if (r == 0)
            setTitles(layout.title, voirmois, dest);
        drawWeekNumber(r, layout.rows[std::size_t(r)].weekNumber, dest);
        for (; cell != layout.cells.end() && cell->row == r; ++cell) {
            PaintMonthCell(dest, surface(), *cell, g, biorhythmsBirth);
            if (icons)
                drawCellIcon(dest, cell->origin, cell->feasts);
        }
    }

    surface().setFontSize(WindowFontSize);
    update();
}

void MonthWindow::setTitles(const MonthTitle& title, int voirmois, Surface& dest)
{
    QFont font = m_monthTitle->font();
    font.setBold(voirmois == 0);
    font.setPointSizeF(voirmois == 0 ? 12 : 18);
    m_monthTitle->setFont(font);
    setWindowTitle(QString::fromStdString(MonthCaption(title, Windows().ShownYear())));
    m_monthTitle->setText(QString::fromUtf8(MonthNames[title.month]).toUpper());
    m_monthIndex = title.month - 1;
    m_monthYear = title.year;
    m_yearTitle->setText(QString::number(title.year));
    nameForScreenReaders(title);
    if (dest.isPrinter()) {
        Print_Label(m_monthTitle, dest);
        Print_Label(m_weekHeading, dest);
        Print_Label(m_yearTitle, dest);
    }
}

void MonthWindow::nameForScreenReaders(const MonthTitle& title)
{
    // The caption leaves out the year view's year: the window's name holds the month and
    // its year, and screen readers are told each new one ("Mai 2001" after Page Down).
    const QString name = QString::fromUtf8(MonthNames[title.month]) + u' ' + QString::number(title.year);
    if (accessibleName() == name)
        return;
    setAccessibleName(name);  // which tells no one
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    TellScreenReaders(&renamed);
    m_pageAnnouncer.turnedTo(name);
}

// weekNumber: 0 when the row shows none.
void MonthWindow::drawWeekNumber(int row, int weekNumber, Surface& dest)
{
    if (weekNumber == 0)
        return;
    m_weekNumbers[std::size_t(row)]->setText(u' ' + QString::number(weekNumber));
    if (dest.isPrinter())
        Print_Label(m_weekNumbers[std::size_t(row)], dest);
}

void MonthWindow::drawCellIcon(Surface& dest, TwipsPoint at, const std::string& labelCell)
{
    // Every cell drawn uses up a slot, whether it has an icon or not.
    if (m_iconSlotsUsed + 1 >= static_cast<int>(m_ikon.size()))
        return;
    QLabel* slot = m_ikon[static_cast<std::size_t>(++m_iconSlotsUsed)];
    const QImage picture = UnpackedIconPicture(labelCell);
    if (picture.isNull())
        return;
    if (dest.isPrinter()) {
        dest.drawPicture(picture, at.x + IconX, at.y + IconY);
        return;
    }
    slot->setPixmap(QPixmap::fromImage(picture));
    PlaceAt(slot, at.x + IconX, at.y + IconY, 400, 400);
    slot->resize(slot->pixmap().deviceIndependentSize().toSize());
    slot->show();
}

bool MonthWindow::isCellDrawn(TwipsPoint at) const
{
    // Left of a cell's origin lies its frame, in the day's colour; an empty cell and the
    // margins keep the white background there.
    const Surface& s = surface();
    return !(IsWhite(s.pointColor(at.x - MonthCellGapAcross, at.y))
             && IsWhite(s.pointColor(at.x - MonthCellBoxOffset, at.y)));
}

void MonthWindow::paintOver(Surface& shown) const
{
    const MonthCell* selected = CellShowing(m_shownLayout, Selection().day());
    if (!selected)
        return;
    // White becomes RGB(127, 255, 255) and light grey RGB(97, 225, 225).
    const TwipsBox& box = selected->box;
    shown.setDrawMode(Surface::DrawMode::Xor);
    shown.filledBox(box.left, box.top, box.right(), box.bottom(), QBColor(Palette::DarkRed));
}

void MonthWindow::repaintSelection(DayNumber before, DayNumber now)
{
    for (const DayNumber day : {before, now}) {
        if (const MonthCell* cell = CellShowing(m_shownLayout, day))
            updateTwips(cell->box.left, cell->box.top, cell->box.width, cell->box.height);
    }
    AnnounceSelectionLater(this);
}

void MonthWindow::Print_Label(const QLabel* label, Surface& printer)
{
    // The label's ground is not printed: white text prints black.
    const QColor text = label->palette().color(QPalette::WindowText);
    PrintCaptionCentred(printer, label->text(), label->font(), IsWhite(text) ? QBColor(Palette::Black) : text,
                        QRectF(LeftOf(label), TopOf(label), WidthOf(label), HeightOf(label)));
}
