// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/month/month_window.h"

#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "test_calendar.h"
#include "stat_request_text.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QColor White(255, 255, 255);
const QColor LightGrey(225, 225, 225);
const MonthGridGeometry Grid{800, 1310, 1200, 950};

DayNumber Day(int d, int m, int y)
{
    return DayNumberOf(d, m, y);
}

struct MonthWindowTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};  // today is on no sheet below
    void SetUp() override
    {
        ConnectMonthView(&owner, monthView);
        Selection().clear();
        w.illustrations().setMode(IllustrationIcons);
    }

    // Each case its own month view, which the hub reaches while the case runs.
    QObject owner;
    LazyWindow<MonthWindow> monthView;
    MonthWindow& w = monthView.get();

    QString text(const QString& name) const { return w.findChild<QLabel*>(name)->text(); }
    // What the window shows: its drawing and the selected day's cell.
    QColor colorAt(double x, double y) const { return w.shownSurface()->pointColor(x, y); }
    // Inside the cell's box, clear of its texts: up and left of its text origin.
    QColor groundOf(GridCell cell) const
    {
        const TwipsPoint at = CellOrigin(Grid, cell);
        return colorAt(at.x - 30, at.y - 30);
    }
    // The left side of the cell's frame, in the day's colour when the cell is drawn.
    QColor frameOf(GridCell cell) const
    {
        const TwipsPoint at = CellOrigin(Grid, cell);
        return colorAt(at.x - 50, at.y);
    }
    QImage image() const { return w.shownSurface()->image().copy(); }
    void click(const char* button) { w.findChild<QPushButton*>(button)->click(); }
    void clickAt(double x, double y)
    {
        QTest::mouseClick(&w, Qt::LeftButton, {},
                          QPoint(TwipsToPixels(x), TwipsToPixels(y)));
    }
};

TEST_F(MonthWindowTest, February2010InMonthMode)
{
    w.Mois_Display(2010, 1);

    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.inMonthMode());
    EXPECT_EQ(DateOfDayNumber(MondayOf(w.firstWeek())), (CivilDate{1, 2, 2010}));
    EXPECT_EQ(text("Label1"), QStringLiteral("FÉVRIER"));
    EXPECT_EQ(text("Label3"), QStringLiteral("2010"));
    EXPECT_FALSE(w.findChild<QLabel*>("Label1")->font().bold());
    EXPECT_EQ(text("Label2"), QStringLiteral("Semaine"));
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Février 2010"));  // no year view shows 2010
    const char* weekdays[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    for (int c = 0; c < 7; ++c)
        EXPECT_EQ(text(QStringLiteral("AffJourSem%1").arg(c)), QString::fromUtf8(weekdays[c]));

    // 1..28 February fill rows 0 to 3, weeks 5 to 8; the rows of March stay empty.
    const char* weekNumbers[] = {" 5", " 6", " 7", " 8", "", ""};
    for (int r = 0; r < 6; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(text(QStringLiteral("AffSem%1").arg(r)), QString::fromUtf8(weekNumbers[r]));
        for (int c = 0; c < 7; ++c) {
            SCOPED_TRACE(c);
            EXPECT_EQ(groundOf({c, r}), White);
            if (r < 4)
                EXPECT_NE(frameOf({c, r}), White);
            else
                EXPECT_EQ(frameOf({c, r}), White);
        }
    }
    // Frames in the day's colour: dark blue on Monday 1st, dark red on Sunday 7th.
    EXPECT_EQ(frameOf({0, 0}), QColor(0, 0, 128));
    EXPECT_EQ(frameOf({6, 0}), QColor(128, 0, 0));
    // The full moon of 28 February 2010 stands in the cell's lower right, in yellow.
    const TwipsPoint sunday28 = CellOrigin(Grid, {6, 3});
    EXPECT_EQ(colorAt(sunday28.x + 860, sunday28.y + 710), QColor(255, 255, 0));
}

