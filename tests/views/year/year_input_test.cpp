// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year_window_fixture.h"

#include "drawing/qbcolor.h"
#include "engine/day_numbers.h"
#include "engine/year.h"
#include "ui/clickable_label.h"
#include "ui/day_selection.h"
#include "ui/key_codes.h"
#include "year/year_layout.h"
#include "stat_request_text.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTest>

#include <functional>

namespace {

// A click at a point given in twips.
void clickAt(QWidget* widget, double x, double y, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseClick(widget, button, {}, QPoint(TwipsToPixels(x), TwipsToPixels(y)));
}

TEST_F(YearWindowTest, FourClicksBesideTheDaysCycleTheOptions)
{
    load(QStringLiteral("15/01/2001"));
    ASSERT_EQ(w->displayOptions(), 2);
    for (int expected : {0, 1, 3, 2}) {
        clickAt(w.get(), 20, 3000);  // in the 52 twips left of the first column
        EXPECT_EQ(w->displayOptions(), expected);
    }
    const struct {
        const char* where;
        double x, y;
    } beside[] = {
        {"on a title", 500, 700},
        {"above the titles", 500, 300},
        {"on the row after Sunday 7 January", 500, 630 + 8 * 200 + 100},
        {"below the last day of February", 2032 + 500, 630 + 33 * 200 + 100},
        {"right of the last column", 52 + 3 * 1980 + 30, 3000},
    };
    for (const auto& b : beside) {
        SCOPED_TRACE(b.where);
        const int before = w->displayOptions();
        clickAt(w.get(), b.x, b.y);
        EXPECT_NE(w->displayOptions(), before);
        EXPECT_EQ(Selection().day(), NoDay);
    }
}

TEST_F(YearWindowTest, ClickOnADaySelectsItAndAgainUnselects)
{
    load(QStringLiteral("15/02/2001"));
    const DayNumber valentine = DayNumberOf(14, 2, 2001);
    clickAt(w.get(), 2032 + 800, 630 + 16 * 200 + 100);
    EXPECT_EQ(Selection().day(), valentine);
    // Another year asked for by another window: the click still means the day drawn.
    TablesFor(1999, TheCalendar().context());
    clickAt(w.get(), 2032 + 800, 630 + 16 * 200 + 100, Qt::RightButton);
    EXPECT_EQ(Selection().day(), NoDay);
    EXPECT_EQ(w->displayOptions(), 2);
}

// 1582 and 5001 are computed but not drawn: a click where one of their days would stand
// selects nothing and leaves the display options as they are; a click beside still steps them.
TEST_F(YearWindowTest, AClickWhereAnUndrawnDayStandsDoesNothing)
{
    load(QStringLiteral("15/02/2001"));
    for (const int year : {1582, 5001}) {
        SCOPED_TRACE(year);
        w->Annee()->setText(QString::number(year));
        const int options = w->displayOptions();
        clickAt(w.get(), 500, 630 + 200 + 100);  // the row of 1 January
        EXPECT_EQ(Selection().day(), NoDay);
        EXPECT_EQ(w->displayOptions(), options);
        clickAt(w.get(), 20, 3000);  // left of the first column
        EXPECT_NE(w->displayOptions(), options);
    }
}

TEST_F(YearWindowTest, ADoubleClickIsOneMouseDown)
{
    load(QStringLiteral("15/02/2001"));
    const QPoint valentine(TwipsToPixels(2032 + 800), TwipsToPixels(630 + 16 * 200 + 100));
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, valentine);
    QTest::mouseDClick(w.get(), Qt::LeftButton, {}, valentine);
    EXPECT_EQ(Selection().day(), DayNumberOf(14, 2, 2001));

    const QPoint beside(TwipsToPixels(20), TwipsToPixels(3000));
    QTest::mouseClick(w.get(), Qt::LeftButton, {}, beside);
    QTest::mouseDClick(w.get(), Qt::LeftButton, {}, beside);
    EXPECT_EQ(w->displayOptions(), 0);  // 2 -> 0, one step
}

TEST_F(YearWindowTest, ScrollButtonLiesOverTheLastTitle)
{
    load(QStringLiteral("15/01/2001"));
    for (const double width : {6124.0, 2164.0, 10500.0}) {
        SCOPED_TRACE(width);
        resizeTo(width, 8205);
        ASSERT_TRUE(w->Scrollmois()->isVisible());
        const QRect button = w->Scrollmois()->geometry();
        EXPECT_EQ(w->childAt(button.center()), w->Scrollmois());
        EXPECT_EQ(w->childAt(button.left() + 1, button.bottom() - 1), w->Scrollmois());
    }
}

