// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/today/today_strip.h"

#include "ui/day_selection.h"
#include "ui/key_codes.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "drawing/qbcolor.h"
#include "drawing/surface_widget.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/day_info.h"
#include "engine/place.h"
#include "engine/region.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "today/clock_geometry.h"
#include "views/year/year_window.h"
#include "test_calendar.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The strip's background colour: the layout test checks the window against it, and isInk weighs
// every sampled dial pixel against it and Navy.
const QColor StripColor(255, 192, 255);
const QColor Navy(0, 0, 128);
const QColor DarkBlue = QBColor(1);
const QColor DarkRed = QBColor(4);

// The strip on a clock the test sets, through the real hub. The strip is made once, on
// first use, as in the program; each test starts it hidden.
struct TodayStripTest : ::testing::Test {
    // SetUp points TEMP at this directory, so files written during a case land there; TearDown
    // deletes them and unsets TEMP before the directory goes away.
    QTemporaryDir tempBase;
    // The calendar starts at noon on 12 December 2026. setToday moves it, while the main-window
    // cases set its clock directly so that a tick has to carry the change through.
    TestCalendar calendar{LocalDateTime{2026, 12, 12, 12, 0, 0}};
    // The value the faked ClockSync reports. The fake StopClock and RestartClock put it back to -1
    // and count their calls in stops and restarts.
    int clockSync = -1;
    int stops = 0;
    int restarts = 0;
    // The case's own strip, which the hub reaches while the case runs.
    QObject owner;
    // Built on first get(), so a case that never asks for the strip never creates it.
    // TodayStripExists uses exists() so that TearDown can check without building it.
    LazyWindow<TodayStrip> m_strip;
    TodayStrip& todayStrip() { return m_strip.get(); }
    bool TodayStripExists() const { return m_strip.exists(); }

    void SetUp() override
    {
        // A failed temporary directory stops the case here, before TEMP is set to an empty path.
        ASSERT_TRUE(tempBase.isValid());
        qputenv("TEMP", tempBase.path().toUtf8());
        // The day selection is shared state; it is cleared at both ends so that a day picked in
        // one case cannot reach the next.
        Selection().clear();
        // Hands the case's lazy strip and its owner to the hub before any test or the main window
        // asks for it.
        ConnectTodayStrip(&owner, m_strip);
    }
    void TearDown() override
    {
        // Hiding only an existing strip, because todayStrip() would create one just to hide it.
        if (TodayStripExists())
            todayStrip().hide();
        // A fresh hub drops the fakes, which capture this and would otherwise outlive the fixture.
        Windows() = WindowHub{};
        DeleteTempFiles();
        Selection().clear();
        qunsetenv("TEMP");
    }

    // The main window's clock, as fakes: ClockSync as the test sets it.
    void fakeMainClock()
    {
        // The strip reads ClockSync to decide on the seconds hand: -1, 17 and 59 show it, 0 hides
        // it.
        Windows().ClockSync = [this] { return clockSync; };
        Windows().StopClock = [this] { ++stops; clockSync = -1; };
        Windows().RestartClock = [this] { ++restarts; clockSync = -1; };
    }
    // Today is d/m/y at h:n:s, as the main window's timer last read it.
    void setToday(int d, int m, int y, int h = 12, int n = 0, int s = 0)
    {
        calendar.moveTo(LocalDateTime{y, m, d, h, n, s});
    }
    // Each call reuses the same strip and calls ShowToday again, so every case checks that the
    // previous day's state is replaced.
    TodayStrip& showToday(int d, int m, int y, int h = 12, int n = 0, int s = 0)
    {
        setToday(d, m, y, h, n, s);
        TodayStrip& strip = todayStrip();
        strip.ShowToday();
        return strip;
    }