TEST_F(MonthWindowTest, LayoutOfTheWindow)
{
    w.Mois_Display(2010, 1);
    EXPECT_EQ(w.size(), TwipsRect(0, 0, 9405, 7035).size());
    EXPECT_EQ(colorAt(100, 100), White);

    const QColor green(0, 128, 0);
    const QColor grey(128, 128, 128);
    const struct {
        QString name;
        double left, top, width, height;
        double points;
        bool bold;
        QColor text;  // invalid: not checked
        QColor ground;
    } labels[] = {
        {"Label1", 3240, 120, 2295, 405, 18, false, Qt::white, green},
        {"Label3", 3240, 480, 2295, 255, 9.75, true, Qt::white, green},
        {"Label2", 120, 600, 732, 252, 8.25, false, {}, White},
        {"AffSem0", 120, 1515, 495, 495, 14.25, true, grey, {}},
        {"AffSem1", 120, 2475, 495, 495, 14.25, true, grey, {}},
        {"AffSem2", 120, 3420, 495, 495, 14.25, true, grey, {}},
        {"AffSem3", 120, 4365, 495, 495, 14.25, true, grey, {}},
        {"AffSem4", 120, 5325, 495, 495, 14.25, true, grey, {}},
        {"AffSem5", 120, 6270, 495, 495, 14.25, true, grey, {}},
        {"AffJourSem0", 780, 840, 1120, 375, 12, true, Qt::black, {}},
        {"AffJourSem3", 4380, 840, 1120, 375, 12, true, Qt::black, {}},
        {"AffJourSem6", 7980, 840, 1120, 375, 12, true, QColor(128, 0, 0), {}},
    };
    for (const auto& c : labels) {
        SCOPED_TRACE(c.name.toStdString());
        const QLabel* label = w.findChild<QLabel*>(c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->geometry(), TwipsRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(label->font().family(), "Arial");
        EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
        EXPECT_EQ(label->font().bold(), c.bold);
        if (c.text.isValid()) {
            EXPECT_EQ(label->palette().color(QPalette::WindowText), c.text);
        }
        if (c.ground.isValid()) {
            EXPECT_EQ(label->palette().color(QPalette::Window), c.ground);
        }
    }

    const struct {
        QString name;
        double left, top, width, height;
        QString toolTip;
    } buttons[] = {
        {"Page_Precedente", 2760, 120, 495, 435, "Mois précédent."},
        {"Page_Suivante", 5520, 120, 495, 435, "Mois suivant."},
        {"an_precedent", 2550, 120, 700, 620, "An précédent."},
        {"an_suivant", 5520, 120, 700, 620, "An suivant."},
        {"Sem_Prec", 160, 960, 495, 255, "Semaine précédente."},
        {"Sem_Suiv", 160, 6680, 495, 255, "Semaine suivante."},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.name.toStdString());
        const QPushButton* button = w.findChild<QPushButton*>(c.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->geometry(), TwipsRect(c.left, c.top, c.width, c.height));
        EXPECT_EQ(button->toolTip(), c.toolTip);
    }
    // The month buttons lie over the year buttons, which show as frames around them.
    for (const char* name : {"Page_Precedente", "Page_Suivante"}) {
        SCOPED_TRACE(name);
        const QPushButton* month = w.findChild<QPushButton*>(name);
        EXPECT_EQ(w.childAt(month->geometry().center()), month);
    }
    EXPECT_EQ(w.childAt(TwipsRect(2560, 650, 10, 10).topLeft())->objectName(), "an_precedent");
    EXPECT_EQ(w.childAt(TwipsRect(6150, 300, 10, 10).topLeft())->objectName(), "an_suivant");
}

