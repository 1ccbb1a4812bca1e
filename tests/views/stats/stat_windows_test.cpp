// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/stats/day_list_window.h"
#include "views/stats/statistics_window.h"
#include "views/stats/stat_windows.h"

#include "drawing/surface_widget.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/tables.h"
#include "stats/export_dates.h"
#include "ui/day_selection.h"
#include "ui/key_codes.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "test_calendar.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// The rows of the statistics window as printed: each row's label, and what follows it
// on the same line (the " +" mark and the value).
struct PrintedRow {
    QString label;
    QString rest;
};

struct StatWindowsTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    void SetUp() override
    {
        // Selection() is reached through a function rather than through the fixture, so it is
        // cleared before each case; otherwise a day chosen in an earlier case would still be
        // selected when this one starts.
        Selection().clear();
        windows.connect(&owner);
        // Every text the statistics surface prints is recorded here with its position, in print
        // order; rows(), restOf() and the title checks read only this record, never the image.
        w.surface().setPrintTrace([this](const Surface::PrintRecord& r) { m_printed.push_back(r); });
    }
    // The trace callback captures this fixture, so it is removed before the fixture is destroyed.
    void TearDown() override { w.surface().setPrintTrace({}); }

    // Each case its own two windows, which the hub reaches while the case runs.
    QObject owner;
    // Members are built in declaration order, so calendar and owner exist before windows, and w
    // and list can bind to windows' two windows only because they are declared after it.
    StatisticsWindows windows;
    StatisticsWindow& w = windows.statistics();
    DayListWindow& list = windows.dayList();
    // Texts pile up across requests unless display() clears them first.
    std::vector<Surface::PrintRecord> m_printed;

    // Texts above y 400 belong to the title and are skipped. A text at x 100 starts a new row, and
    // any other text is appended to the row before it. For example, "Ponts" at x 100, then " +"
    // and "6" further right, give the row {"Ponts", " +6"}. A text printed before any row starts
    // is dropped.
    std::vector<PrintedRow> rows()
    {
        std::vector<PrintedRow> out;
        for (const auto& r : m_printed) {
            if (r.y < 400)
                continue;  // the title
            if (r.x == 100)
                out.push_back({r.text, {}});
            else if (!out.empty())
                out.back().rest += r.text;
        }
        return out;
    }
    // The first row whose label matches wins. "<absent>" is not empty, so a missing row fails both
    // an equality check and an isEmpty() check, instead of passing as an empty value.
    QString restOf(const QString& label)
    {
        for (const PrintedRow& r : rows())
            if (r.label == label)
                return r.rest;
        return QStringLiteral("<absent>");
    }
    void display(const StatRequest& request)
    {
        // Clearing first means rows() sees only what this request printed.
        m_printed.clear();
        w.ShowStatistics(request);
    }
    // A click in the middle of row `row`, in the window's units.
    void clickRow(int row, int button = 1) { w.Form_MouseDown(button, 1000, 400 + 200 * row + 100); }
    // A key pressed and released: the windows act on its key-up.
    void keyUp(QWidget* target, Qt::Key key) { QTest::keyClick(target, key); }
    // Children are found by object name, and findChild returns null when no child has that name;
    // the tests dereference these results without a check.
    QTreeWidget* listView() { return list.findChild<QTreeWidget*>(QStringLiteral("ListView6")); }
    QLabel* label(const char* name) { return list.findChild<QLabel*>(QString::fromLatin1(name)); }
    SurfaceWidget* lune6() { return list.findChild<SurfaceWidget*>(QStringLiteral("Lune6")); }
    QWidget* panel() { return list.findChild<QWidget*>(QStringLiteral("Frame1")); }
};

// A function-local static, so the timer lambda and the test body share one string without any
// capture.
QString& LastMessage()
{
    static QString text;
    return text;
}
// Arms a timer that closes the message box the next call shows, and keeps its text.
void ExpectMessageBox()
{
    LastMessage().clear();
    // A zero-delay timer fires only once the event loop runs, and that happens inside the modal
    // box's own loop, so the box is then the active modal widget. If no modal box is shown,
    // nothing is stored and the text stays empty.
    QTimer::singleShot(0, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            LastMessage() = box->text();
            // Accepting closes the box, so the call that opened it can return to the test.
            box->accept();
        }
    });
}

}  // namespace