TEST_F(YearWindowTest, HeightDecidesTheRowsThatScroll)
{
    load(QStringLiteral("15/01/2001"));
    resizeTo(6124, 8205);
    EXPECT_EQ(w->RowOffsetMax(), 2);
    EXPECT_TRUE(w->Scrollmois()->isVisible());
    EXPECT_EQ(w->Scrollmois()->x(), TwipsToPixels(3 * 1980 - 255 + 52));

    // The scroll button hides the first two rows: January 2001's row 3, Wednesday 3, is
    // drawn just below the titles.
    printed.clear();
    w->Scrollmois()->click();
    EXPECT_EQ(w->RowOffset(), 2);
    const auto row = printedAt(830, 242, 242 + 570);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].text, QStringLiteral("Me"));
    EXPECT_EQ(row[1].text, QStringLiteral("\u20073"));
    Selection().select(DayNumberOf(1, 1, 2001));  // scrolled away: nothing inverted
    EXPECT_EQ(w->shownSurface()->image(), w->surface().image());
    Selection().clear();
    w->Scrollmois()->click();
    EXPECT_EQ(w->RowOffset(), 0);

    resizeTo(6124, 8610);
    EXPECT_EQ(w->RowOffsetMax(), 0);
    EXPECT_FALSE(w->Scrollmois()->isVisible());
}

// Scrolled in a short window, then enlarged: the offset shrinks with the rows the taller
// window hides, so the first days come back and the grid is not left without a button.
TEST_F(YearWindowTest, EnlargingAScrolledWindowBringsTheFirstRowsBack)
{
    load(QStringLiteral("15/01/2001"));
    resizeTo(6124, 300 * 15.0);  // 300 pixels
    ASSERT_EQ(w->RowOffsetMax(), 21);
    QTest::mouseClick(w->Scrollmois(), Qt::LeftButton);
    ASSERT_EQ(w->RowOffset(), 21);

    printed.clear();
    resizeTo(6124, 620 * 15.0);
    EXPECT_EQ(w->RowOffsetMax(), 0);
    EXPECT_EQ(w->RowOffset(), 0);
    EXPECT_FALSE(w->Scrollmois()->isVisible());
    // Monday 1 January 2001 on the first row, just below the titles.
    const auto row = printedAt(830, 242, 242);
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0].text, QStringLiteral("Lu"));

    // A window made shorter keeps its scroll, which the button still undoes.
    resizeTo(6124, 400 * 15.0);
    QTest::mouseClick(w->Scrollmois(), Qt::LeftButton);
    ASSERT_EQ(w->RowOffset(), 13);
    resizeTo(6124, 300 * 15.0);
    EXPECT_EQ(w->RowOffsetMax(), 21);
    EXPECT_EQ(w->RowOffset(), 13);
    QTest::mouseClick(w->Scrollmois(), Qt::LeftButton);
    EXPECT_EQ(w->RowOffset(), 0);
}

// However short the window, the scroll leaves the last grid row to see, so the frames and
// the outer border still run downwards from the titles and never across the year box.
TEST_F(YearWindowTest, AVeryShortWindowKeepsOneRow)
{
    load(QStringLiteral("15/01/2001"));
    ASSERT_EQ(w->displayOptions(), SHOW_FRAMES);
    resizeTo(6124, 900);  // 4.5 rows: round(4.5 - 6) = -2, so 39 rows would scroll away
    ASSERT_EQ(w->RowOffsetMax(), 35);
    w->Scrollmois_Click();
    EXPECT_EQ(w->RowOffset(), 35);
    for (const Palette frame : {Palette::LightGrey, Palette::DarkMagenta}) {
        SCOPED_TRACE(int(frame));
        EXPECT_FALSE(hasColour(0, 0, 6124, 600, QBColor(frame)));
    }

    printed.clear();
    resizeTo(6124, 620 * 15.0);
    EXPECT_EQ(w->RowOffset(), 0);
    EXPECT_FALSE(printedAt(830, 242, 242).empty());
}