TEST_F(MonthWindowTest, WeekModeFromTheWeekOf27December2004)
{
    w.Mois_Affiche(WeekIndexOf(Day(27, 12, 2004)), 0, w.surface());

    EXPECT_FALSE(w.inMonthMode());
    EXPECT_EQ(text("Label1"), QStringLiteral("JANVIER"));
    EXPECT_EQ(text("Label3"), QStringLiteral("2005"));
    const QFont title = w.findChild<QLabel*>("Label1")->font();
    EXPECT_TRUE(title.bold());
    EXPECT_EQ(title.pointSizeF(), 12);
    EXPECT_EQ(w.monthYear(), 2005);
    EXPECT_EQ(w.monthIndex(), 0);

    const char* weekNumbers[] = {" 53", " 1", " 2", " 3", " 4", " 5"};
    for (int r = 0; r < 6; ++r)
        EXPECT_EQ(text(QStringLiteral("AffSem%1").arg(r)), QString::fromUtf8(weekNumbers[r])) << r;
    // Every cell is drawn: 27..31 December and 1..6 February on light grey, January white.
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(groundOf({c, 0}), LightGrey) << c;
    EXPECT_EQ(groundOf({5, 0}), White);
    EXPECT_EQ(groundOf({0, 5}), White);  // 31 January
    EXPECT_EQ(groundOf({1, 5}), LightGrey);  // 1 February
    EXPECT_NE(frameOf({6, 5}), White);
}

// A name is set narrow when it would reach its cell's right frame line, 1110 twips right
// of the text origin and one pixel wide: the pixel before the line and the gap beyond it,
// before the next cell, keep the cell's ground in every cell of a year. ("ASSOMPTION",
// "F. NATIONALE" and "Côme, Damien" are 1108, 1123 and 1145 twips wide in the window's
// font.)
TEST_F(MonthWindowTest, NamesStayInsideTheirFrames)
{
    w.illustrations().setMode(IllustrationNone);
    for (int month = 0; month < 12; ++month) {
        w.Mois_Display(2001, month);
        for (int row = 0; row < MonthGridRows; ++row) {
            for (int column = 0; column < MonthGridColumns; ++column) {
                const TwipsPoint at = CellOrigin(Grid, {column, row});
                for (double y = at.y + 400; y <= at.y + 620; y += 15) {
                    ASSERT_EQ(colorAt(at.x + 1090, y), groundOf({column, row}))
                        << "month " << month + 1 << ", cell " << column << "," << row;
                    for (const double gap : {1125.0, 1140.0}) {
                        ASSERT_EQ(colorAt(at.x + gap, y), White)
                            << "month " << month + 1 << ", cell " << column << "," << row;
                    }
                }
            }
        }
    }
}

TEST_F(MonthWindowTest, BiorhythmBarsInTheirMode)
{
    Windows().ReferenceDay = [] { return Day(1, 2, 2010); };  // the year view's
    const TwipsPoint refDay = CellOrigin(Grid, {0, 0});
    const TwipsPoint sixDaysAfter = CellOrigin(Grid, {6, 0});  // physical cycle near its crest
    // Half-way up the physical bar, 45 twips wide from x + 850 and up to 350 twips high.
    const auto physicalBar = [&](TwipsPoint at) { return colorAt(at.x + 872, at.y + 200); };

    w.illustrations().setMode(IllustrationBiorhythms);
    w.Mois_Display(2010, 1);
    EXPECT_EQ(physicalBar(sixDaysAfter), QColor(255, 0, 0));
    EXPECT_EQ(physicalBar(refDay), White);  // every bar has zero height on the reference day

    w.illustrations().setMode(IllustrationNone);
    w.Mois_Display(2010, 1);
    EXPECT_EQ(physicalBar(sixDaysAfter), White);
    Windows().ReferenceDay = nullptr;
}

TEST_F(MonthWindowTest, SelectingInvertsTheCellAndUnselectingRestoresIt)
{
    w.Mois_Affiche(WeekIndexOf(Day(27, 12, 2004)), 0, w.surface());
    const QImage drawn = image();

    Selection().select(Day(3, 1, 2005));  // a white cell
    EXPECT_EQ(groundOf({0, 1}), QColor(127, 255, 255));
    EXPECT_EQ(w.surface().image(), drawn);  // the drawing itself keeps no inversion
    Selection().select(Day(28, 12, 2004));  // a light grey cell
    EXPECT_EQ(groundOf({1, 0}), QColor(97, 225, 225));
    EXPECT_EQ(groundOf({0, 1}), White);
    Selection().clear();
    EXPECT_EQ(image(), drawn);
}

