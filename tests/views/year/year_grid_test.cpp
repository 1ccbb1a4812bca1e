// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year_window_fixture.h"

#include "drawing/qbcolor.h"
#include "engine/day_numbers.h"
#include "ui/change_day.h"
#include "ui/clickable_label.h"
#include "ui/day_selection.h"
#include "year/week_rows.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinter>

#include <optional>

namespace {

const QColor Paper(255, 255, 245);
const QColor DarkBlue(0, 0, 128);
const QColor DarkRed(128, 0, 0);
const QColor Magenta(255, 0, 255);

// Column c's day text origin and row i's top, in twips.
double originX(int c)
{
    return 52 + 1980 * c + 190;
}
double rowTop(int i)
{
    return 630 + 200 * i;
}

TEST_F(YearWindowTest, PageOf2001PutsTextColourAndFontInTheRightRows)
{
    load(QStringLiteral("15/01/2001"));
    ASSERT_EQ(w->MonthsPerPage(), 3);
    ASSERT_EQ(w->PageIndex(), 0);
    redraw();

    const struct {
        int column;
        int row;
        const char* weekday;
        const char* number;
        std::optional<const char*> label;
        QColor colour;
        std::optional<bool> italic;
    } cases[] = {
        {0, 1, "Lu", "\u20071", "J. DE L'AN", DarkRed, std::nullopt},  // a Monday, New Year's Day
        {0, 7, "Di", "\u20077", "Épiphanie", DarkRed, std::nullopt},   // the Sunday from 2 to 8 January
        {0, 9, "Lu", "\u20078", std::nullopt, DarkBlue, false},        // row 8 is the empty row
        {1, 1, "Je", "\u20071", "Ella", DarkBlue, false},
        {1, 16, "Me", "14", "Valentin", DarkBlue, false},
        {1, 31, "Ma", "27", "Mardi-Gras", DarkBlue, std::nullopt},  // Easter 15 April less 47 days
        {1, 32, "Me", "28", "Cendres", DarkBlue, true},             // less 46 days
        {2, 35, "Sa", "31", std::nullopt, DarkBlue, false},  // March ends on row 35
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "column " << c.column << " row " << c.row);
        const auto row = printedAt(rowTop(c.row), originX(c.column), originX(c.column) + 570);
        ASSERT_EQ(row.size(), 3u);
        EXPECT_EQ(row[0].text, QString::fromUtf8(c.weekday));
        EXPECT_DOUBLE_EQ(row[0].x, originX(c.column));
        EXPECT_EQ(row[1].text, QString::fromUtf8(c.number));
        EXPECT_DOUBLE_EQ(row[1].x, originX(c.column) + 300);
        EXPECT_DOUBLE_EQ(row[2].x, originX(c.column) + 570);
        if (c.label) {
            EXPECT_EQ(row[2].text, QString::fromUtf8(*c.label));
        }
        for (const auto& r : row) {
            EXPECT_EQ(r.color, c.colour) << r.text.toStdString();
            EXPECT_TRUE(r.font.bold());
            EXPECT_EQ(r.font.pointSizeF(), 8.25);
        }
        EXPECT_FALSE(row[0].font.italic());
        if (c.italic) {
            EXPECT_EQ(row[2].font.italic(), *c.italic);
        }
        // The text is on the image in its colour.
        EXPECT_TRUE(hasColour(originX(c.column), rowTop(c.row), originX(c.column) + 1700,
                              rowTop(c.row) + 200, c.colour));
    }
    // Rows that stay empty: the row after each Sunday.
    EXPECT_TRUE(printedAt(rowTop(8), originX(0), originX(0) + 570).empty());
    EXPECT_TRUE(printedAt(rowTop(5), originX(1), originX(1) + 570).empty());  // after Sunday 4 February

    // The separator through the middle of the row after Sunday 7 January, the light grey
    // frame of column 1, the purple outer frame on the left.
    EXPECT_EQ(pixelAt(1052, rowTop(7) + 300), QBColor(8));
    EXPECT_EQ(pixelAt(52 + 1980, 4500), QBColor(7));
    EXPECT_EQ(pixelAt(50, 4000), QBColor(5));
    EXPECT_EQ(pixelAt(52 + 1980 - 20, 4500), Paper);  // the gap between two columns