TEST_F(YearWindowTest, WidthDecidesTheColumnsAndIsSnapped)
{
    load(QStringLiteral("15/01/2001"));
    EXPECT_EQ(w->frameGeometry().width(), TwipsToPixels(6124));

    resizeTo(10500, 8205);
    ASSERT_EQ(w->MonthsPerPage(), 5);
    EXPECT_EQ(w->frameGeometry().width(), TwipsToPixels(5 * 1980 + 104 + 80));
    EXPECT_EQ(visibleTitles(*w), (std::vector<QString>{"JANVIER", "FÉVRIER", "MARS", "AVRIL", "MAI"}));
    // The year box is centred over the columns.
    EXPECT_EQ(w->Annee()->x(), TwipsToPixels((5 * 1980 - 40 - 795) / 2.0 + 52));
    w->Page_Suivante()->click();
    EXPECT_EQ(visibleTitles(*w).front(), QStringLiteral("JUIN"));
    w->Page_Suivante()->click();
    EXPECT_EQ(visibleTitles(*w), (std::vector<QString>{"NOVEMBRE", "DÉCEMBRE"}));
    EXPECT_FALSE(w->monthTitle(2)->isVisible());
    EXPECT_FALSE(w->monthTitle(4)->isVisible());
    // The anchor followed the pages: a resize shows the page of November.
    EXPECT_EQ(w->AnchorMonth(), 11);

    resizeTo(20100, 8205);
    ASSERT_EQ(w->MonthsPerPage(), 10);
    EXPECT_EQ(w->PageIndex(), 1);
    EXPECT_EQ(visibleTitles(*w), (std::vector<QString>{"NOVEMBRE", "DÉCEMBRE"}));
    w->Page_Precedente()->click();
    EXPECT_EQ(visibleTitles(*w).size(), 10u);
    EXPECT_EQ(visibleTitles(*w).back(), QStringLiteral("OCTOBRE"));
    w->Page_Precedente()->click();  // page 0: the previous year on its last page
    EXPECT_EQ(w->ShownYear(), 2000);
    EXPECT_EQ(w->PageIndex(), 1);
}

TEST_F(YearWindowTest, PagesRunIntoTheNextAndPreviousYear)
{
    load(QStringLiteral("15/11/2001"));
    ASSERT_EQ(w->PageIndex(), 3);
    w->keyUp(KeyCodes::PageUp);  // forward in time
    EXPECT_EQ(w->ShownYear(), 2002);
    EXPECT_EQ(w->PageIndex(), 0);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("2002"));
    w->keyUp(KeyCodes::PageDown);
    w->keyUp(KeyCodes::PageDown);
    EXPECT_EQ(w->ShownYear(), 2001);
    EXPECT_EQ(w->PageIndex(), 2);
}

// Five pages back and two forward from January 2001, then a resize to three columns:
// the anchor moves by n months modulo 12 on every step, however wide the window, and the
// narrower window shows the page that holds it.
TEST_F(YearWindowTest, AnchorStaysAMonthOnWidePagesAndResizes)
{
    const struct {
        int columns;
        int anchor;  // after the steps
        int year;
        std::vector<QString> titles;  // after the resize to three columns
    } cases[] = {
        {1, 10, 2000, {"OCTOBRE", "NOVEMBRE", "DÉCEMBRE"}},
        {3, 4, 2000, {"AVRIL", "MAI", "JUIN"}},
        {12, 1, 1998, {"JANVIER", "FÉVRIER", "MARS"}},
        {13, 10, 1998, {"OCTOBRE", "NOVEMBRE", "DÉCEMBRE"}},
        {14, 7, 1998, {"JUILLET", "AOÛT", "SEPTEMBRE"}},
        {25, 10, 1998, {"OCTOBRE", "NOVEMBRE", "DÉCEMBRE"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.columns);
        load(QStringLiteral("15/01/2001"));
        resizeTo(SnappedWidthFor(c.columns, 52, 1980, 40), 8205);
        ASSERT_EQ(w->MonthsPerPage(), c.columns);
        for (int step = 0; step < 5; ++step) {
            w->keyUp(KeyCodes::PageDown);
            EXPECT_GE(w->AnchorMonth(), 1);
            EXPECT_LE(w->AnchorMonth(), 12);
        }
        for (int step = 0; step < 2; ++step) {
            w->Page_Suivante()->click();
            EXPECT_GE(w->AnchorMonth(), 1);
            EXPECT_LE(w->AnchorMonth(), 12);
        }
        EXPECT_EQ(w->AnchorMonth(), c.anchor);
        EXPECT_EQ(w->ShownYear(), c.year);

        resizeTo(6124, 8205);
        ASSERT_EQ(w->MonthsPerPage(), 3);
        EXPECT_EQ(w->PageIndex(), (c.anchor - 1) / 3);
        EXPECT_EQ(visibleTitles(*w), c.titles);
    }
}

// The shown year is the number the window keeps: showYear writes it in the box and draws
// it; a text that reaches the box without its edit handler draws, pages and prints nothing.
TEST_F(YearWindowTest, TheShownYearIsANumberTheBoxOnlyShows)
{
    load(QStringLiteral("15/11/2001"));
    ASSERT_EQ(w->PageIndex(), 3);
    w->showYear(1999);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1999"));
    EXPECT_EQ(w->ShownYear(), 1999);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("1999"));
    EXPECT_EQ(w->shownLayout().cells.front().day, DayNumberOf(1, 10, 1999));

    {
        const QSignalBlocker quiet(w->Annee());
        w->Annee()->setText(QStringLiteral("1888"));
    }
    redraw();
    EXPECT_EQ(w->shownLayout().cells.front().day, DayNumberOf(1, 10, 1999));
    w->Page_Suivante_Click();  // the last page: the next year's first
    EXPECT_EQ(w->ShownYear(), 2000);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2000"));
    EXPECT_EQ(w->shownLayout().cells.front().day, DayNumberOf(1, 1, 2000));
}