TEST_F(MonthWindowTest, SelectingADayOutsideTheDrawnCellsDoesNothing)
{
    w.Mois_Display(2010, 1);
    const QImage drawn = image();
    const struct {
        const char* rule;
        DayNumber day;
    } cases[] = {
        {"1 March is on the grid but not drawn in month mode", Day(1, 3, 2010)},
        {"14 March is the last cell, not drawn", Day(14, 3, 2010)},
        {"31 January is before the grid", Day(31, 1, 2010)},
        {"15 March is after the grid", Day(15, 3, 2010)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        Selection().select(c.day);
        EXPECT_EQ(image(), drawn);
    }
}

TEST_F(MonthWindowTest, DrawingSelectsTheSelectedDayAgain)
{
    Selection().select(Day(10, 2, 2010));
    w.Mois_Display(2010, 1);
    EXPECT_EQ(groundOf({2, 1}), QColor(127, 255, 255));
    EXPECT_EQ(groundOf({3, 1}), White);
}

TEST_F(MonthWindowTest, NavigationAndItsLimits)
{
    enum Start { MonthOf, WeekOf };
    const struct {
        const char* rule;
        Start start;
        CivilDate from;
        const char* button;
        MonthPage shown;
        bool monthMode;
    } cases[] = {
        {"next month after December 2001", MonthOf, {1, 12, 2001}, "Page_Suivante", {2002, 0}, true},
        {"previous month before January 2002", MonthOf, {1, 1, 2002}, "Page_Precedente", {2001, 11}, true},
        {"next year from February 2000", MonthOf, {1, 2, 2000}, "an_suivant", {2001, 1}, true},
        {"previous year from February 2000", MonthOf, {1, 2, 2000}, "an_precedent", {1999, 1}, true},
        {"nothing before January 1583", MonthOf, {1, 1, 1583}, "Page_Precedente", {1583, 0}, true},
        {"no year before 1583", MonthOf, {1, 6, 1583}, "an_precedent", {1583, 5}, true},
        {"nothing after December 5000", MonthOf, {1, 12, 5000}, "Page_Suivante", {5000, 11}, true},
        {"no year after 5000", MonthOf, {1, 6, 5000}, "an_suivant", {5000, 5}, true},
        {"from week mode, the month after the title month", WeekOf, {27, 12, 2004}, "Page_Suivante", {2005, 1}, true},
        // The rows from 8 February: the fourth row's Monday is 1 March.
        {"a week button leaves month mode", MonthOf, {1, 2, 2010}, "Sem_Suiv", {2010, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        if (c.start == MonthOf)
            w.Mois_Display(c.from.year, c.from.month - 1);
        else
            w.Mois_Affiche(WeekIndexOf(Day(c.from.day, c.from.month, c.from.year)), 0, w.surface());
        click(c.button);
        EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), c.shown);
        EXPECT_EQ(w.inMonthMode(), c.monthMode);
        EXPECT_EQ(text("Label3"), QString::number(c.shown.year));
    }
}

TEST_F(MonthWindowTest, WeekButtonsStopAtTheFirstAndLastWeeks)
{
    w.Mois_Display(1583, 0);
    ASSERT_EQ(w.firstWeek(), FirstWeekShown);
    click("Sem_Prec");
    EXPECT_EQ(w.firstWeek(), FirstWeekShown);
    EXPECT_TRUE(w.inMonthMode());  // refused: nothing changed

    w.Mois_Display(5000, 11);
    ASSERT_EQ(w.firstWeek(), LastWeekShown);
    click("Sem_Suiv");
    EXPECT_EQ(w.firstWeek(), LastWeekShown);
    click("Sem_Prec");
    EXPECT_EQ(w.firstWeek(), LastWeekShown - 1);
    click("Sem_Suiv");
    EXPECT_EQ(w.firstWeek(), LastWeekShown);
    EXPECT_FALSE(w.inMonthMode());
    // The last rows reach 11 January 5001, drawn on grey.
    EXPECT_EQ(groundOf({3, 5}), LightGrey);
}

TEST_F(MonthWindowTest, TitleClicksSwitchModes)
{
    w.Mois_Display(2010, 4);  // May 2010: the first row starts on Monday 26 April
    const WeekIndex first = w.firstWeek();
    // A click is the left button: the others leave the mode as it is.
    for (const char* title : {"Label1", "Label3"}) {
        for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
            QTest::mouseClick(w.findChild<QLabel*>(title), button);
            EXPECT_TRUE(w.inMonthMode()) << title << " " << button;
        }
    }
    QTest::mouseClick(w.findChild<QLabel*>("Label1"), Qt::LeftButton);
    EXPECT_FALSE(w.inMonthMode());
    EXPECT_EQ(w.firstWeek(), first);
    EXPECT_EQ(groundOf({0, 0}), LightGrey);  // 26 April is drawn in week mode

    for (int i = 0; i < 3; ++i)
        click("Sem_Suiv");  // rows from 17 May: the fourth row's Monday is 7 June
    QTest::mouseClick(w.findChild<QLabel*>("Label3"), Qt::LeftButton);
    EXPECT_TRUE(w.inMonthMode());
    EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), (MonthPage{2010, 5}));
    EXPECT_EQ(DateOfDayNumber(MondayOf(w.firstWeek())), (CivilDate{31, 5, 2010}));
}