    // The titles name the months in capitals.
    EXPECT_EQ(w->monthTitle(0)->text(), QStringLiteral("JANVIER"));
    EXPECT_EQ(w->monthTitle(1)->text(), QStringLiteral("FÉVRIER"));
    EXPECT_EQ(w->monthTitle(2)->text(), QStringLiteral("MARS"));
    EXPECT_EQ(w->monthTitle(1)->geometry(), TwipsRect(2032, 630, 1960, 210));
}

TEST_F(YearWindowTest, LongLabelsTakeTheNarrowFont)
{
    load(QStringLiteral("4/6/2001"));
    redraw();
    // 4 June 2001, Whit Monday: a Monday after Sunday 3 June, on row 5 of column 2.
    const auto row = printedAt(rowTop(5), originX(2), originX(2) + 570);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[2].text, QStringLiteral("Lun. Pentecôte"));
    EXPECT_EQ(row[2].font.family(), QStringLiteral("Arial Narrow"));
    EXPECT_GT(w->surface().textWidth(row[2].text), 1110);
    // Short labels keep the window's font.
    for (const auto& r : printed) {
        if (w->surface().textWidth(r.text) <= 1110) {
            EXPECT_EQ(r.font.family(), QStringLiteral("Arial")) << r.text.toStdString();
        }
    }
}

TEST_F(YearWindowTest, TodayIsMagentaAndOnlyInItsYear)
{
    load();
    redraw();
    // Saturday 12 December 2026: December starts on a Tuesday, Sunday 6 adds a row.
    const auto row = printedAt(rowTop(13), originX(2), originX(2) + 570);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[1].text, QStringLiteral("12"));
    EXPECT_EQ(row[1].color, Magenta);
    EXPECT_TRUE(hasColour(originX(2), rowTop(13), originX(2) + 1700, rowTop(13) + 200, Magenta));

    w->Annee()->setText(QStringLiteral("2025"));
    redraw();
    for (const auto& r : printed)
        EXPECT_NE(r.color, Magenta) << r.text.toStdString();
}

TEST_F(YearWindowTest, TheSelectedDayIsPaintedOverTheDrawing)
{
    load(QStringLiteral("15/02/2001"));
    const QImage drawn = w->surface().image().copy();
    const DayNumber valentine = DayNumberOf(14, 2, 2001);
    Selection().select(valentine);
    // The bar of row 16 in column 1: the paper turns RGB(127, 255, 245).
    EXPECT_EQ(pixelAt(2032 + 1900, rowTop(16) + 100), QColor(127, 255, 245));
    EXPECT_EQ(pixelAt(2032 + 1900, rowTop(16) - 50), Paper);
    EXPECT_NE(w->shownSurface()->image(), drawn);
    EXPECT_EQ(w->surface().image(), drawn);  // the drawing itself keeps no bar
    // The window paints the bar too.
    const QPoint bar(TwipsToPixels(2032 + 1900), TwipsToPixels(rowTop(16) + 100));
    EXPECT_EQ(w->grab().toImage().pixelColor(bar), QColor(127, 255, 245));
    Selection().clear();
    EXPECT_EQ(w->grab().toImage().pixelColor(bar), Paper);
    EXPECT_EQ(w->shownSurface()->image(), drawn);

    // A day of another page or year is not on the page shown.
    for (const DayNumber other : {DayNumberOf(14, 6, 2001), DayNumberOf(14, 2, 2002)}) {
        Selection().select(other);
        EXPECT_EQ(w->shownSurface()->image(), drawn);
    }
}

TEST_F(YearWindowTest, RedrawKeepsTheSelection)
{
    load(QStringLiteral("15/02/2001"));
    Change_Day(DayNumberOf(14, 2, 2001));
    redraw();
    EXPECT_EQ(pixelAt(2032 + 1900, rowTop(16) + 100), QColor(127, 255, 245));
    Change_Day(DayNumberOf(14, 2, 2001));
    EXPECT_EQ(pixelAt(2032 + 1900, rowTop(16) + 100), Paper);
    EXPECT_EQ(Selection().day(), NoDay);
}

