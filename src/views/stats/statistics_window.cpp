// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/statistics_window.h"

#include "drawing/fonts.h"
#include "drawing/moon_glyph.h"
#include "drawing/twips.h"
#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "ui/desktop_calendar.h"
#include "ui/fixed_look.h"
#include "ui/key_codes.h"
#include "ui/key_preview.h"
#include "ui/painted_items.h"
#include "ui/shared_keys.h"
#include "ui/shared_state.h"
#include "ui/window_focus.h"
#include "ui/window_hub.h"
#include "views/stats/stat_row_items.h"
#include "views/stats/window_stat_effects.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace {

// The inner area, in twips, and the vertical unit of the window's own scale: the 4065
// twips of the inner height span 4240 units.
constexpr double FormWidth = 3360;
constexpr double FormHeight = 4065;
constexpr double TwipsPerUnitY = 0.9587264;

const QColor Background(224, 224, 224);
const QColor TextColor(0, 0, 128);

// Rows reach far right of the window, whatever its width.
constexpr double RowRight = 20000;
// Character columns of a row's " +" mark and of its value.
constexpr int MarkColumn = 25;
constexpr int ValueColumn = 28;
// The column of the days in the two title lines of a period.
constexpr int PeriodDayColumn = 18;
// The left edge of the row labels, and of the lines that say why a span has no values.
constexpr double RowTextLeft = 100;
// Twips left free under those lines when the window grows to show them all.
constexpr double RefusalBottomMargin = 60;

// The last row drawn: the computus rows 13..17 belong to one year and are left out for a
// period.
int LastRowOf(const StatRequest& request)
{
    return std::holds_alternative<StatDaysRequest>(request) ? SC_MoonPhases : SC_RomanIndiction;
}

QColor RowColor(int row)
{
    const bool computus = row > SC_MoonPhases;
    if (row % 2 == 0)
        return computus ? QColor(230, 210, 250) : QColor(230, 230, 250);
    return computus ? QColor(230, 250, 210) : QColor(230, 250, 230);
}

QString MonthName(int month)
{
    return QString::fromUtf8(MonthNames[month].data(), qsizetype(MonthNames[month].size()));
}

// "5 Janvier 2001"
QString DayText(DayNumber n)
{
    const CivilDate d = DateOfDayNumber(n);
    return QStringLiteral("%1 %2 %3").arg(d.day).arg(MonthName(d.month)).arg(d.year);
}

}  // namespace

StatisticsWindow::StatisticsWindow(QWidget* parent)
    : SurfaceWidget(parent)
{
    setWindowTitle(QStringLiteral("Statistiques"));
    UseFixedLook(this, ArialFont(8.25, true));
    setBackColor(Background);
    surface().setFontName(QStringLiteral("Arial"));
    surface().setFontSize(8.25);
    surface().setFontBold(true);
    surface().setForeColor(TextColor);
    surface().setScale(0, 0, 1, TwipsPerUnitY);
    PlaceAt(this, 60, 345, FormWidth, FormHeight);
    if (const QWidget* main = Windows().mainWindow)
        setWindowIcon(main->windowIcon());
    new KeyPreview(this, {
        [this](int& keyCode, int shift) { keyDown(keyCode, shift); },
        [](int& keyAscii) {
            if (SharedKeyOf(keyAscii) == SharedKey::Quit)
                Windows().Quit();
        },
        [this](int& keyCode, int) { keyUp(keyCode); },
    });
    ExposePaintedItems(this, StatRowItems(*this));
}

void StatisticsWindow::ShowStatistics(const StatRequest& request)
{
    show();
    m_request = request;
    const StatSpan span = SpanOf(request);
    // Measured in the rows' font, before the title changes it.
    const QStringList refusal = refusalLines(StatSpanRefusal(span.first, span.last));
    fitHeightTo(refusal.size());
    surface().clear();
    const double fontSize = surface().fontSize();
    drawTitle(span);
    surface().setFontSize(fontSize);

    emit titleChanged(m_title);

    {
        WindowStatEffects effects(this, DateOfDayNumber(span.first).year);
        m_counts = CountDays(request, TheCalendar().context(), effects);
    }
    drawRows();
    // A period has fewer rows than a year or a month.
    m_selectedRow = std::min(m_selectedRow, LastRowOf(m_request));
    drawRefusal(refusal);
    update();

    emit statisticsShown(m_request, m_category);
}