TEST_F(StatWindowsTest, MarksTheCategoriesThatStandOut)
{
    const struct {
        const char* rule;
        int year;
        bool friday13Marked, bridgesMarked;
    } cases[] = {
        {"three Fridays the 13th in 2015: 3 / 365 > 0.0055", 2015, true, false},
        {"two Fridays the 13th, six bridges in 2001: 6 / 365 > 0.011", 2001, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Each year is shown afresh, so the marks come only from that year's counts.
        display(StatYearRequest{c.year});
        EXPECT_EQ(restOf(QStringLiteral("Vendredi 13")).startsWith(QStringLiteral(" +")), c.friday13Marked);
        EXPECT_EQ(restOf(QStringLiteral("Ponts")).startsWith(QStringLiteral(" +")), c.bridgesMarked);
        // A year shows 18 rows, and a period shows 13.
        EXPECT_EQ(rows().size(), 18u);
        EXPECT_EQ(w.statTitle(), QStringLiteral("Année   %1").arg(c.year));
    }
    // After the loop the last request, 2001, is still shown: two Fridays the 13th without a mark,
    // and six bridges with one.
    EXPECT_EQ(restOf(QStringLiteral("Vendredi 13")), QStringLiteral("2"));
    EXPECT_EQ(restOf(QStringLiteral("Ponts")), QStringLiteral(" +6"));
    EXPECT_EQ(restOf(QStringLiteral("Jours")), QStringLiteral("365"));
    EXPECT_EQ(restOf(QStringLiteral("Lettre dominicale")), QStringLiteral("G"));
}

TEST_F(StatWindowsTest, APeriodShowsThirteenRowsAndItsTwoDays)
{
    // DayNumberOf takes the day, the month and the year in that order, as the expected title "du 5
    // Janvier 2001" confirms.
    display(StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(10, 3, 2002)});
    EXPECT_EQ(rows().size(), 13u);
    EXPECT_EQ(w.statTitle(), QStringLiteral("du 5 Janvier 2001 au 10 Mars 2002"));
    EXPECT_EQ(list.windowTitle(), w.statTitle());
    // Texts above y 400 are collected in print order, so the title's four parts must appear as two
    // pairs of caption and date.
    QStringList title;
    for (const auto& r : m_printed)
        if (r.y < 400)
            title << r.text;
    EXPECT_EQ(title, (QStringList{QStringLiteral(" Début période"), QStringLiteral("5 Janvier 2001"),
                                  QStringLiteral(" Fin période"), QStringLiteral("10 Mars 2002")}));

    // Row 15 is clicked at y 400 + 200 × 15 + 100 = 3500, below the 13 rows of a period, which end
    // at 3000; no list opens and the category stays SC_Days.
    clickRow(15);  // a computus row, not drawn for a period
    EXPECT_FALSE(list.isVisible());
    EXPECT_EQ(w.statCategory(), SC_Days);
}

TEST_F(StatWindowsTest, TheTitleStepsWithinTheWorkingRange)
{
    // The button is 1 for left, 2 for right and 4 for middle, and the middle button steps back as
    // the right one does. For a year or a month the title is at y 100; for a period its first line
    // is at y 150 and its second at y 250. By these cases the steps stay between 1583 and 5000.
    const struct {
        const char* rule;
        StatRequest shown;
        int button;
        double y;
        StatRequest next;
    } cases[] = {
        {"left on 2001: 2002", StatYearRequest{2001}, 1, 100, StatYearRequest{2002}},
        {"right on 2001: 2000", StatYearRequest{2001}, 2, 100, StatYearRequest{2000}},
        {"left on 5000: nothing", StatYearRequest{5000}, 1, 100, StatYearRequest{5000}},
        {"right on 1583: nothing", StatYearRequest{1583}, 2, 100, StatYearRequest{1583}},
        {"left on December 2001: January 2002", StatMonthRequest{2001, 12}, 1, 100, StatMonthRequest{2002, 1}},
        {"right on January 1583: nothing", StatMonthRequest{1583, 1}, 2, 100, StatMonthRequest{1583, 1}},
        {"middle on March 2001: February", StatMonthRequest{2001, 3}, 4, 100, StatMonthRequest{2001, 2}},
        {"first line of a period: its first day",
         StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(10, 1, 2001)}, 1, 150,
         StatDaysRequest{DayNumberOf(6, 1, 2001), DayNumberOf(10, 1, 2001)}},
        {"second line of a period: its last day",
         StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(10, 1, 2001)}, 2, 250,
         StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(9, 1, 2001)}},
        {"a period is not reversed",
         StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(5, 1, 2001)}, 1, 150,
         StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(5, 1, 2001)}},
        {"a period is at most 40001 days",
         StatDaysRequest{FirstDayNumber, FirstDayNumber + 40000}, 1, 250,
         StatDaysRequest{FirstDayNumber, FirstDayNumber + 40000}},
        {"a period stays in the working range",
         StatDaysRequest{LastDayNumber - 3, LastDayNumber}, 1, 250,
         StatDaysRequest{LastDayNumber - 3, LastDayNumber}},
    };
    // Each case shows its own request first, so its expected next request is absolute and does not
    // depend on the case before it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        display(c.shown);
        // x is 0 because only y decides which line of the title is hit.
        w.Form_MouseDown(c.button, 0, c.y);
        EXPECT_EQ(w.statRequest(), c.next);
    }
}