// Typing leaves the box as typed, leading zeros and an empty box included; only the year it
// names is read.
TEST_F(YearWindowTest, WhatIsTypedStaysAsTyped)
{
    load(QStringLiteral("15/01/2001"));
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    w->Annee()->setFocus();
    const struct {
        const char* typed;
        int year;
    } cases[] = {
        {"", 0},
        {"0", 0},
        {"0199", 199},
        {"1999", 1999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        w->Annee()->selectAll();
        w->Annee()->del();
        QTest::keyClicks(w->Annee(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->Annee()->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(w->ShownYear(), c.year);
        EXPECT_EQ(w->shownLayout().cells.empty(), !IsWorkingYear(c.year));
    }
}

TEST_F(YearWindowTest, YearBoxTakesDigitsOnly)
{
    load(QStringLiteral("15/01/2001"));
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    w->Annee()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w->Annee());

    w->Annee()->selectAll();
    QTest::keyClicks(w->Annee(), QStringLiteral("1x9;9-9"));
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1999"));
    EXPECT_EQ(w->ShownYear(), 1999);
    QTest::keyClick(w->Annee(), Qt::Key_5);  // a fifth digit is refused
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1999"));
    QTest::keyClick(w->Annee(), Qt::Key_Backspace);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("199"));
    QTest::keyClick(w->Annee(), Qt::Key_7);
    EXPECT_EQ(w->ShownYear(), 1997);

    QTest::keyClick(w->Annee(), Qt::Key_Up);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1998"));
    QTest::keyClick(w->Annee(), Qt::Key_Down);
    QTest::keyClick(w->Annee(), Qt::Key_Down);
    EXPECT_EQ(w->ShownYear(), 1996);

    // Space goes to today's year and month; the blank is not typed.
    QTest::keyClick(w->Annee(), Qt::Key_Space);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2026"));
    EXPECT_EQ(w->PageIndex(), 3);
    // Again: today's month is shown already, nothing is drawn.
    printed.clear();
    w->GoToToday();
    EXPECT_TRUE(printed.empty());

    // The program may write more than four digits.
    w->Annee()->setText(QStringLiteral("9999"));
    QTest::keyClick(w->Annee(), Qt::Key_Up);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("10000"));
    QTest::keyClick(w->Annee(), Qt::Key_Backspace);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1000"));

    // Below 0 the arrows write a minus sign; Backspace still edits the box.
    w->Annee()->setText(QStringLiteral("0"));
    QTest::keyClick(w->Annee(), Qt::Key_Down);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("-1"));
    QTest::keyClick(w->Annee(), Qt::Key_Backspace);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("-"));
    EXPECT_EQ(w->ShownYear(), 0);
    QTest::keyClicks(w->Annee(), QStringLiteral("2"));
    EXPECT_EQ(w->ShownYear(), -2);
}