TEST_F(MonthWindowTest, ClickOnADayCellSelectsItAndASecondClickUnselectsIt)
{
    w.Mois_Display(2010, 1);
    const QImage drawn = image();
    const TwipsPoint at = CellOrigin(Grid, {2, 1});  // 10 February
    clickAt(at.x + 500, at.y + 300);
    EXPECT_EQ(Selection().day(), Day(10, 2, 2010));
    EXPECT_EQ(groundOf({2, 1}), QColor(127, 255, 255));
    EXPECT_EQ(w.illustrations().mode(), IllustrationIcons);
    clickAt(at.x + 500, at.y + 300);
    EXPECT_EQ(Selection().day(), NoDay);
    EXPECT_EQ(image(), drawn);
}

TEST_F(MonthWindowTest, ADoubleClickOnADayCellIsOneMouseDown)
{
    w.Mois_Display(2010, 1);
    const TwipsPoint at = CellOrigin(Grid, {2, 1});  // 10 February
    const QPoint inside(TwipsToPixels(at.x + 500), TwipsToPixels(at.y + 300));
    QTest::mouseClick(&w, Qt::LeftButton, {}, inside);
    QTest::mouseDClick(&w, Qt::LeftButton, {}, inside);
    EXPECT_EQ(Selection().day(), Day(10, 2, 2010));
    Change_Day(Day(10, 2, 2010));  // leaves nothing selected for the next test
}