TEST_F(StatWindowsTest, EachClickOnTheTitleStepsOnce)
{
    // Presses as the platform sends them: a double click is a press, a release, then a
    // double-click event for the second press, and its release.
    const QPoint title(TwipsToPixels(1500), TwipsToPixels(100));
    // The title point is given in twips, as the window uses, and converted to pixels because QTest
    // places mouse events in pixels.
    auto click = [&](Qt::MouseButton button) { QTest::mouseClick(&w, button, {}, title); };
    // Whatever order of press, double click and release this sequence produces, the cases expect a
    // single year step from it.
    auto doubleClick = [&](Qt::MouseButton button) {
        QTest::mouseClick(&w, button, {}, title);
        QTest::mouseDClick(&w, button, {}, title);
        QTest::mouseRelease(&w, button, {}, title);
    };
    const struct {
        const char* rule;
        std::function<void()> gesture;
        int year;
    } cases[] = {
        {"a click: one year on", [&] { click(Qt::LeftButton); }, 2027},
        {"a double click: one year on", [&] { doubleClick(Qt::LeftButton); }, 2027},
        {"a right double click: one year back", [&] { doubleClick(Qt::RightButton); }, 2025},
        {"two clicks: two years on", [&] { click(Qt::LeftButton); click(Qt::LeftButton); }, 2028},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Every gesture starts from 2026, so 2027, 2025 and 2028 are one step on, one step back
        // and two steps on.
        display(StatYearRequest{2026});
        c.gesture();
        EXPECT_EQ(w.statRequest(), StatRequest(StatYearRequest{c.year}));
    }
}

// From a period longer than the statistics accept, every step that shortens it is taken,
// and the window says why its values are empty.
TEST_F(StatWindowsTest, APeriodTooLongCanBeShortenedStepByStep)
{
    // From 14 July 1789 to the reference date 12 December 2026 is a period the statistics refuse
    // as too long, as SaysWhyAPeriodHasNoValues checks.
    const DayNumber bastille = DayNumberOf(14, 7, 1789);
    const DayNumber today = DayNumberOf(12, 12, 2026);
    const struct {
        const char* rule;
        DayNumber first, last;
        std::function<void()> step;
        // A step that would lengthen a refused period leaves the request unchanged, while a step
        // that shortens it is taken even when the result is still too long.
        DayNumber newFirst, newLast;
    } cases[] = {
        {"Page Up: the last day one day earlier", bastille, today,
         [&] { keyUp(&w, Qt::Key_PageUp); }, bastille, today - 1},
        {"a left click on the first line: the first day one day later", bastille, today,
         [&] { w.Form_MouseDown(1, 0, 150); }, bastille + 1, today},
        {"Page Down lengthens it: refused", bastille, today,
         [&] { keyUp(&w, Qt::Key_PageDown); }, bastille, today},
        {"a right click on the first line lengthens it: refused", bastille, today,
         [&] { w.Form_MouseDown(2, 0, 150); }, bastille, today},
        {"one day too long, Page Up: back within the limit", bastille, bastille + StatSpanMaxGap + 1,
         [&] { keyUp(&w, Qt::Key_PageUp); }, bastille, bastille + StatSpanMaxGap},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        display(StatDaysRequest{c.first, c.last});
        c.step();
        EXPECT_EQ(w.statRequest(), StatRequest(StatDaysRequest{c.newFirst, c.newLast}));
    }
}