// The box's own editing keys, which its context menu lists, are no characters typed:
// Ctrl+A selects the year, which the digits typed next replace, and copy, cut, paste
// and undo work as in any text box; a paste stops at four digits as typing does.
TEST_F(YearWindowTest, TheYearBoxKeepsItsOwnEditingKeys)
{
    load(QStringLiteral("15/01/2001"));
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    QLineEdit* box = w->Annee();
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);
    box->end(false);
    // With the text the desktop's keyboard gives them: the letter's control character.
    const auto ctrl = [box](Qt::Key key, char letter) {
        QTest::sendKeyEvent(QTest::Click, box, key, QString(QChar(letter - 'A' + 1)),
                            Qt::ControlModifier);
    };

    ctrl(Qt::Key_A, 'A');
    EXPECT_EQ(box->selectedText(), QStringLiteral("2001"));
    QTest::keyClicks(box, QStringLiteral("1999"));
    EXPECT_EQ(box->text(), QStringLiteral("1999"));
    EXPECT_EQ(w->ShownYear(), 1999);

    const struct {
        const char* what;
        std::function<void()> keys;
        const char* text;  // the box's text after the keys
    } steps[] = {
        {"select all and cut", [&] { ctrl(Qt::Key_A, 'A'); ctrl(Qt::Key_X, 'X'); }, ""},
        {"paste", [&] { ctrl(Qt::Key_V, 'V'); }, "1999"},
        {"undo", [&] { ctrl(Qt::Key_Z, 'Z'); }, ""},
        {"paste again, then select all, copy and paste over", [&] {
             ctrl(Qt::Key_V, 'V');
             ctrl(Qt::Key_A, 'A');
             ctrl(Qt::Key_C, 'C');
             ctrl(Qt::Key_V, 'V');
         }, "1999"},
        {"a fifth digit pasted", [&] {
             QApplication::clipboard()->setText(QStringLiteral("5"));
             ctrl(Qt::Key_V, 'V');
         }, "1999"},
        {"letters pasted over the year", [&] {
             QApplication::clipboard()->setText(QStringLiteral("an 12"));
             ctrl(Qt::Key_A, 'A');
             ctrl(Qt::Key_V, 'V');
         }, "1999"},
        {"another control character", [&] { ctrl(Qt::Key_B, 'B'); }, "1999"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.keys();
        EXPECT_EQ(box->text(), QString::fromLatin1(step.text));
        EXPECT_EQ(w->ShownYear(), box->text().toInt());
    }
}

// The pixel columns of the year box's red text: first and last.
std::pair<int, int> redInkColumns(QLineEdit* box)
{
    const QImage image = box->grab().toImage();
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 160 && c.green() < 110 && c.blue() < 110) {
                if (first < 0)
                    first = x;
                last = x;
            }
        }
    return {first, last};
}

// The arrows and the page steps may write a fifth digit: the box widens to show the whole
// text, stays centred over the columns with the page buttons beside it, and narrows again.
TEST_F(YearWindowTest, TheYearBoxShowsEveryDigitItHolds)
{
    load(QStringLiteral("15/01/2001"));
    QLineEdit* box = w->Annee();
    const int designWidth = box->width();
    const QFontMetrics metrics(box->font());
    for (const char* text : {"9999", "10000", "-1000", "123456789"}) {
        SCOPED_TRACE(text);
        box->setText(QString::fromUtf8(text));
        const auto [first, last] = redInkColumns(box);
        EXPECT_NEAR(last - first + 1, metrics.tightBoundingRect(box->text()).width(), 2);
        EXPECT_GT(first, 1);
        EXPECT_LT(last, box->width() - 2);
        EXPECT_NEAR(box->x() + box->width() / 2.0, TwipsToPixels(52 + (3 * 1980 - 40) / 2.0), 1);
        EXPECT_EQ(w->Page_Precedente()->geometry().right() + 1, box->x());
        EXPECT_EQ(w->Page_Suivante()->x(), box->geometry().right() + 1);
    }
    box->setText(QStringLiteral("2001"));
    EXPECT_EQ(box->width(), designWidth);
}

TEST_F(YearWindowTest, YearIsTheLeadingNumberOfTheBox)
{
    load(QStringLiteral("15/01/2001"));
    const struct {
        const char* text;
        int year;
    } cases[] = {
        {"2001", 2001},
        {" 1999 ", 1999},
        {"12ab", 12},
        {"abc", 0},
        {"", 0},
        {"-5", -5},
        {"+7", 7},
        // Nine digits at most, so that the arrows' steps stay within an int.
        {"2147483648", 214748364},
        {"99999999999", 999999999},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        w->Annee()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(w->ShownYear(), c.year);
    }
    w->Annee_KeyUp(KeyCodes::Up);
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("1000000000"));
}