    // Samples the dial in its own units. The hand tests put its centre at (550, 550) with a
    // 240-long hour hand: noon ends at (550, 310), three o'clock at (790, 550).
    QColor clockAt(double x, double y) { return todayStrip().clockFace()->surface().pointColor(x, y); }
    // Ink of a hand: nearer to its dark blue than to the strip's pink.
    static bool isInk(const QColor& c)
    {
        // Sums the absolute channel differences. Navy and StripColor are 575 apart, and an even
        // blend (128, 96, 192) scores 288 against Navy and 286 against the pink, so it is not ink.
        auto distance = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                   std::abs(a.blue() - b.blue());
        };
        return distance(c, Navy) < distance(c, StripColor);
    }
    // Whether some pixel within a pixel's reach of (x, y) is ink.
    bool inkNear(double x, double y)
    {
        // Samples a 3×3 grid at offsets of -15, 0 and 15 and stops at the first ink. A thin hand
        // can then be found even when the sample point falls just beside it.
        for (double dx = -15; dx <= 15; dx += 15)
            for (double dy = -15; dy <= 15; dy += 15)
                if (isInk(clockAt(x + dx, y + dy)))
                    return true;
        return false;
    }
    // At 45 seconds the seconds hand points left from (550, 550), and (300, 550) lies 250 units
    // out along that line.
    bool secondsHandAt45() { return inkNear(300, 550); }
};

