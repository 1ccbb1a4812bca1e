// The drawing of the month view: titles, week numbers, week-day names and the six rows
// of day cells, on the window's persistent image or on the printer; and the highlight.

#include "views/month/month_window.h"

#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "drawing/caption.h"
#include "drawing/moon_glyph.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "views/day/bior_drawing.h"
#include "engine/day_label.h"
#include "engine/tables.h"
#include "engine/week_number.h"
#include "engine/year.h"

#include <QLabel>

namespace {

const QString NarrowFontName = QStringLiteral("Arial Narrow");
constexpr double DayNumberSize = 20;

// A cell's box starts 50 twips above and left of its text origin and leaves 40 twips of
// background across and 80 down between cells.
constexpr int BoxOffset = 50;
constexpr int GapAcross = 40;
constexpr int GapDown = 80;
// Where the parts of a cell stand, from its text origin.
constexpr int NameTop = 430;
constexpr int DayOfYearTop = 630;
constexpr int MoonX = 860;
constexpr int MoonY = 710;
constexpr int MoonRadius = 80;
// A name wider than the cell less this margin is set in the narrow font.
constexpr int NameMargin = 50;

const QColor White(255, 255, 255);
const QColor LightGrey(225, 225, 225);

bool IsWhite(const QColor& c)
{
    return (c.rgb() & 0xFFFFFF) == 0xFFFFFF;
}

}  // namespace

void Form2::Mois_Affiche(WeekIndex semaine, int voirmois, Surface& dest)
{
    if (!IsShowableFirstWeek(semaine))
        return;
    show();
    surface().clear();
    FirstWeek = semaine;
    MonthMode = voirmois != 0 ? -1 : 0;
    const MonthGridGeometry g = grid();

    for (QLabel* label : AffSem)
        label->clear();
    for (int i = 0; i < MonthGridColumns; ++i) {
        QLabel* label = AffJourSem[i];
        PlaceAt(label, g.x0 - 20 + i * g.w, TopOf(label), g.w - 80, HeightOf(label));
        label->setText(QString::fromUtf8(WeekdayNames[(i + 1) % 7]));  // Lundi .. Dimanche
        label->show();
        if (dest.isPrinter())
            Print_Label(label, dest);
    }

    dest.setFontName(WindowFontName);
    dest.setFontBold(true);
    int titleMonth = 0;
    for (int r = 0; r < MonthGridRows; ++r) {
        for (int c = 0; c < MonthGridColumns; ++c) {
            const DayNumber n = DayOfCell(semaine, {c, r});
            const CivilDate date = DateOfDayNumber(n);
            // The first and last rows may reach into 1582 or 5001.
            TablesFor(date.year);
            if (r == 0 && c == 0)
                titleMonth = setTitles(semaine, voirmois, dest);
            if (c == 0)
                drawWeekNumber(r, n, voirmois, dest);
            if (voirmois == 0 || date.month == voirmois)
                drawCell(dest, CellOrigin(g, {c, r}), n, date, titleMonth);
        }
    }

    if (Shared().SelDay > 0)
        Select_Day2(Shared().SelDay, -1);
    surface().setFontSize(WindowFontSize);
    update();
}

int Form2::setTitles(WeekIndex semaine, int voirmois, Surface& dest)
{
    const MonthTitle title = TitleOf(semaine, voirmois);
    QFont font = Label1->font();
    font.setBold(voirmois == 0);
    font.setPointSizeF(voirmois == 0 ? 12 : 18);
    Label1->setFont(font);
    setWindowTitle(QString::fromStdString(MonthCaption(title, Windows().ShownYear())));
    Label1->setText(QString::fromUtf8(MonthNames[title.month]).toUpper());
    MonthIndex = title.month - 1;
    MonthYear = title.year;
    Label3->setText(QString::number(title.year));
    if (dest.isPrinter()) {
        Print_Label(Label1, dest);
        Print_Label(Label2, dest);
        Print_Label(Label3, dest);
    }
    return title.month;
}

void Form2::drawWeekNumber(int row, DayNumber monday, int voirmois, Surface& dest)
{
    if (!RowShowsWeekNumber(row, monday, voirmois))
        return;
    // The tables hold the Monday's year here: it is the row's first cell.
    const YearTables& year = YearData();
    AffSem[row]->setText(u' ' + QString::number(WeekNumberOf(year, year.dayOfYear(monday))));
    if (dest.isPrinter())
        Print_Label(AffSem[row], dest);
}