TEST_F(StatWindowsTest, SaysWhyAPeriodHasNoValues)
{
    // The 13 period rows start at y 400 and take 200 each, so the reason is printed from y 3000
    // down.
    const int lastRowBottom = 400 + 13 * 200;
    auto below = [&] {
        QStringList lines;
        for (const auto& r : m_printed)
            if (r.y >= lastRowBottom)
                lines << r.text;
        // Lines are joined with plain spaces and non-breaking spaces are turned into plain ones,
        // so the printed reason can be compared with the single string StatSpanRefusal returns.
        return lines.join(u' ').replace(QChar(0x00A0), u' ');
    };
    const DayNumber first = DayNumberOf(14, 7, 1789);
    const struct {
        const char* rule;
        DayNumber last;
        bool refused;
    } cases[] = {
        {"40002 days", first + StatSpanMaxGap + 1, true},
        {"today's reference date", DayNumberOf(12, 12, 2026), true},
        {"40001 days", first + StatSpanMaxGap, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        display(StatDaysRequest{first, c.last});
        EXPECT_EQ(restOf(QStringLiteral("Jours")).isEmpty(), c.refused);
        // StatSpanRefusal returns an empty string for an accepted period. The window prints the
        // reason as a sentence, so only its first letter is raised here; an empty reason must
        // match empty output.
        QString why = QString::fromStdString(StatSpanRefusal(first, c.last));
        if (!why.isEmpty())
            why[0] = why[0].toUpper();
        EXPECT_EQ(below(), why);
        // Both refused cases give a reason that starts with the day count, and the 40001-day case,
        // first + StatSpanMaxGap, gives none.
        EXPECT_EQ(why.startsWith(QStringLiteral("La période compte ")), c.refused);
    }
    // Each line of the reason fits in the window.
    display(StatDaysRequest{first, DayNumberOf(12, 12, 2026)});
    for (const auto& r : m_printed) {
        if (r.y >= lastRowBottom) {
            // 3360 is the right-hand bound, in the surface's units, that every line of the reason
            // must stay within.
            EXPECT_LE(r.x + w.surface().textWidth(r.text), 3360) << r.text.toStdString();
        }
    }
}

// However many lines the reason takes, the window shows them all, then comes back to its
// height for statistics that have values.
TEST_F(StatWindowsTest, ShowsTheWholeReasonThenItsOwnHeightAgain)
{
    const DayNumber bastille = DayNumberOf(14, 7, 1789);
    const struct {
        const char* rule;
        StatRequest request;
        int rows;
    } cases[] = {
        {"year 264", StatYearRequest{264}, 18},
        {"year 9999", StatYearRequest{9999}, 18},
        {"a period too long", StatDaysRequest{bastille, bastille + StatSpanMaxGap + 1}, 13},
        {"a period before 1583", StatDaysRequest{DayNumberOf(1, 1, 1500), DayNumberOf(2, 1, 1500)}, 13},
    };
    // The window is shown so that its height is a real widget height and not a default.
    w.show();
    display(StatYearRequest{2001});
    // The height and the title background of a year that has values are the reference for the
    // checks that follow.
    const int ownHeight = w.height();
    const QColor background = w.surface().pointColor(3000, 50);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        display(c.request);
        // Texts printed below the last row, 400 + 200 per row, are taken as the reason's lines.
        const double rowsBottom = 400 + 200 * c.rows;
        QStringList lines;
        double lastLineTop = 0;
        for (const auto& r : m_printed) {
            if (r.y >= rowsBottom) {
                lines << r.text;
                lastLineTop = r.y;
            }
        }
        QString why = QString::fromStdString(StatSpanRefusal(SpanOf(c.request).first, SpanOf(c.request).last));
        // Each case here must be refused, whether the request is a year or a period; SpanOf turns
        // it into the span that StatSpanRefusal checks.
        ASSERT_FALSE(why.isEmpty());
        why[0] = why[0].toUpper();
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines.join(u' ').replace(QChar(0x00A0), u' '), why);

        // The last line stands inside the window, and its letters are on the image.
        const double lineHeight = w.surface().textHeight();
        // The surface's twip coordinates are scaled by 0.9587264 before being compared with the
        // widget height, the same factor this file uses for row middles and the title bottom.
        EXPECT_LE((lastLineTop + lineHeight) * 0.9587264, PixelsToTwips(w.height()));
        bool inked = false;
        // The scan moves in one-pixel steps across x 100 to 1500 and down the height of the last
        // line, and it stops at the first point whose colour differs from the title background.
        for (double x = 100; x < 1500 && !inked; x += PixelsToTwips(1))
            for (double y = lastLineTop; y < lastLineTop + lineHeight && !inked; y += PixelsToTwips(1))
                inked = w.surface().pointColor(x, y) != background;
        EXPECT_TRUE(inked);
    }
    display(StatYearRequest{2001});
    // After the tall reasons, a year with values brings the window back to the height measured at
    // the start.
    EXPECT_EQ(w.height(), ownHeight);
}

TEST_F(StatWindowsTest, PageKeysStepThePeriodsLastDay)
{
    display(StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(10, 1, 2001)});
    // Page Down moves the last day one day later and Page Up one day earlier; the first day stays
    // put.
    keyUp(&w, Qt::Key_PageDown);
    EXPECT_EQ(w.statRequest(), StatRequest(StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(11, 1, 2001)}));
    keyUp(&w, Qt::Key_PageUp);
    keyUp(&w, Qt::Key_PageUp);
    EXPECT_EQ(w.statRequest(), StatRequest(StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(9, 1, 2001)}));
    // F6 hides the statistics window.
    keyUp(&w, Qt::Key_F6);
    EXPECT_FALSE(w.isVisible());
}

TEST_F(StatWindowsTest, AMoonRowListsItsDaysWithItsGlyph)
{
    display(StatYearRequest{2001});
    // A row's index is its category value, so clicking the row at SC_LastQuarter opens that
    // category's list.
    clickRow(SC_LastQuarter);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(w.statCategory(), SC_LastQuarter);
    EXPECT_EQ(label("Label1")->text(), QStringLiteral("DQ"));
    EXPECT_EQ(label("Label2")->text(), QStringLiteral("Année   2001"));
    // The label is only as wide as the short "DQ" text, about 1100 within 15; the Bridges label
    // below is about 2775.
    EXPECT_NEAR(WidthOf(label("Label1")), 1100, 15);
    EXPECT_TRUE(lune6()->isVisible());
    // The last quarter's crescent is lit on the left: yellow left of the centre.
    EXPECT_EQ(lune6()->surface().pointColor(100, 150), QColor(255, 255, 0));
    EXPECT_EQ(lune6()->surface().pointColor(200, 150), lune6()->surface().backColor());
    // More than eleven last quarters fall in 2001, and each row's column 3 names the phase.
    ASSERT_GT(listView()->topLevelItemCount(), 11);
    for (int i = 0; i < listView()->topLevelItemCount(); ++i)
        EXPECT_EQ(listView()->topLevelItem(i)->text(3), QStringLiteral("DQ"));

    // A second row click while the list is open switches the list: the moon glyph goes away, the
    // label widens, and the six bridges of 2001 replace the phases.
    clickRow(SC_Bridges);
    EXPECT_FALSE(lune6()->isVisible());
    EXPECT_NEAR(WidthOf(label("Label1")), 2775, 15);
    EXPECT_EQ(listView()->topLevelItemCount(), 6);
}