TEST_F(TodayStripTest, StripIsLaidOutAsDesigned)
{
    fakeMainClock();
    TodayStrip& strip = showToday(2, 1, 2025);
    EXPECT_TRUE(strip.isVisible());
    // Every expected rectangle goes through TwipsRect, so the pixel values follow its conversion
    // rather than a fixed screen density.
    EXPECT_EQ(strip.size(), TwipsRect(0, 0, 5490, 1530).size());
    EXPECT_EQ(strip.palette().color(QPalette::Window), StripColor);
    EXPECT_EQ(strip.clockFace()->geometry(), TwipsRect(0, 240, 1100, 1100));
    EXPECT_EQ(strip.dayIcon()->geometry(), TwipsRect(1320, 240, 495, 495));
    EXPECT_EQ(strip.Datum(0)->geometry(), TwipsRect(1800, 240, 3015, 495));
    EXPECT_EQ(strip.Datum(1)->geometry(), TwipsRect(1800, 960, 3015, 430));
    EXPECT_EQ(strip.Pont(0)->geometry(), TwipsRect(1920, 480, 270, 270));
    EXPECT_EQ(strip.Pont(1)->geometry(), TwipsRect(1920, 1080, 270, 270));
    EXPECT_EQ(strip.moonPhase(0)->geometry(), TwipsRect(4680, 240, 615, 495));
    EXPECT_EQ(strip.moonPhase(1)->geometry(), TwipsRect(4680, 960, 495, 375));
    EXPECT_EQ(strip.nextPhaseCaption()->geometry(), TwipsRect(4800, 285, 600, 405));
    // The sun's line in the free band above today's date: the strip keeps its size.
    EXPECT_EQ(strip.sunTimes()->geometry(), TwipsRect(1800, 0, 3015, 240));
    // The line is found by its object name. Its width is the difference of the two converted
    // edges, not the converted width of 2200, so it matches where the two ends round to; its
    // height is one pixel.
    EXPECT_EQ(strip.findChild<QWidget*>(QStringLiteral("Line1"))->geometry(),
              QRect(TwipsToPixels(2200), TwipsToPixels(840),
                    TwipsToPixels(4400) - TwipsToPixels(2200), 1));

    const QFont today = strip.Datum(0)->font();
    EXPECT_EQ(today.family(), QStringLiteral("Arial"));
    EXPECT_DOUBLE_EQ(today.pointSizeF(), 9.75);
    EXPECT_TRUE(today.bold());
    const QFont tomorrow = strip.Datum(1)->font();
    EXPECT_EQ(tomorrow.family(), QStringLiteral("Arial Narrow"));
    EXPECT_DOUBLE_EQ(tomorrow.pointSizeF(), 8.25);
    EXPECT_FALSE(tomorrow.bold());
    EXPECT_DOUBLE_EQ(strip.nextPhaseCaption()->font().pointSizeF(), 8.25);
    EXPECT_TRUE(strip.Datum(0)->alignment() & Qt::AlignHCenter);
    // The clock's marks are printed in its bold Arial, at 16 points.
    EXPECT_EQ(strip.clockFace()->surface().fontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(strip.clockFace()->surface().fontBold());
    EXPECT_DOUBLE_EQ(strip.clockFace()->surface().fontSize(), 16);
}

TEST_F(TodayStripTest, ShowsTodayAndTomorrow)
{
    fakeMainClock();
    // Each row gives a day, the expected title and label texts, the colours and italics of today
    // and tomorrow, and which bridge icons show.
    const struct {
        const char* rule;
        int d, m, y;
        QString title, today, tomorrow;
        QColor todayColor, tomorrowColor;
        bool todayItalic, tomorrowItalic;
        bool bridgeToday, bridgeTomorrow;
    } cases[] = {
        {"an ordinary day, tomorrow a feast", 1, 2, 2026, "Dimanche 1 Février",
         "Dimanche 1 Février\nElla", "Demain : Lundi 2 Février\nPrésentation", DarkRed, DarkBlue,
         false, true, false, false},
        {"a feast in italics, in the colour of a working day", 2, 2, 2026, "Lundi 2 Février",
         "Lundi 2 Février\nPrésentation", "Demain : Mardi 3 Février\nBlaise", DarkBlue,
         DarkBlue, true, false, false, false},
        {"a holiday before a bridge", 29, 5, 2025, "Jeudi 29 Mai", "Jeudi 29 Mai\nASCENSION\nAymard",
         "Demain : Vendredi 30 Mai\nFerdinand", DarkRed, DarkBlue, false, false, false, true},
        {"the bridge itself", 30, 5, 2025, "Vendredi 30 Mai", "Vendredi 30 Mai\nFerdinand",
         "Demain : Samedi 31 Mai\nVisitation", DarkBlue, DarkBlue, false, false, true, false},
        {"New Year's Eve: tomorrow is in the next year", 31, 12, 2025, "Mercredi 31 Décembre",
         "Mercredi 31 Décembre\nSylvestre", "Demain : Jeudi 1 Janvier\nJ. DE L'AN\nMarie",
         DarkBlue, DarkRed, false, false, false, false},
    };
    // SCOPED_TRACE names the row in any failure message; the rows run in order on one strip.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        TodayStrip& strip = showToday(c.d, c.m, c.y);
        EXPECT_EQ(strip.windowTitle(), c.title);
        EXPECT_EQ(strip.Datum(0)->text(), c.today);
        EXPECT_EQ(strip.Datum(1)->text(), c.tomorrow);
        // Today's own colour, never the magenta that marks today in the views.
        EXPECT_EQ(strip.Datum(0)->palette().color(QPalette::WindowText), c.todayColor);
        EXPECT_EQ(strip.Datum(1)->palette().color(QPalette::WindowText), c.tomorrowColor);
        EXPECT_EQ(strip.Datum(0)->font().italic(), c.todayItalic);
        EXPECT_EQ(strip.Datum(1)->font().italic(), c.tomorrowItalic);
        EXPECT_EQ(strip.Pont(0)->isVisible(), c.bridgeToday);
        EXPECT_EQ(strip.Pont(1)->isVisible(), c.bridgeTomorrow);
        if (c.bridgeTomorrow) {
            // Tomorrow's bridge icon must be the very image today's icon uses; the pixmaps are
            // compared as images.
            EXPECT_EQ(strip.Pont(1)->pixmap().toImage(), strip.Pont(0)->pixmap().toImage());
        }
        EXPECT_FALSE(strip.windowIcon().isNull());
    }
}