void Form2::drawCell(Surface& dest, TwipsPoint at, DayNumber n, const CivilDate& date,
                     int titleMonth)
{
    const YearTables& year = YearData();
    const MonthGridGeometry g = grid();
    const int flags = year.flags(date.day, date.month);

    // All of the cell's text and its frame take the day's colour; the crescents of the
    // moon symbol cut out with the fill colour, the cell's ground.
    dest.setPosition(at.x, at.y);
    dest.setForeColor(ColorOf(Day_Color(flags)));
    const QColor ground = date.month == titleMonth ? White : LightGrey;
    dest.setFillColor(ground);
    const double left = at.x - BoxOffset;
    const double top = at.y - BoxOffset;
    const double right = left + g.w - GapAcross;
    const double bottom = top + g.h - GapDown;
    dest.filledBox(left, top, right, bottom, ground);
    dest.setPosition(at.x, at.y);
    {
        const SurfaceStateGuard guard(dest);
        if (dest.isPrinter())
            dest.setDrawWidth(2);
        dest.box(left, top, right, bottom);
    }

    dest.setPosition(at.x, at.y);
    dest.setFontSize(DayNumberSize);
    dest.printNumber(date.day);
    dest.setFontSize(WindowFontSize);

    if (const int phase = year.phase(date.day, date.month); phase != 0)
        Moon_Glyph(dest, at.x + MoonX, at.y + MoonY, MoonRadius, phase, 0, 0);
    if (Shared().IllustrationMode == IllustrationBiorhythms)
        Draw_Bior_Bars(dest, at.x, at.y, n);

    dest.setPosition(at.x, at.y + NameTop);
    dest.setFontItalic((flags & DF_FEAST) != 0);
    printName(dest, QString::fromStdString(Day_Label(year.DayNames[date.day][date.month], 1)));
    dest.setFontItalic(false);
    dest.setFontSize(WindowFontSize);
    dest.setFontBold(false);

    dest.setPosition(at.x, at.y + DayOfYearTop);
    const int dayOfYear = year.dayOfYear(n);
    dest.printNumber(dayOfYear);
    dest.print(QStringLiteral("-"));
    dest.printNumber(year.daysLeft(dayOfYear));
    dest.setFontBold(true);
}

void Form2::printName(Surface& dest, const QString& name)
{
    // Measured in the window's font, so that the printer sets the same names narrow.
    Surface& window = surface();
    window.setFontName(dest.fontName());
    window.setFontSize(dest.fontSize());
    window.setFontBold(dest.fontBold());
    window.setFontItalic(dest.fontItalic());
    if (window.textWidth(name) <= grid().w - NameMargin) {
        dest.print(name);
        return;
    }
    const SurfaceStateGuard guard(dest);
    dest.setFontName(NarrowFontName);
    dest.print(name);
}

bool Form2::isCellDrawn(TwipsPoint at) const
{
    // Left of a cell's origin lies its frame, in the day's colour; an empty cell and the
    // margins keep the white background there.
    const Surface& s = surface();
    return !(IsWhite(s.pointColor(at.x - GapAcross, at.y))
             && IsWhite(s.pointColor(at.x - BoxOffset, at.y)));
}

void Form2::Select_Day2(DayNumber dd, int selectit)
{
    const std::optional<GridCell> cell = CellOfDay(FirstWeek, dd);
    if (!cell)
        return;
    const MonthGridGeometry g = grid();
    const TwipsPoint at = CellOrigin(g, *cell);
    Surface& s = surface();
    s.setPosition(at.x, at.y);
    if (!isCellDrawn(at))
        return;
    if (selectit == -1 && s.pointColor(at.x, at.y).red() == 0)
        return;
    // White becomes RGB(127, 255, 255) and light grey RGB(97, 225, 225); inverting again
    // gives the cell back its colours.
    const SurfaceStateGuard guard(s);
    s.setDrawMode(Surface::DrawMode::Xor);
    const double left = at.x - BoxOffset;
    const double top = at.y - BoxOffset;
    s.filledBox(left, top, left + g.w - GapAcross, top + g.h - GapDown, QBColor(4));
    update();
}

void Form2::Print_Label(const QLabel* label, Surface& printer)
{
    // The label's ground is not printed: white text prints black.
    const QColor text = label->palette().color(QPalette::WindowText);
    PrintCaptionCentred(printer, label->text(), label->font(), IsWhite(text) ? QBColor(0) : text,
                        QRectF(LeftOf(label), TopOf(label), WidthOf(label), HeightOf(label)));
}