TEST_F(StatWindowsTest, ARowClickGoesToItsDay)
{
    DayNumber changed = 0;
    // Windows() is shared beyond this fixture, so the callback is reset to null at the end of the
    // case.
    Windows().ShowOnDaySheet = [&changed](DayNumber dd) { changed = dd; };
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    // The first row of the bridge list is 30 April 2001, and clicking it passes that day number to
    // ShowOnDaySheet.
    list.dayRowClick(0);
    EXPECT_EQ(changed, DayNumberOf(30, 4, 2001));
    Windows().ShowOnDaySheet = nullptr;
}

TEST_F(StatWindowsTest, ArrowsMoveAFramedSelectionThatReturnLists)
{
    display(StatYearRequest{2001});
    // The drawing is copied before any key is pressed, so it can be compared once a row is framed.
    const QImage drawn = w.surface().image().copy();
    EXPECT_EQ(w.selectedRow(), -1);
    const struct {
        Qt::Key key;
        int row;  // selected after the key
    } steps[] = {
        {Qt::Key_Down, 0}, {Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
        {Qt::Key_Up, 0}, {Qt::Key_Up, 0},  // the first row stays selected
    };
    for (const auto& step : steps) {
        keyUp(&w, step.key);
        EXPECT_EQ(w.selectedRow(), step.row);
    }
    // Twenty presses are more than the 18 rows, and the selection stops on the last row.
    for (int i = 0; i < 20; ++i)
        keyUp(&w, Qt::Key_Down);
    EXPECT_EQ(w.selectedRow(), SC_RomanIndiction);  // the last row stays selected

    // The frame is seen on the screen in the text colour, around the row and not in the
    // drawing, which stays the statistics' own.
    keyUp(&w, Qt::Key_Up);
    const QImage shown = w.grab().toImage();
    // The row's middle in the surface's units, scaled by 0.9587264 and converted to pixels; column
    // 1 of the grabbed widget must hold the frame in the text colour.
    const double rowMiddle = (400 + 200 * w.selectedRow() + 100) * 0.9587264;
    EXPECT_EQ(shown.pixelColor(1, TwipsToPixels(rowMiddle)), QColor(0, 0, 128));
    // The frame is drawn only on the widget; the surface image stays equal to the copy taken
    // before any selection.
    EXPECT_EQ(w.surface().image(), drawn);

    EXPECT_FALSE(list.isVisible());
    // Return opens the list for the selected row, which is now one above the last after the Up
    // key.
    keyUp(&w, Qt::Key_Return);
    ASSERT_TRUE(list.isVisible());
    EXPECT_EQ(w.statCategory(), SC_RomanIndiction - 1);
    EXPECT_EQ(label("Label1")->text(), QString::fromUtf8(StatLabels[SC_RomanIndiction - 1]));

    // A period has thirteen rows: the selection comes back to its last one.
    display(StatDaysRequest{DayNumberOf(5, 1, 2001), DayNumberOf(10, 1, 2001)});
    EXPECT_EQ(w.selectedRow(), SC_MoonPhases);
}

TEST_F(StatWindowsTest, ArrowsAndReturnInTheDayListGoToADayAsAClickDoes)
{
    // Each call to ShowOnDaySheet is recorded, so the test can check that a move shows its day
    // exactly once.
    std::vector<DayNumber> sheets;
    Windows().ShowOnDaySheet = [&sheets](DayNumber dd) { sheets.push_back(dd); };
    Selection().clear();
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    ASSERT_GT(listView()->topLevelItemCount(), 2);
    // Both the activation calls and the focus are needed so that QTest's key events reach the tree
    // view and not the statistics window.
    list.activateWindow();
    QApplication::setActiveWindow(&list);
    listView()->setFocus();
    // The day of the list's current row, as its fields give it.
    const auto currentDay = [this] {
        const QTreeWidgetItem* item = listView()->currentItem();
        return DayNumberOf(item->text(FieldDay).trimmed().toInt(),
                           item->text(FieldSortedMonth).trimmed().toInt(),
                           item->text(FieldYear).toInt());
    };

    // The first Down gives the list its current row; that row becomes the selected day and is
    // shown on the day sheet once.
    keyUp(listView(), Qt::Key_Down);
    const int first = listView()->indexOfTopLevelItem(listView()->currentItem());
    EXPECT_EQ(Selection().day(), currentDay());
    EXPECT_EQ(sheets, std::vector<DayNumber>{currentDay()});
    keyUp(listView(), Qt::Key_Down);
    EXPECT_EQ(listView()->indexOfTopLevelItem(listView()->currentItem()), first + 1);
    EXPECT_EQ(Selection().day(), currentDay());
    keyUp(listView(), Qt::Key_Up);
    EXPECT_EQ(Selection().day(), currentDay());
    sheets.clear();
    // At the top the row stays where it is, and so does the selection.
    for (int i = 0; i <= first; ++i)
        keyUp(listView(), Qt::Key_Up);
    EXPECT_EQ(listView()->indexOfTopLevelItem(listView()->currentItem()), 0);
    const DayNumber top = currentDay();
    EXPECT_EQ(Selection().day(), top);
    const std::size_t shownBefore = sheets.size();
    // An Up at the top neither moves the row nor calls ShowOnDaySheet again.
    keyUp(listView(), Qt::Key_Up);
    EXPECT_EQ(Selection().day(), top);
    EXPECT_EQ(sheets.size(), shownBefore);

    // Return is a click: on the selected day it unselects it, and again selects it.
    keyUp(listView(), Qt::Key_Return);
    EXPECT_EQ(Selection().day(), NoDay);
    keyUp(listView(), Qt::Key_Return);
    EXPECT_EQ(Selection().day(), top);
    Windows().ShowOnDaySheet = nullptr;
    Selection().clear();
}

TEST_F(StatWindowsTest, ColumnClicksSortDescendingThenAscending)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    // Column 1 is read for the month texts, and the list's order as first shown is taken as
    // ascending.
    auto months = [this] {
        QStringList texts;
        for (int i = 0; i < listView()->topLevelItemCount(); ++i)
            texts << listView()->topLevelItem(i)->text(1);
        return texts;
    };
    const QStringList ascending = months();
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    const int monthColumn = 6;  // "Mois", sorted by "Mois trié"
    // The header's sectionClicked signal is emitted directly, as a click on column 6 would emit
    // it; the first click sorts descending and the second ascending.
    listView()->header()->sectionClicked(monthColumn);
    EXPECT_EQ(months(), descending);
    listView()->header()->sectionClicked(monthColumn);
    EXPECT_EQ(months(), ascending);
}