TEST_F(MonthWindowTest, ClickBesideTheDaysSwitchesTheIcons)
{
    w.Mois_Display(2010, 1);
    const TwipsPoint empty = CellOrigin(Grid, {3, 5});  // 11 March, not drawn
    const struct {
        const char* rule;
        double x, y;
        int before, after;
    } cases[] = {
        {"an empty cell turns the icons off", empty.x + 300.0, empty.y + 300.0, 1, 0},
        {"an empty cell turns them on again", empty.x + 300.0, empty.y + 300.0, 0, 1},
        {"an empty cell leaves the biorhythms for the icons", empty.x + 300.0, empty.y + 300.0, 2, 1},
        {"the white margin left of the grid", 700, 2000, 1, 0},
        {"right of the last column", 800 + 7 * 1200 + 100, 2000, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        w.illustrations().setMode(c.before);
        clickAt(c.x, c.y);
        EXPECT_EQ(w.illustrations().mode(), c.after);
        EXPECT_EQ(Selection().day(), NoDay);
        EXPECT_TRUE(w.inMonthMode());
    }
}

TEST_F(MonthWindowTest, WeekNumbersAndWeekDayNamesTakeTheirOwnClicks)
{
    w.Mois_Display(2010, 1);
    const QImage drawn = image();
    for (const char* name : {"AffSem0", "AffSem5", "AffJourSem3", "Label2"}) {
        SCOPED_TRACE(name);
        QTest::mouseClick(w.findChild<QLabel*>(name), Qt::LeftButton);
        EXPECT_EQ(w.illustrations().mode(), IllustrationIcons);
        EXPECT_TRUE(w.inMonthMode());
        EXPECT_EQ(image(), drawn);
    }
}

TEST_F(MonthWindowTest, KeysOfTheWindow)
{
    w.Mois_Display(2010, 1);
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), (MonthPage{2010, 2}));
    QTest::keyClick(&w, Qt::Key_PageUp);
    QTest::keyClick(&w, Qt::Key_PageUp);
    EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), (MonthPage{2010, 0}));

    // F7 switches the biorhythms and keeps the view's mode.
    click("Sem_Suiv");
    const WeekIndex first = w.firstWeek();
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(w.illustrations().mode(), IllustrationBiorhythms);
    EXPECT_FALSE(w.inMonthMode());
    EXPECT_EQ(w.firstWeek(), first);
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(w.illustrations().mode(), IllustrationNone);
}

TEST_F(MonthWindowTest, TheHubReachesTheWindow)
{
    Windows().ShowMonth(YearMonth{2001, 4});
    EXPECT_TRUE(Windows().MonthViewVisible());
    EXPECT_EQ(text("Label1"), QStringLiteral("AVRIL"));
    Windows().ShowMonth(std::nullopt);
    EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), (MonthPage{2001, 3}));

    const DayNumber april15 = Day(15, 4, 2001);
    Change_Day(april15);
    EXPECT_EQ(groundOf({6, 2}), QColor(127, 255, 255));  // Sunday 15 April, third row
    Change_Day(april15);
    EXPECT_EQ(groundOf({6, 2}), White);
}

TEST_F(MonthWindowTest, PrintingDrawsOnThePrinterAndClearsTheWindow)
{
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("mois.pdf")));
    w.Mois_Display(2010, 1);
    {
        Surface paper(printer);
        w.Mois_Revois(paper);
        paper.endDoc();
    }
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 1000);
    EXPECT_EQ(frameOf({0, 0}), White);  // the window was cleared
    EXPECT_EQ(text("Label1"), QStringLiteral("FÉVRIER"));
    EXPECT_EQ(text("AffSem3"), QStringLiteral(" 8"));
}

} // namespace

// Records what the window asks of the others through the hub, and puts the hub back.
struct HubRecorder {
    WindowHub saved = Windows();
    QStringList calls;
    HubRecorder()
    {
        WindowHub& hub = Windows();
        hub.ShowHelp = [this](const QString& topic) { calls << "ShowHelp " + topic; };
        hub.OpenFirstNames = [this] { calls << QStringLiteral("OpenFirstNames"); };
        hub.Quit = [this] { calls << QStringLiteral("Quit"); };
        hub.ToggleTodayStrip = [this] { calls << QStringLiteral("ToggleTodayStrip"); };
        hub.ShowStatistics = [this](const StatRequest& r) {
            calls << QString::fromStdString("ShowStatistics " + StatRequestText(r));
        };
        hub.DaySheetVisible = [] { return true; };
        hub.ShownDay = [] { return Day(3, 2, 2010); };
        hub.ShowOnDaySheet = [this](DayNumber dd) { calls << QStringLiteral("showDay %1").arg(dd); };
    }
    ~HubRecorder() { Windows() = saved; }
};