// Today's sunrise and sunset at the calendar's place, the whole almanac line in the tool
// tip. PyEphem (upper limb, horizon lowered by 34') gives: Paris 8:41:15, 16:56:03, 8:14:48
// of day; Brest 9:06:34, 17:25:29; Saint-Denis 5:34:01, 18:58:21; at 45.76° N 4.84° E
// 8:12:17, 16:56:13 on 12 December.
TEST_F(TodayStripTest, ShowsTodaysSunriseAndSunsetAtThePlace)
{
    fakeMainClock();
    const struct {
        const char* place;
        int d, m, y;
        QString text;
        QString toolTipEnd;
    } cases[] = {
        {"paris", 21, 12, 2026, "Soleil : lever 8 h 41, coucher 16 h 56", "(Paris, heure légale), 8 h 15 de jour"},
        {"brest", 21, 12, 2026, "Soleil : lever 9 h 07, coucher 17 h 25", "(Brest, heure légale), 8 h 19 de jour"},
        {"saint-denis", 21, 12, 2026, "Soleil : lever 5 h 34, coucher 18 h 58", "(Saint-Denis, heure légale), 13 h 24 de jour"},
        {"45.76,4.84", 12, 12, 2026, "Soleil : lever 8 h 12, coucher 16 h 56", "(45,76° N 4,84° E, heure légale de Lyon), 8 h 44 de jour"},
        {"69.65,18.96", 21, 6, 2026, "Soleil : toujours levé, jour polaire", "(69,65° N 18,96° E, heure légale de Lille)"},
        {"-78.2,15.6", 21, 6, 2026, "Soleil : toujours couché, nuit polaire", "(78,20° S 15,60° E, heure légale de Saint-Denis)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        // The place is set on the calendar before the strip is shown. The last two rows fall
        // inside polar day and polar night, where there is no rise or set to print.
        calendar.calendar.setPlace(PlaceOfKey(c.place));
        TodayStrip& strip = showToday(c.d, c.m, c.y);
        QLabel* sun = strip.sunTimes();
        EXPECT_EQ(sun->text(), c.text);
        // The tool tip repeats the visible line plus a space, then ends with the place and the
        // day's length. For Brest, 17:25:29 − 9:06:34 = 8:18:55 gives "8 h 19", while the rounded
        // times 17 h 25 − 9 h 07 would give 8 h 18. So the length comes from the unrounded times.
        EXPECT_TRUE(sun->toolTip().startsWith(c.text + u' ')) << sun->toolTip().toStdString();
        EXPECT_TRUE(sun->toolTip().endsWith(c.toolTipEnd)) << sun->toolTip().toStdString();
        EXPECT_TRUE(sun->isVisible());
        // The text must fit the label's own width in the label's font, so nothing is clipped.
        EXPECT_LE(sun->fontMetrics().horizontalAdvance(sun->text()), sun->width());
        EXPECT_EQ(sun->palette().color(QPalette::WindowText), Navy);
        EXPECT_EQ(sun->font().family(), QStringLiteral("Arial Narrow"));
    }
}

// A new place shows at once, whether the strip is shown or hidden; a region that brings its
// own place too.
TEST_F(TodayStripTest, TheSunFollowsThePlace)
{
    fakeMainClock();
    TodayStrip& strip = showToday(21, 12, 2026);
    EXPECT_EQ(strip.sunTimes()->text(), QStringLiteral("Soleil : lever 8 h 41, coucher 16 h 56"));
    // No new showToday: changing the place alone updates the label.
    calendar.calendar.setPlace(PlaceOfKey("brest"));
    EXPECT_EQ(strip.sunTimes()->text(), QStringLiteral("Soleil : lever 9 h 07, coucher 17 h 25"));
    strip.hide();
    // With the place cleared, the Réunion region supplies Saint-Denis's times. The label updates
    // although the strip is hidden, and it stays hidden.
    calendar.calendar.setPlace(std::nullopt);
    calendar.calendar.setRegion(Region::Reunion);
    EXPECT_EQ(strip.sunTimes()->text(), QStringLiteral("Soleil : lever 5 h 34, coucher 18 h 58"));
    EXPECT_FALSE(strip.isVisible());
}

TEST_F(TodayStripTest, MoonShowsTheGlyphOfAPhaseOrTheDateOfTheNext)
{
    fakeMainClock();
    const QColor yellow = QBColor(14);
    const QColor grey = QBColor(8);
    const struct {
        const char* rule;
        int d, m, y;
        bool glyphToday;
        QString next;      // nextPhaseCaption() when there is no glyph
        QColor todayCentre;
        bool glyphTomorrow;
        QColor tomorrowCentre;
    } cases[] = {
        // Published (UT): first quarter 6 January 2025 23:56, full moon 13 January 22:27.
        {"no phase: the next one and its date", 2, 1, 2025, false, "PQ le\n7/1", {}, false, {}},
        {"the day before a full moon", 12, 1, 2025, false, "PL le\n13/1", {}, true, yellow},
        {"a full moon", 13, 1, 2025, true, {}, yellow, false, {}},
        {"a new moon on the last day of the range, and no tomorrow", 31, 12, 5000, true, {}, grey,
         false, {}},
        {"no search from 20 December 5000 on", 20, 12, 5000, false, "", {}, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        TodayStrip& strip = showToday(c.d, c.m, c.y);
        // Today's DayInfo comes from the engine, so the tool tip is checked against PhaseTime
        // without repeating the phase times here.
        DayInfo today;
        FillDayInfo(DayNumberOf(c.d, c.m, c.y), TheCalendar().context(), today);
        EXPECT_EQ(strip.moonPhase(0)->isVisible(), c.glyphToday);
        // Exactly one of the glyph and the next-phase caption shows.
        EXPECT_EQ(strip.nextPhaseCaption()->isVisible(), !c.glyphToday);
        EXPECT_EQ(strip.moonPhase(0)->toolTip(), QString::fromStdString(today.PhaseTime));
        if (c.glyphToday) {
            // The glyph's centre pixel tells the phase apart: yellow for the full moon, grey for
            // the new moon.
            EXPECT_EQ(strip.moonPhase(0)->surface().pointColor(200, 200), c.todayCentre);
        } else {
            // The first quarter is published at 23:56 UT on 6 January, yet the caption reads 7/1.
            // From 20 December 5000 on, the caption is empty.
            EXPECT_EQ(strip.nextPhaseCaption()->text(), c.next);
        }
        EXPECT_EQ(strip.moonPhase(1)->isVisible(), c.glyphTomorrow);
        if (c.glyphTomorrow) {
            EXPECT_EQ(strip.moonPhase(1)->surface().pointColor(100, 100), c.tomorrowCentre);
        }
    }
}

TEST_F(TodayStripTest, LastDayOfTheRangeHasNoTomorrow)
{
    fakeMainClock();
    // This day has a bridge and a moon glyph for tomorrow; showing the range's last day next must
    // remove both.
    showToday(29, 5, 2025);  // a bridge tomorrow, a moon tomorrow: all must go
    TodayStrip& strip = showToday(31, 12, 5000);
    EXPECT_EQ(strip.windowTitle(), QStringLiteral("Mercredi 31 Décembre"));
    EXPECT_EQ(strip.Datum(1)->text(), QString());
    EXPECT_FALSE(strip.Pont(1)->isVisible());
    EXPECT_FALSE(strip.moonPhase(1)->isVisible());
}

TEST_F(TodayStripTest, ClockHandsAndDialMarks)
{
    fakeMainClock();
    const QColor yellow(255, 255, 0);
    const QColor black(0, 0, 0);
    const struct {
        const char* rule;
        int h, n;
        QColor topMark;
        ClockPoint end, beyond;  // a hand's end, and a point on its line beyond it
    } cases[] = {
        {"noon: the hour hand ends at (550, 310), the top mark yellow", 12, 0, yellow,
         {550, 310}, {550, 310}},
        {"midnight: the top mark black", 0, 0, black, {550, 310}, {550, 310}},
        {"three o'clock: the hour hand ends at (790, 550)", 3, 0, QColor(), {790, 550},
         {835, 550}},
        {"a quarter past: the minute hand ends at (886, 550)", 7, 15, QColor(), {886, 550},
         {916, 550}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Records every glyph printed on the dial during one showToday. The trace is cleared right
        // after, since printed goes out of scope at the end of the row.
        std::vector<Surface::PrintRecord> printed;
        todayStrip().clockFace()->surface().setPrintTrace(
            [&](const Surface::PrintRecord& r) { printed.push_back(r); });
        showToday(12, 12, 2026, c.h, c.n);
        todayStrip().clockFace()->surface().setPrintTrace({});

        // Thirteen prints: the twelve hour marks and the centre dot, all the same bullet.
        ASSERT_EQ(printed.size(), 13u);  // twelve marks and the centre
        for (const auto& r : printed)
            EXPECT_EQ(r.text, QStringLiteral("•"));
        // The centre dot is printed last, in Navy, at (520, 380).
        EXPECT_EQ(printed.back().color, Navy);
        EXPECT_NEAR(printed.back().x, 520, 0.01);
        EXPECT_NEAR(printed.back().y, 380, 0.01);
        if (c.topMark.isValid()) {
            // The top mark is the print at (520, −20); only the noon and midnight rows check its
            // colour.
            const auto top = std::find_if(printed.begin(), printed.end(), [](const auto& r) {
                return std::abs(r.x - 520) < 0.1 && std::abs(r.y + 20) < 0.1;
            });
            ASSERT_NE(top, printed.end());
            EXPECT_EQ(top->color, c.topMark);
        }
        EXPECT_TRUE(isInk(clockAt(c.end.x, c.end.y)));
        // Half way along the hand, and nothing beyond its end and its square cap.
        EXPECT_TRUE(isInk(clockAt((550 + c.end.x) / 2, (550 + c.end.y) / 2)));
        // Noon and midnight give the same point for end and beyond, so only the three o'clock and
        // quarter-past rows check that the ground is bare 45 or 30 units past the hand's end.
        if (c.beyond.x != c.end.x || c.beyond.y != c.end.y) {
            EXPECT_EQ(clockAt(c.beyond.x, c.beyond.y), StripColor);
        }
    }
}

TEST_F(TodayStripTest, HandsAreSmooth)
{
    fakeMainClock();
    showToday(12, 12, 2026, 1, 0);  // the hour hand slants up to the right
    int between = 0;
    for (double t = 0.2; t < 0.9; t += 0.02) {
        // 0.5236 is about π/6, one hour on the dial. At one o'clock the hour hand runs −60° from
        // the x axis, and the loop walks from 20 % to 90 % of its 240 length.
        const double x = 550 + t * 240 * std::cos(-2 * 0.5236);
        const double y = 550 + t * 240 * std::sin(-2 * 0.5236);
        // Seven horizontal samples across the hand. Any colour other than pure Navy or pure pink
        // shows an antialiased edge.
        for (double d = -45; d <= 45; d += 15) {
            const QColor c = clockAt(x + d, y);
            if (c != Navy && c != StripColor)
                ++between;
        }
    }
    EXPECT_GT(between, 0) << "the edges of a slanting hand blend into the ground";
}

TEST_F(TodayStripTest, SecondsHandOnlyWhileTheTimerTicksEverySecond)
{
    fakeMainClock();
    const struct {
        int clockSync;
        bool seconds;
    } cases[] = {{-1, true}, {17, true}, {59, true}, {0, false}};
    // 45 seconds keeps the seconds hand away from the hour and minute hands, which both point up
    // at noon.
    setToday(12, 12, 2026, 12, 0, 45);  // the seconds hand points left, to (210, 550)
    TodayStrip& strip = todayStrip();
    strip.ShowToday();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clockSync);
        clockSync = c.clockSync;
        // The strip is shown once; ShowTime alone redraws the dial for each ClockSync value.
        strip.ShowTime();
        EXPECT_EQ(secondsHandAt45(), c.seconds);
    }
}

TEST_F(TodayStripTest, KeysOfTheStrip)
{
    fakeMainClock();
    std::vector<QString> calls;
    Windows().Quit = [&] { calls.push_back(QStringLiteral("quit")); };
    Windows().OpenFirstNames = [&] { calls.push_back(QStringLiteral("first names")); };
    Windows().OpenYearStatistics = [&] { calls.push_back(QStringLiteral("year statistics")); };
    Windows().ShowHelp = [&](const QString& topic) { calls.push_back("help " + topic); };
    TodayStrip& strip = showToday(12, 12, 2026);
    // The strip must be the active window for the key clicks to reach it.
    QApplication::setActiveWindow(&strip);

    QTest::keyClick(&strip, Qt::Key_F1);
    QTest::keyClick(&strip, Qt::Key_F3);
    QTest::keyClick(&strip, Qt::Key_F6);
    QTest::keyClick(&strip, Qt::Key_F7);  // not the strip's
    QTest::keyClick(&strip, Qt::Key_Escape);
    QTest::keyClick(&strip, Qt::Key_A);
    // F7 and A add nothing. The calls come in key order: F1 gives help on "auj", F3 first names,
    // F6 year statistics, Escape quit.
    EXPECT_EQ(calls, (std::vector<QString>{"help auj", "first names", "year statistics", "quit"}));

    // Space hides the strip and stops the clock, and asks nothing of the other windows.
    calls.clear();
    QTest::keyClick(&strip, Qt::Key_Space);
    EXPECT_FALSE(strip.isVisible());
    // Space stops the clock once through StopClock and never restarts it.
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(restarts, 0);
    EXPECT_TRUE(calls.empty());

    // The other windows' Space shows it again, the clock restarted.
    Windows().ToggleTodayStrip();
    EXPECT_TRUE(strip.isVisible());
    EXPECT_EQ(restarts, 1);
}

// With the real main window and its timer.
struct TodayStripWithMainWindowTest : TodayStripTest {
    std::unique_ptr<YearWindow> main;

    void SetUp() override
    {
        TodayStripTest::SetUp();
        // Ten seconds before midnight, so a later clock.set can carry the day over.
        calendar.clock.set(LocalDateTime{2026, 12, 12, 23, 59, 50});
        main = std::make_unique<YearWindow>();
        main->startUp(std::nullopt);
        // Lets the events queued by startUp run before the case begins.
        QApplication::processEvents();
    }
    void TearDown() override
    {
        main.reset();
        TodayStripTest::TearDown();
    }
    void pressSpaceInMainWindow()
    {
        QApplication::setActiveWindow(main.get());
        main->setFocus();
        QTest::keyClick(main.get(), Qt::Key_Space);
    }
};

TEST_F(TodayStripWithMainWindowTest, FirstTickOpensTheStrip)
{
    // Nothing is shown before the timer's first tick.
    EXPECT_FALSE(Windows().TodayStripVisible());
    main->clockTick();
    ASSERT_TRUE(TodayStripExists());
    EXPECT_TRUE(todayStrip().isVisible());
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Samedi 12 Décembre"));
    // Ticking every second: the seconds hand points to ten o'clock.
    const ClockPoint seconds = HandEndsAt(23, 59, 50).second;
    // Samples three quarters of the way along the seconds hand, with its end taken from HandEndsAt
    // at 23:59:50.
    EXPECT_TRUE(inkNear(550 + 0.75 * (seconds.x - 550), 550 + 0.75 * (seconds.y - 550)));
}

TEST_F(TodayStripWithMainWindowTest, SpaceTwiceHidesThenShowsAndTheSecondsHandReturns)
{
    calendar.clock.set({2026, 12, 12, 12, 0, 45});
    main->clockTick();  // opens the strip, ClockSync 45
    calendar.clock.set({2026, 12, 12, 12, 0, 0});
    // A tick on the minute sets ClockSync to 0, the 30-second pace. The next tick at 45 seconds
    // draws no seconds hand.
    main->clockTick();  // on the minute: every 30 s from now on, no seconds hand
    ASSERT_EQ(main->ClockSync(), 0);
    calendar.clock.set({2026, 12, 12, 12, 0, 45});
    main->clockTick();
    EXPECT_FALSE(secondsHandAt45());

    pressSpaceInMainWindow();
    EXPECT_FALSE(todayStrip().isVisible());
    EXPECT_FALSE(main->clockTimer()->isActive());
    // The first Space stops the main timer and resets ClockSync to -1.
    EXPECT_EQ(main->ClockSync(), -1);

    pressSpaceInMainWindow();
    EXPECT_TRUE(todayStrip().isVisible());
    EXPECT_TRUE(main->clockTimer()->isActive());
    // The second Space restarts at one-second ticks, and the seconds hand is back before any tick.
    EXPECT_EQ(main->clockTimer()->interval(), 1000);
    EXPECT_TRUE(secondsHandAt45());
    main->clockTick();  // seconds 45: still ticking every second
    EXPECT_TRUE(secondsHandAt45());
}

TEST_F(TodayStripWithMainWindowTest, ADayChangedWhileHiddenShowsAtTheFirstTickAfter)
{
    main->clockTick();
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Samedi 12 Décembre"));
    pressSpaceInMainWindow();
    ASSERT_FALSE(todayStrip().isVisible());

    // The day changes while the strip is hidden. Showing it again keeps the old title until the
    // next tick reads the clock.
    calendar.clock.set(LocalDateTime{2026, 12, 13, 0, 0, 20});  // midnight passes while it is hidden
    pressSpaceInMainWindow();
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Samedi 12 Décembre"));
    main->clockTick();
    EXPECT_EQ(TheCalendar().today(), DayNumberOf(13, 12, 2026));
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Dimanche 13 Décembre"));
    // The tick moves both the calendar's today and the strip's labels on to the 13th.
    EXPECT_EQ(todayStrip().Datum(1)->text(), QStringLiteral("Demain : Lundi 14 Décembre\nOdile"));
}

TEST_F(TodayStripWithMainWindowTest, MidnightWhileShownMovesTheStripOn)
{
    main->clockTick();
    calendar.clock.set(LocalDateTime{2026, 12, 13, 0, 0, 5});
    // A tick past midnight while the strip is shown updates it without any key press.
    main->clockTick();
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Dimanche 13 Décembre"));
}

// The night summer time begins, the sun's line moves on with the day: PyEphem gives for
// Paris 6:36:53, 19:15:19 on 28 March 2026 and 7:34:47, 20:16:49 on the 29th.
TEST_F(TodayStripWithMainWindowTest, MidnightMovesTheSunOn)
{
    // moveTo sets the evening of 28 March; the later clock.set moves only the clock, so the tick
    // has to move the day.
    calendar.moveTo(LocalDateTime{2026, 3, 28, 23, 59, 50});
    main->clockTick();
    EXPECT_EQ(todayStrip().sunTimes()->text(), QStringLiteral("Soleil : lever 6 h 37, coucher 19 h 15"));
    calendar.clock.set(LocalDateTime{2026, 3, 29, 0, 0, 5});
    main->clockTick();
    EXPECT_EQ(todayStrip().windowTitle(), QStringLiteral("Dimanche 29 Mars"));
    // Sunrise jumps from 6 h 37 to 7 h 35 over one night, so the times are printed in legal time,
    // which changes that night.
    EXPECT_EQ(todayStrip().sunTimes()->text(), QStringLiteral("Soleil : lever 7 h 35, coucher 20 h 17"));
}

}  // namespace