// Ctrl+1 to Ctrl+8 sort the day list by its eight shown columns as clicks on their titles
// do: Ctrl+5, "Mois", by the month number, descending first; there is no ninth.
TEST_F(StatWindowsTest, CtrlAndAColumnsNumberSortsTheDayList)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    listView()->setFocus();
    auto months = [this] {
        QStringList texts;
        for (int i = 0; i < listView()->topLevelItemCount(); ++i)
            texts << listView()->topLevelItem(i)->text(FieldSortedMonth);
        return texts;
    };
    const QStringList ascending = months();
    QStringList descending = ascending;
    std::reverse(descending.begin(), descending.end());
    // If the first order read the same reversed, a sort could not be told from no sort.
    ASSERT_NE(ascending, descending);
    const struct {
        const char* rule;
        Qt::Key key;
        // The expected lists are held by reference; ascending and descending outlive the table.
        const QStringList& expected;
    } cases[] = {
        {"Ctrl+5 the months, descending", Qt::Key_5, descending},
        {"Ctrl+5 again, ascending", Qt::Key_5, ascending},
        {"Ctrl+9: no ninth column, no sort", Qt::Key_9, ascending},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // The key goes to whichever widget has the focus, with Control held, as a user's
        // Ctrl+digit would.
        QTest::keyClick(QApplication::focusWidget(), c.key, Qt::ControlModifier);
        EXPECT_EQ(months(), c.expected);
    }
}

TEST_F(StatWindowsTest, ThePanelTakesTheListsPlace)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    EXPECT_FALSE(panel()->isVisible());
    // A click on Label2 opens the export panel in the list's place.
    QTest::mouseClick(label("Label2"), Qt::LeftButton);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_FALSE(listView()->isVisible());
    // F11 sent to the window closes the panel and shows the list again.
    QTest::keyClick(&list, Qt::Key_F11);
    EXPECT_FALSE(panel()->isVisible());
    EXPECT_TRUE(listView()->isVisible());
}

// Opening the export panel by the keyboard leaves the keyboard with the window, not with
// the panel's first button: Space still shows or hides the today strip, and exports nothing.
TEST_F(StatWindowsTest, TheExportPanelLeavesSpaceToTheTodayStrip)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    listView()->setFocus();
    int toggles = 0;
    Windows().ToggleTodayStrip = [&toggles] { ++toggles; };
    // F11 opens the panel from the keyboard. The focus must not land on a push button, or Space
    // would press that button and export.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_EQ(qobject_cast<QPushButton*>(QApplication::focusWidget()), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(panel()->isVisible());  // no export, which closes the panel
    Windows().ToggleTodayStrip = nullptr;
    // The panel is closed by the call here, not by a key.
    list.showExportPanel(false);
}