TEST_F(MonthWindowTest, KeysHandedToTheOtherWindows)
{
    w.Mois_Display(2010, 1);
    const DayNumber sheetDay = Day(3, 2, 2010);
    ASSERT_EQ(sheetDay, 734172);  // proleptic Gregorian ordinal 733806, plus 366
    const struct {
        Qt::Key key;
        QStringList calls;
    } cases[] = {
        {Qt::Key_F1, {"ShowHelp mois"}},
        {Qt::Key_F3, {"OpenFirstNames"}},
        {Qt::Key_F6, {"ShowStatistics month 2010-2"}},  // the statistics of the month
        {Qt::Key_Escape, {"Quit"}},
        {Qt::Key_Space, {"ToggleTodayStrip"}},  // on its way down
        {Qt::Key_F7, {"showDay 734172"}},  // the day sheet follows the new mode
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        HubRecorder hub;
        QTest::keyClick(&w, c.key);
        EXPECT_EQ(hub.calls, c.calls);
    }
}

// The window, not its first button, has the keyboard when it opens: Space shows or hides
// the today strip. A button reached with Tab gets Space, which presses it.
TEST_F(MonthWindowTest, SpaceIsTheWindowsUntilAButtonHasTheFocus)
{
    w.Mois_Display(2010, 1);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    ASSERT_EQ(QApplication::focusWidget(), &w);
    HubRecorder hub;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(hub.calls, QStringList{"ToggleTodayStrip"});

    QTest::keyClick(&w, Qt::Key_Tab);
    auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
    ASSERT_NE(button, nullptr);
    const QImage before = image();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(hub.calls, QStringList{"ToggleTodayStrip"});  // the strip left alone
    EXPECT_NE(image(), before);                          // the view moved
    w.hide();
}

// Every button of the view is reached with Tab and pressed with Space or Return, as a
// click presses it; the today strip is left alone.
TEST_F(MonthWindowTest, TheYearAndWeekButtonsArePressedFromTheKeyboard)
{
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    HubRecorder hub;
    const struct {
        const char* button;
        Qt::Key key;
        MonthPage shown;
        bool monthMode;
    } cases[] = {
        {"an_suivant", Qt::Key_Return, {2011, 1}, true},
        {"an_precedent", Qt::Key_Space, {2009, 1}, true},
        {"an_precedent", Qt::Key_Enter, {2009, 1}, true},
        // The rows from 8 February: the fourth row's Monday is 1 March.
        {"Sem_Suiv", Qt::Key_Return, {2010, 2}, false},
        // The rows from 25 January: the fourth row's Monday is 15 February.
        {"Sem_Prec", Qt::Key_Space, {2010, 1}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        w.Mois_Display(2010, 1);
        w.setFocus();
        for (int tab = 0; tab < 8 && QApplication::focusWidget()->objectName() != c.button; ++tab)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget()->objectName(), c.button);
        QTest::keyClick(QApplication::focusWidget(), c.key);
        EXPECT_EQ((MonthPage{w.monthYear(), w.monthIndex()}), c.shown);
        EXPECT_EQ(w.inMonthMode(), c.monthMode);
    }
    EXPECT_TRUE(hub.calls.isEmpty());
    w.hide();
}

TEST_F(MonthWindowTest, ClosingKeepsTheMonthForTheNextDisplay)
{
    QWidget main;
    main.show();
    WindowHub saved = Windows();
    Windows().mainWindow = &main;
    w.Mois_Display(2003, 6);
    w.close();
    EXPECT_FALSE(Windows().MonthViewVisible());
    Windows().ShowMonth(std::nullopt);
    EXPECT_TRUE(Windows().MonthViewVisible());
    EXPECT_EQ(text("Label1"), QStringLiteral("JUILLET"));
    EXPECT_EQ(text("Label3"), QStringLiteral("2003"));
    Windows() = saved;
}