TEST_F(YearWindowTest, TitlesAndKeysReachTheOtherWindows)
{
    load(QStringLiteral("15/01/2001"));
    std::vector<std::pair<int, int>> months;
    QString help;
    std::string stats;
    Windows().ShowMonth = [&](std::optional<YearMonth> m) { months.emplace_back(m ? m->year : -1, m ? m->month - 1 : -1); };
    Windows().ShowHelp = [&](const QString& topic) { help = topic; };
    Windows().ShowStatistics = [&](const StatRequest& r) { stats = StatRequestText(r); };
    QTest::mouseClick(w->monthTitle(2), Qt::LeftButton);
    EXPECT_EQ(months, (std::vector<std::pair<int, int>>{{2001, 2}}));
    w->keyUp(KeyCodes::F1);
    EXPECT_EQ(help, QStringLiteral("an"));
    w->keyUp(KeyCodes::F6);
    EXPECT_EQ(stats, "year 2001");

    std::vector<QString> calls;
    Windows().ShowFirstNames = [&](const QIcon& icon) {
        calls.push_back(icon.isNull() ? QStringLiteral("names without icon") : QStringLiteral("names"));
    };
    Windows().ListFirstNames = [&](const QString& fete, int sex, int jour, int mois, int annee) {
        calls.push_back(QStringLiteral("list '%1' %2 %3 %4 %5").arg(fete).arg(sex).arg(jour).arg(mois).arg(annee));
    };
    Windows().PrintYear = [&] { calls.push_back(QStringLiteral("print")); };
    Windows().ToggleTodayStrip = [&] { calls.push_back(QStringLiteral("today")); };
    w->keyUp(KeyCodes::F3);
    w->keyUp(KeyCodes::F12);
    int space = KeyCodes::Space;
    w->keyDown(space);
    EXPECT_EQ(space, 0);  // the key-down is cancelled
    EXPECT_EQ(calls, (std::vector<QString>{"names", "list '' 0 -1 -1 -1", "print", "today"}));

    // Space typed in the year box: the window's key-down shows or hides the today strip,
    // and the box's key-press still goes to today.
    calls.clear();
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    w->Annee()->setFocus();
    QTest::keyClick(w->Annee(), Qt::Key_Space);
    EXPECT_EQ(calls, std::vector<QString>{"today"});
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2026"));
}

TEST_F(YearWindowTest, ReturnAndF4OpenTheSheetAndTheMonthOfTheChosenDay)
{
    load(QStringLiteral("15/04/2001"));
    std::vector<DayNumber> sheets;
    std::vector<std::pair<int, int>> months;
    Windows().ShowOnDaySheet = [&](DayNumber dd) { sheets.push_back(dd); };
    Windows().ShowMonth = [&](std::optional<YearMonth> m) { months.emplace_back(m ? m->year : -1, m ? m->month - 1 : -1); };
    w->activateWindow();
    QApplication::setActiveWindow(w.get());
    w->Annee()->setFocus();

    // No day selected: the reference day.
    QTest::keyClick(w->Annee(), Qt::Key_Return);
    QTest::keyClick(w->Annee(), Qt::Key_F4);
    EXPECT_EQ(sheets, std::vector<DayNumber>{DayNumberOf(15, 4, 2001)});
    EXPECT_EQ(months, (std::vector<std::pair<int, int>>{{2001, 3}}));
    EXPECT_EQ(Selection().day(), NoDay);  // opening the sheet selects nothing
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2001"));  // nor types in the box

    // A selected day, even of another year than the one shown, is the one opened, and
    // it stays selected.
    const DayNumber chosen = DayNumberOf(3, 9, 1999);
    Selection().select(chosen);
    sheets.clear();
    months.clear();
    QTest::keyClick(w->Annee(), Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(w->Annee(), Qt::Key_F4);
    EXPECT_EQ(sheets, std::vector<DayNumber>{chosen});
    EXPECT_EQ(months, (std::vector<std::pair<int, int>>{{1999, 8}}));
    EXPECT_EQ(Selection().day(), chosen);
}

}  // namespace