// The week numbers drawn in column 0 and 1, as (text, y) in order.
std::vector<std::pair<QString, double>> weekNumbers(const std::vector<Surface::PrintRecord>& printed)
{
    std::vector<std::pair<QString, double>> found;
    for (const auto& r : printed)
        if (r.font.pointSizeF() == 44)
            found.emplace_back(r.text, r.y);
    return found;
}

TEST_F(YearWindowTest, WeekNumbersBelongToTheMonthOfTheirThursday)
{
    w->setDisplayOptions(SHOW_WEEKS | SHOW_FRAMES);
    load(QStringLiteral("15/01/2005"));
    redraw();
    // January 2005 starts on a Saturday: 1-2 January belong to week 53 of 2004, no number;
    // the block of 3-9 January is week 1 (Thursday 6, row 7), then 2, 3, 4; February 5..8.
    const auto numbers = weekNumbers(printed);
    ASSERT_GE(numbers.size(), 8u);
    EXPECT_EQ(numbers[0].first, QStringLiteral(" 1"));
    EXPECT_DOUBLE_EQ(numbers[0].second, rowTop(7) - 360);
    EXPECT_EQ(numbers[3].first, QStringLiteral(" 4"));
    EXPECT_EQ(numbers[4].first, QStringLiteral(" 5"));
    for (const auto& r : printed) {
        if (r.font.pointSizeF() == 44) {
            EXPECT_EQ(r.color, QBColor(7));
            EXPECT_LT(r.font.weight(), QFont::Normal);
        }
    }

    // December 2026: Thursday 31 December is in week 53, its block 28-31 raised 1.5 rows.
    w->Annee()->setText(QStringLiteral("2026"));
    w->setPageIndex(3);
    redraw();
    auto december = weekNumbers(printed);
    ASSERT_FALSE(december.empty());
    EXPECT_EQ(december.back().first, QStringLiteral(" 53"));
    EXPECT_DOUBLE_EQ(december.back().second, rowTop(35) - 360 - 300);

    // December 2025: 29-31 December are week 1 of 2026 and carry no number.
    w->Annee()->setText(QStringLiteral("2025"));
    redraw();
    december = weekNumbers(printed);
    ASSERT_FALSE(december.empty());
    EXPECT_EQ(december.back().first, QStringLiteral(" 52"));
}

TEST_F(YearWindowTest, WithoutOptionsOnlyTheOuterFrameIsDrawn)
{
    w->setDisplayOptions(0);
    load(QStringLiteral("15/01/2001"));
    redraw();
    EXPECT_EQ(pixelAt(52 + 1980, 4500), Paper);            // no column frame
    EXPECT_EQ(pixelAt(1052, rowTop(7) + 300), Paper);      // no separator
    EXPECT_EQ(pixelAt(50, 4000), QBColor(5));              // the outer frame stays
    EXPECT_TRUE(weekNumbers(printed).empty());
}

TEST_F(YearWindowTest, YearsOutsideTheRangeShowTheirText)
{
    load(QStringLiteral("15/01/2001"));
    for (const char* year : {"1582", "5001", "0", "10000"}) {
        SCOPED_TRACE(year);
        printed.clear();
        w->Annee()->setText(QString::fromUtf8(year));
        ASSERT_EQ(printed.size(), 2u);
        EXPECT_EQ(printed[0].text, QStringLiteral("Calendrier grégorien "));
        EXPECT_EQ(printed[1].text, QStringLiteral("de 1583 à 5000."));
        EXPECT_DOUBLE_EQ(printed[0].y, printed[1].y);  // one line with three columns
        EXPECT_GT(printed[0].y, 0);
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(w->monthTitle(c)->isVisible());
    }
    w->Annee()->setText(QStringLiteral("1583"));
    EXPECT_TRUE(w->monthTitle(0)->isVisible());
}