void StatisticsWindow::drawTitle(const StatSpan& span)
{
    Surface& s = surface();
    if (std::holds_alternative<StatDaysRequest>(m_request)) {
        s.setFontSize(6);
        s.setPosition(0, 0);
        s.print(QStringLiteral(" Début période"));
        s.tab(PeriodDayColumn);
        s.print(DayText(span.first), true);
        s.print(QStringLiteral(" Fin période"));
        s.tab(PeriodDayColumn);
        s.print(DayText(span.last), true);
        const CivilDate a = DateOfDayNumber(span.first);
        const CivilDate b = DateOfDayNumber(span.last);
        m_title = QStringLiteral("du %1 %2 %3 au %4 %5 %6")
                      .arg(a.day).arg(MonthName(a.month)).arg(a.year)
                      .arg(b.day).arg(MonthName(b.month)).arg(b.year);
        return;
    }
    if (const auto* month = std::get_if<StatMonthRequest>(&m_request)) {
        s.setFontSize(11);
        m_title = QStringLiteral("Période ") + MonthName(month->month) + u' ' + QString::number(month->year);
    } else {
        s.setFontSize(14);
        m_title = QStringLiteral("Année   ") + QString::number(std::get<StatYearRequest>(m_request).year);
    }
    const double outerWidth = PixelsToTwips(frameGeometry().width());
    s.setPosition((outerWidth - s.textWidth(m_title)) / 2 - 45, 0);
    s.print(m_title);
}

void StatisticsWindow::drawRows()
{
    Surface& s = surface();
    double y = GridMetrics()[GM_StatFirstRowTop];
    const double rowHeight = GridMetrics()[GM_StatRowHeight];
    const std::array<std::string, StatColumns> values = StatValueTexts(m_counts);
    for (int row = 0; row <= LastRowOf(m_request); ++row, y += rowHeight) {
        const QColor color = RowColor(row);
        s.filledBox(0, y, RowRight, y + rowHeight, color);
        s.setPosition(RowTextLeft, y);
        s.print(QString::fromUtf8(StatLabels[row]));
        s.tab(MarkColumn);
        if (StandsOut(m_counts, row))
            s.print(QStringLiteral(" +"));
        s.tab(ValueColumn);
        s.print(QString::fromStdString(values[row]));

        // The glyphs cut their crescents with the fill colour: the row's.
        s.setFillColor(color);
        if (row >= SC_NewMoon && row <= SC_LastQuarter)
            Moon_Glyph(s, 500, y + 90, 70, row - SC_NewMoon + 1, 0, 0);
        if (row == SC_MoonPhases)
            for (int k = 1; k <= 4; ++k)
                Moon_Glyph(s, 1050 + 230 * k, y + 90, 70, k, 0, 0);
    }
}

// Why the rows' values are empty, in lines that fit the window (none for an accepted
// span); a word is not parted from the punctuation after it.
QStringList StatisticsWindow::refusalLines(const std::string& why) const
{
    if (why.empty())
        return {};
    QString text = QString::fromStdString(why).replace(QStringLiteral(" ;"), QStringLiteral("\u00A0;"));
    text[0] = text[0].toUpper();
    const double lineWidth = FormWidth - 2 * RowTextLeft;
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ', Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (!line.isEmpty() && surface().textWidth(longer) > lineWidth) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    return lines << line;
}

double StatisticsWindow::refusalTop() const
{
    return GridMetrics()[GM_StatFirstRowTop] + (LastRowOf(m_request) + 1) * GridMetrics()[GM_StatRowHeight];
}

void StatisticsWindow::fitHeightTo(qsizetype refusalLineCount)
{
    if (refusalLineCount == 0) {
        if (m_heightBeforeRefusal > 0)
            resize(width(), m_heightBeforeRefusal);
        m_heightBeforeRefusal = 0;
        return;
    }
    const double bottom = (refusalTop() + double(refusalLineCount) * surface().textHeight()) * TwipsPerUnitY;
    const int needed = TwipsToPixels(bottom + RefusalBottomMargin);
    if (needed <= height())
        return;
    if (m_heightBeforeRefusal == 0)
        m_heightBeforeRefusal = height();
    // Made at once on a shown window, so that the surface is tall enough to draw on.
    resize(width(), needed);
}

void StatisticsWindow::drawRefusal(const QStringList& lines)
{
    Surface& s = surface();
    double y = refusalTop();
    for (const QString& line : lines) {
        s.setPosition(RowTextLeft, y);
        s.print(line);
        y += s.textHeight();
    }
}

void StatisticsWindow::Form_MouseDown(int button, double, double y)
{
    if (y >= GridMetrics()[GM_StatFirstRowTop]) {
        listRow(rowAt(y));
        return;
    }
    stepTitle(button == 1 ? 1 : -1, y);
}

int StatisticsWindow::rowAt(double y) const
{
    const double firstRowTop = GridMetrics()[GM_StatFirstRowTop];
    if (y < firstRowTop)
        return -1;
    const int row = int(std::floor((std::round(y) - firstRowTop) / GridMetrics()[GM_StatRowHeight]));
    return row <= LastRowOf(m_request) ? row : -1;
}

void StatisticsWindow::listRow(int category)
{
    if (category < 0 || category > LastRowOf(m_request))
        return;
    m_category = StatCategory(category);
    emit categoryChosen(QString::fromUtf8(StatLabels[category]), m_title, m_request, m_category);
}