// The export panel by the keyboard: F11 opens it, Tab reaches its buttons in the order
// they stand, and Space or Return presses the one that has the focus, as a click does.
TEST_F(StatWindowsTest, TheExportButtonsArePressedFromTheKeyboard)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The temporary folder is made the current directory because the exports write Export_*.txt
    // under it, as folder.filePath checks.
    QDir::setCurrent(folder.path());
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    bool todayStripToggled = false;
    Windows().ToggleTodayStrip = [&todayStripToggled] { todayStripToggled = true; };
    const struct {
        const char* caption;
        // Tabs counted from the panel just opened: one reaches "Jours", two "Semaines" and three
        // "Mois".
        int tabs;  // from the panel just opened
        Qt::Key key;
        const char* file;
    } cases[] = {
        {"Jours", 1, Qt::Key_Space, "Export_Jours.txt"},
        {"Semaines", 2, Qt::Key_Return, "Export_Semaines.txt"},
        {"Mois", 3, Qt::Key_Enter, "Export_Mois.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        listView()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
        ASSERT_TRUE(panel()->isVisible());
        for (int i = 0; i < c.tabs; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        QTest::keyClick(button, c.key);
        EXPECT_TRUE(QFile::exists(folder.filePath(QString::fromLatin1(c.file))));
        EXPECT_FALSE(panel()->isVisible());  // the export shows the list again
    }
    // Space on a focused button exports and does not reach the today strip's callback.
    EXPECT_FALSE(todayStripToggled);
    Windows().ToggleTodayStrip = nullptr;
    QDir::setCurrent(previous);
}

// The list's colour, behind its labels and the export panel.
const QRgb DayListBackground = qRgb(228, 254, 241);

// Both windows show where the keyboard is from its first key: the statistics their
// title in a dotted frame until a row is chosen (Page Up and Page Down step it), the export
// panel opened from the keyboard itself in a dotted frame; back from the panel, the list
// takes the keyboard again.
TEST_F(StatWindowsTest, TheKeyboardsPlaceIsSeenFromTheFirstKey)
{
    display(StatYearRequest{2001});
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QColor text(0, 0, 128);
    // The title's 400 units are scaled by 0.9587264 and converted to pixels; the frame is looked
    // for in column 1, from y 2 to just above that bottom.
    const int titleBottom = TwipsToPixels(400 * 0.9587264);
    auto framedTitle = [&] {
        const QImage shown = w.grab().toImage();
        for (int y = 2; y < titleBottom - 3; ++y)
            if (shown.pixelColor(1, y) == text)
                return true;
        return false;
    };
    EXPECT_EQ(w.selectedRow(), -1);
    EXPECT_TRUE(framedTitle());
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_EQ(w.selectedRow(), 0);
    // Once a row is chosen with Down, no text-coloured pixel remains down the title's left edge.
    EXPECT_FALSE(framedTitle());  // the frame is on the row now

    QTest::keyClick(&w, Qt::Key_Return);
    ASSERT_TRUE(list.isVisible());
    list.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&list));
    listView()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F11);
    ASSERT_TRUE(panel()->isVisible());
    // Opened from the keyboard, the panel itself takes the focus rather than one of its buttons.
    EXPECT_EQ(QApplication::focusWidget(), panel());
    const QImage open = panel()->grab().toImage();
    bool framed = false;
    // Any pixel in the panel's left column that is not the list colour counts as the dotted frame.
    for (int y = 0; y < open.height(); ++y)
        framed = framed || open.pixel(0, y) != DayListBackground;
    EXPECT_TRUE(framed);

    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The current directory is switched so that the export triggered by Tab and Return writes into
    // the temporary folder, and it is restored right after.
    QDir::setCurrent(folder.path());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QDir::setCurrent(previous);
    EXPECT_TRUE(listView()->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), listView());
}

TEST_F(StatWindowsTest, TheNumberColumnHoldsTheLargestNumberWhole)
{
    // 2001 to 2020 holds 7305 days, more than the 5000 rows the list accepts.
    display(StatDaysRequest{DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2020)});
    // The message box is modal, so the closer is armed before the click that shows it.
    ExpectMessageBox();
    clickRow(SC_Days);
    EXPECT_EQ(LastMessage(), QStringLiteral("Liste limitée à 5000 lignes."));
    ASSERT_EQ(listView()->topLevelItemCount(), 5000);
    // Rows in view at the end of the list: their widest number is the list's last.
    listView()->scrollToBottom();
    // Row numbers start at 1, so item 4999 shows "5000", the widest number in the column.
    EXPECT_EQ(listView()->topLevelItem(4999)->text(0), QStringLiteral("5000"));
    const QAbstractItemView* view = listView();
    EXPECT_GE(listView()->columnWidth(0), view->sizeHintForColumn(0));
}

TEST_F(StatWindowsTest, TheHeaderGoesOnRightOfItsLastColumn)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    QHeaderView* header = listView()->header();
    // The header must be more than 10 pixels wider than its sections, so a pixel 5 pixels past the
    // last section lies in the empty part.
    ASSERT_LT(header->length(), header->width() - 10);
    const QImage strip = header->grab().toImage();
    const QRgb beyond = strip.pixel(header->length() + 5, header->height() / 2);
    EXPECT_NE(beyond, DayListBackground);
    // The empty part of the header is painted with the palette's button colour, not the list
    // background.
    EXPECT_EQ(beyond, header->palette().color(QPalette::Button).rgb());
}