// Draws a page of the window on a PDF printer in the test's folder; the texts it printed.
std::vector<Surface::PrintRecord> printPage(YearWindow& w, int page, const QString& file)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    Surface paper(printer);
    std::vector<Surface::PrintRecord> onPaper;
    paper.setPrintTrace([&](const Surface::PrintRecord& r) { onPaper.push_back(r); });
    paper.setFontName(QStringLiteral("Arial"));
    paper.setFontSize(8.25);
    w.Draw_Year(page, paper, w.gridMetrics());
    paper.endDoc();
    return onPaper;
}

TEST_F(YearWindowTest, PrinterPageCarriesTitlesYearAndBoldRestDays)
{
    load(QStringLiteral("15/01/2001"));
    const QString pdf = QDir(tempBase.path()).filePath(QStringLiteral("annee.pdf"));
    printed.clear();
    const auto onPaper = printPage(*w, 0, pdf);

    auto find = [&](const QString& text) {
        for (const auto& r : onPaper)
            if (r.text == text)
                return r;
        return Surface::PrintRecord{};
    };
    const auto title = find(QStringLiteral("FÉVRIER"));
    EXPECT_EQ(title.color, QColor(0, 128, 0));
    EXPECT_EQ(title.font.pointSizeF(), 9);
    EXPECT_TRUE(title.font.bold());
    const auto year = find(QStringLiteral(" 2001 "));
    EXPECT_EQ(year.color, QColor(255, 0, 0));
    EXPECT_EQ(year.font.pointSizeF(), 14.25);
    EXPECT_DOUBLE_EQ(year.y, 120);
    // Rest days bold, other days regular; the window's titles stay visible.
    EXPECT_TRUE(find(QStringLiteral("J. DE L'AN")).font.bold());
    EXPECT_FALSE(find(QStringLiteral("Ella")).font.bold());
    EXPECT_TRUE(w->monthTitle(1)->isVisible());
    // The days went to the paper, not to the window; the window kept its frame.
    EXPECT_TRUE(printed.empty());
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
}

// The paper gets its own titles: a short page printed leaves the window's five titles as
// the window shows them.
TEST_F(YearWindowTest, PrintingAShortPageLeavesTheWindowsTitles)
{
    load(QStringLiteral("15/01/2001"));
    resizeTo(10500, 8205);
    ASSERT_EQ(w->MonthsPerPage(), 5);
    // Page 2 of five columns holds November and December only.
    const auto onPaper = printPage(*w, 2, QDir(tempBase.path()).filePath(QStringLiteral("annee.pdf")));
    const auto titled = [&](const char* name) {
        return std::count_if(onPaper.begin(), onPaper.end(),
                             [&](const Surface::PrintRecord& r) { return r.text == QString::fromUtf8(name); });
    };
    EXPECT_EQ(titled("NOVEMBRE"), 1);
    EXPECT_EQ(titled("DÉCEMBRE"), 1);
    EXPECT_EQ(visibleTitles(*w), (std::vector<QString>{"JANVIER", "FÉVRIER", "MARS", "AVRIL", "MAI"}));
}

// The units of " 7" stand in the column of the units of "17": one-digit numbers are
// padded with a blank a digit wide, on the screen and on paper.
TEST_F(YearWindowTest, DayNumbersLineUpTheirUnits)
{
    load(QStringLiteral("15/01/2001"));
    // The rightmost pixel column of ink within two digits' width from the day number's
    // start (the label further right may lean into the gap).
    const auto unitsEnd = [&](int day) {
        const double top = rowTop(Week_Row(day, FirstSundayOf(1), 0) + 1);
        int last = -1;
        const double start = originX(0) + 300;
        for (int px = TwipsToPixels(start); px <= TwipsToPixels(start + w->surface().textWidth("17")); ++px)
            for (int py = TwipsToPixels(top); py < TwipsToPixels(top + 200); ++py)
                if (w->surface().image().pixelColor(px, py) != Paper)
                    last = px;
        return last;
    };
    for (int day = 1; day <= 9; ++day) {
        SCOPED_TRACE(day);
        EXPECT_EQ(unitsEnd(day), unitsEnd(day + 10));
    }

    printed = printPage(*w, 0, tempBase.filePath(QStringLiteral("page.pdf")));
    const auto first = printedAt(rowTop(1), originX(0) + 300, originX(0) + 300);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].text, QStringLiteral("\u20071"));
}

}  // namespace