// The title area: the next (step 1) or previous (-1) year or month, or a period with its
// first day (a click on its first line) or last day moved by one. Steps that leave the
// working range or reverse the period are ignored, and so are those that make it too
// long, unless it was longer still: from a period too long, each step that shortens it
// is taken, so that the user can walk back to one that is counted.
void StatisticsWindow::stepTitle(int step, double y)
{
    if (const auto* year = std::get_if<StatYearRequest>(&m_request)) {
        if (IsWorkingYear(year->year + step))
            ShowStatistics(StatYearRequest{year->year + step});
    } else if (const auto* month = std::get_if<StatMonthRequest>(&m_request)) {
        const YearMonth next = MonthsAfter(month->year, month->month, step);
        if (IsWorkingYear(next.year))
            ShowStatistics(StatMonthRequest{next.year, next.month});
    } else {
        const StatDaysRequest shown = std::get<StatDaysRequest>(m_request);
        DayNumber first = shown.first;
        DayNumber last = shown.last;
        if (y < GridMetrics()[GM_StatFirstRowTop] / 2)
            first += step;
        else
            last += step;
        const bool shortened = IsInWorkingRange(first) && IsInWorkingRange(last) &&
                               last >= first && last - first < shown.last - shown.first;
        if (StatSpanRefusal(first, last).empty() || shortened)
            ShowStatistics(StatDaysRequest{first, last});
    }
}

void StatisticsWindow::mousePressEvent(QMouseEvent* event)
{
    const double x = PixelsToTwips(event->position().x());
    const double y = PixelsToTwips(event->position().y()) / TwipsPerUnitY;
    Form_MouseDown(MouseButtonOf(event->button()), x, y);
    // The row's day list comes to the front, as with Return: Ctrl+W in it gives the
    // keyboard back to this window.
    if (rowAt(y) >= 0)
        BringToFront(Windows().DayListWindow());
}

void StatisticsWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

// The keyboard's place, seen from its first key: the selected row in a frame; before any
// row is chosen, the title, which Page Up and Page Down step, in a dotted frame while the
// window has the keyboard (Down goes on to the first row).
void StatisticsWindow::paintEvent(QPaintEvent* event)
{
    SurfaceWidget::paintEvent(event);
    if (m_selectedRow < 0 && !isActiveWindow())
        return;
    QPainter p(this);
    p.setBrush(Qt::NoBrush);
    if (m_selectedRow < 0) {
        p.setPen(QPen(TextColor, 1, Qt::DotLine));
        p.drawRect(QRect(1, 1, width() - 3, rowRect(0).top() - 3));
        return;
    }
    const QRect row = rowRect(m_selectedRow);
    p.setPen(QPen(TextColor, 2));
    p.drawRect(QRect(1, row.top() + 1, width() - 2, row.height() - 1));
}

void StatisticsWindow::changeEvent(QEvent* event)
{
    SurfaceWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();
}

void StatisticsWindow::selectRow(int row)
{
    m_selectedRow = std::clamp(row, 0, LastRowOf(m_request));
    update();
    AnnounceSelectionLater(this);
}

int StatisticsWindow::rowCount() const
{
    return LastRowOf(m_request) + 1;
}

QRect StatisticsWindow::rowRect(int row) const
{
    const double top = GridMetrics()[GM_StatFirstRowTop] + row * GridMetrics()[GM_StatRowHeight];
    const int y1 = TwipsToPixels(top * TwipsPerUnitY);
    const int y2 = TwipsToPixels((top + GridMetrics()[GM_StatRowHeight]) * TwipsPerUnitY);
    return QRect(0, y1, width(), y2 - y1);
}

void StatisticsWindow::keyDown(int& keyCode, int shift)
{
    if (HandleCloseKey(this, keyCode, shift, [this] { close(); }))
        return;
    // Down from no selection takes the first row, Up the last one.
    if (keyCode == KeyCodes::Down)
        selectRow(m_selectedRow + 1);
    else if (keyCode == KeyCodes::Up)
        selectRow(m_selectedRow < 0 ? LastRowOf(m_request) : m_selectedRow - 1);
    if (SharedKeyOf(keyCode) == SharedKey::TodayStrip) {
        Windows().ToggleTodayStrip();
        keyCode = 0;
    }
}

void StatisticsWindow::keyUp(int& keyCode)
{
    // Page Up and Page Down act as a click just above the rows.
    const double titleBottom = GridMetrics()[GM_StatFirstRowTop] - 1;
    switch (SharedKeyOf(keyCode)) {
    case SharedKey::Statistics: hide(); return;
    case SharedKey::Help: Windows().ShowHelp(QStringLiteral("stat")); return;
    case SharedKey::FirstNames: Windows().OpenFirstNames(); return;
    default: break;
    }
    switch (keyCode) {
    case KeyCodes::PageUp: Form_MouseDown(2, 0, titleBottom); break;
    case KeyCodes::PageDown: Form_MouseDown(1, 0, titleBottom); break;
    case KeyCodes::Enter:
        // As a click on the selected row.
        if (m_selectedRow >= 0) {
            Form_MouseDown(1, RowTextLeft, GridMetrics()[GM_StatFirstRowTop] +
                                               m_selectedRow * GridMetrics()[GM_StatRowHeight]);
            BringToFront(Windows().DayListWindow());
        }
        break;
    default: break;
    }
}