TEST_F(StatWindowsTest, TheExportPanelHasNoFrameLine)
{
    display(StatYearRequest{2001});
    clickRow(SC_Bridges);
    list.showExportPanel(true);
    const auto* caption = panel()->findChild<QLabel*>(QStringLiteral("Frame1Caption"));
    // If the caption label is not found, the area is empty and the text check fails, instead of
    // the test dereferencing null.
    const QRect captionArea = caption ? caption->geometry() : QRect();
    EXPECT_EQ(caption ? caption->text() : QString(), QStringLiteral("Export"));
    // Above the line of Label3, the panel shows its caption on its background, no line.
    const QImage image = panel()->grab().toImage();
    const int bottom = label("Label3")->geometry().top();
    int others = 0;
    // Every pixel above Label3's top edge that lies outside the caption is counted if it differs
    // from the list colour.
    for (int y = 0; y < bottom; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!captionArea.contains(x, y))
                others += image.pixel(x, y) != DayListBackground;
    EXPECT_EQ(others, 0);
    list.showExportPanel(false);
}

// The window's export and the terminal tool's are the same bytes for the same list.
TEST_F(StatWindowsTest, TheExportIsTheTerminalToolsExport)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    display(StatYearRequest{2001});
    clickRow(SC_Holidays);
    // ExportWeeks writes Export_Semaines.txt. The file is read and then removed, so the file
    // compared afterwards can only be the tool's.
    list.Export_Dates(ExportWeeks);
    QFile mine(folder.filePath(QStringLiteral("Export_Semaines.txt")));
    ASSERT_TRUE(mine.open(QIODevice::ReadOnly));
    const QByteArray fromWindow = mine.readAll();
    mine.close();
    QFile::remove(mine.fileName());

    QProcess cli;
    cli.setWorkingDirectory(folder.path());
    // CALENDRIER_CLI is the tool's path, defined for the build; it is asked for the same category
    // and year, exported by weeks.
    cli.start(QStringLiteral(CALENDRIER_CLI),
              {QStringLiteral("liste"), QStringLiteral("Jours fériés (non w-e)"), QStringLiteral("2001"),
               QStringLiteral("--export"), QStringLiteral("semaines")});
    ASSERT_TRUE(cli.waitForFinished(30000));
    EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
    QFile theirs(folder.filePath(QStringLiteral("Export_Semaines.txt")));
    ASSERT_TRUE(theirs.open(QIODevice::ReadOnly));
    EXPECT_EQ(fromWindow, theirs.readAll());
    // The literal is split after \xE9 so that the following "e" is not read as part of the hex
    // escape; \xE9 is é in Latin-1.
    EXPECT_TRUE(fromWindow.startsWith("Sem;Mois;Ann\xE9" "e;IdxSem;"));
    QDir::setCurrent(previous);
}

TEST_F(StatWindowsTest, AFailedExportSaysSoAndKeepsTheEarlierFile)
{
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    display(StatDaysRequest{DayNumberOf(1, 1, 2001), DayNumberOf(31, 12, 2013)});
    clickRow(SC_Days);
    // 2001 to 2013 is 13 × 365 plus three leap days (2004, 2008, 2012), 4748 days, and its export
    // is larger than 64 KiB.
    ASSERT_EQ(listView()->topLevelItemCount(), 4748);
    list.Export_Dates(ExportDays);
    const QString file = folder.filePath(QStringLiteral("Export_Jours.txt"));
    QFile earlier(file);
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();
    ASSERT_GT(earlierBytes.size(), 64 * 1024);

    // A file-size limit cuts the next export midway.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // With SIGXFSZ ignored, a write past the size limit fails with an error instead of ending the
    // process.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    // The Working days list is chosen before the limit matters; only the export below writes past
    // 64 KiB.
    clickRow(SC_WorkingDays);
    ExpectMessageBox();
    list.Export_Dates(ExportDays);
    // The limit and the signal handler are restored right after the export, before any assertion
    // can end the case early.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_TRUE(LastMessage().startsWith(QStringLiteral("Impossible d'écrire le fichier « ") + file))
        << LastMessage().toStdString();
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    // The failed export must leave the earlier file byte for byte, and the folder must hold that
    // file alone, with no partial file beside it.
    EXPECT_EQ(earlier.readAll(), earlierBytes);
    earlier.close();
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 1);

    // A named pipe in the file's place is refused, not written to.
    QFile::remove(file);
    // A named pipe with mode 0600 takes the file's name, so the next export finds something that
    // is not a regular file.
    ASSERT_EQ(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    ExpectMessageBox();
    list.Export_Dates(ExportDays);
    EXPECT_TRUE(LastMessage().contains(QStringLiteral("n'est pas un fichier ordinaire")))
        << LastMessage().toStdString();
    // After a refused export the list is still shown.
    EXPECT_TRUE(listView()->isVisible());
    QDir::setCurrent(previous);
}
