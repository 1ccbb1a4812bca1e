// The drawing of the month view: titles, week numbers, week-day names and the six rows
// of day cells, on the window's persistent image or on the printer; and the highlight.

#include "views/month/month_window.h"

#include "drawing/caption.h"
#include "drawing/moon_glyph.h"
#include "drawing/qbcolor.h"
#include "drawing/twips.h"
#include "engine/day_label.h"
#include "engine/tables.h"
#include "engine/week_number.h"
#include "engine/year.h"
#include "icons/icon_cache.h"
#include "ui/icon_pictures.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "views/day/bior_drawing.h"

#include <QLabel>
#include <QPixmap>

namespace {

const QString NarrowFontName = QStringLiteral("Arial Narrow");
constexpr double DayNumberSize = 20;

// A cell's box starts 50 twips above and left of its text origin and leaves 40 twips of
// background across and 80 down between cells.
constexpr int BoxOffset = 50;
constexpr int GapAcross = 40;
constexpr int GapDown = 80;
// The frame line inside the box's right side: one pixel on the window at 96 dpi.
constexpr int FrameLineWidth = 15;
// Where the parts of a cell stand, from its text origin.
constexpr int NameTop = 430;
constexpr int DayOfYearTop = 630;
constexpr int MoonX = 860;
constexpr int MoonY = 710;
constexpr int MoonRadius = 80;
// The icon's top-left corner in illustration mode 1.
constexpr int IconX = 610;
constexpr int IconY = -20;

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
    for (std::size_t j = 1; j < m_ikon.size(); ++j)
        m_ikon[j]->hide();
    m_iconSlotsUsed = 0;
    show();
    surface().clear();
    if (Shared().IllustrationMode == IllustrationIcons)
        Windows().Extract_Icons(ExtractUnpack);
    m_firstWeek = semaine;
    m_monthMode = voirmois != 0 ? -1 : 0;
    const MonthGridGeometry g = grid();

    for (QLabel* label : m_affSem)
        label->clear();
    for (int i = 0; i < MonthGridColumns; ++i) {
        QLabel* label = m_affJourSem[i];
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
            const auto year = TablesFor(date.year);
            if (r == 0 && c == 0)
                titleMonth = setTitles(semaine, voirmois, dest);
            if (c == 0)
                drawWeekNumber(*year, r, n, voirmois, dest);
            if (voirmois == 0 || date.month == voirmois)
                drawCell(dest, *year, CellOrigin(g, {c, r}), n, date, titleMonth);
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
    QFont font = m_label1->font();
    font.setBold(voirmois == 0);
    font.setPointSizeF(voirmois == 0 ? 12 : 18);
    m_label1->setFont(font);
    setWindowTitle(QString::fromStdString(MonthCaption(title, Windows().ShownYear())));
    m_label1->setText(QString::fromUtf8(MonthNames[title.month]).toUpper());
    m_monthIndex = title.month - 1;
    m_monthYear = title.year;
    m_label3->setText(QString::number(title.year));
    if (dest.isPrinter()) {
        Print_Label(m_label1, dest);
        Print_Label(m_label2, dest);
        Print_Label(m_label3, dest);
    }
    return title.month;
}

// year: the tables of the Monday's year.
void Form2::drawWeekNumber(const YearTables& year, int row, DayNumber monday, int voirmois,
                           Surface& dest)
{
    if (!RowShowsWeekNumber(row, monday, voirmois))
        return;
    m_affSem[row]->setText(u' ' + QString::number(WeekNumberOf(year, year.dayOfYear(monday))));
    if (dest.isPrinter())
        Print_Label(m_affSem[row], dest);
}

void Form2::drawCell(Surface& dest, const YearTables& year, TwipsPoint at, DayNumber n,
                     const CivilDate& date, int titleMonth)
{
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

    if (Shared().IllustrationMode == IllustrationIcons)
        drawCellIcon(dest, at, year.DayNames[date.day][date.month]);
}

void Form2::drawCellIcon(Surface& dest, TwipsPoint at, const std::string& labelCell)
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

void Form2::printName(Surface& dest, const QString& name)
{
    // Measured in the window's font, so that the printer sets the same names narrow.
    Surface& window = surface();
    window.setFontName(dest.fontName());
    window.setFontSize(dest.fontSize());
    window.setFontBold(dest.fontBold());
    window.setFontItalic(dest.fontItalic());
    // The name starts at the cell's text origin; wider than the room left of the box's
    // frame line, it would be printed over the line, so it is set narrow.
    if (window.textWidth(name) <= grid().w - GapAcross - BoxOffset - FrameLineWidth) {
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
    const std::optional<GridCell> cell = CellOfDay(m_firstWeek, dd);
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
    s.filledBox(left, top, left + g.w - GapAcross, top + g.h - GapDown, QBColor(Palette::DarkRed));
    update();
}

void Form2::Print_Label(const QLabel* label, Surface& printer)
{
    // The label's ground is not printed: white text prints black.
    const QColor text = label->palette().color(QPalette::WindowText);
    PrintCaptionCentred(printer, label->text(), label->font(), IsWhite(text) ? QBColor(Palette::Black) : text,
                        QRectF(LeftOf(label), TopOf(label), WidthOf(label), HeightOf(label)));
}
