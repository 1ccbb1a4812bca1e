// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/day/day_sheet.h"

#include "cli/cli_command.h"
#include "day/date_difference.h"
#include "day/sheet_summary.h"
#include "drawing/qbcolor.h"
#include "drawing/surface_widget.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/tables.h"
#include "engine/year.h"
#include "ui/change_day.h"
#include "ui/desktop_calendar.h"
#include "ui/day_selection.h"
#include "ui/icon_service.h"
#include "ui/painted_items.h"
#include "ui/shared_state.h"
#include "ui/window_hub.h"
#include "test_calendar.h"
#include "stat_request_text.h"

#include <QAccessible>
#include <QApplication>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Builds a DayNumber from day, month and year in that order, to keep the tables below short.
DayNumber D(int day, int month, int year)
{
    return DayNumberOf(day, month, year);
}

// The background expected for the sheet window and for the undrawn pixels of its drawing surfaces.
const QColor SheetColor(222, 254, 253);

class DaySheetTest : public ::testing::Test {
protected:
    TestCalendar calendar{1990, 6, 1};  // no day shown here is today
    // Routes the hub's reference-day getter and setter to the referenceDay field, and
    // ShowOnDaySheet to this fixture's sheet, so Change_Day and the reference-date exchange act on
    // objects the tests read back.
    DaySheetTest()
    {
        Selection().clear();
        // The reference date, which the year view keeps.
        Windows().ReferenceDay = [this] { return referenceDay; };
        Windows().SetReferenceDay = [this](DayNumber day) { referenceDay = day; };
        Windows().ShowOnDaySheet = [this](DayNumber dd) { sheet.showDay(dd); };
        StartIconService(qApp);  // the search for a day with an icon reads the unpacked store
    }
    // A default WindowHub drops the lambdas that capture this fixture, so no later test can call
    // into a destroyed fixture.
    ~DaySheetTest() override
    {
        Windows() = WindowHub{};
    }

    // Shows dd as the year view's click does.
    void show(DayNumber dd)
    {
        // The selection is cleared first, so Change_Day starts with no selected day and the
        // navigation tests can read back what a step selected.
        Selection().clear();
        Change_Day(dd);
    }
    // Looks a child up by object name and records a non-fatal failure when it is missing; the
    // result may then be null, so callers that dereference it rely on the failure already being
    // reported.
    template <typename T = QLabel>
    T* control(const char* name)
    {
        T* found = sheet.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(const char* name) { return control(name)->text(); }
    QLineEdit* delta() { return control<QLineEdit>("Delta3"); }
    QGroupBox* frame(const char* name) { return control<QGroupBox>(name); }
    DayNumber shown() const { return sheet.shownDay(); }
    // Activates the window and waits for it before giving the box the focus, so the focus check
    // can succeed; a failed ASSERT here returns from this helper only, and the calling test
    // carries on.
    void focusDelta()
    {
        sheet.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
        delta()->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), delta());
    }
    void typeInDelta(const QString& keys)
    {
        focusDelta();
        QTest::keyClicks(delta(), keys);
    }
    void selectAllInDelta() { delta()->selectAll(); }
    // Keys go to the control that has the focus, as the keyboard sends them.
    QWidget* keyTarget()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus && focus->window() == &sheet ? focus : &sheet;
    }

    // Starts at 15 April 2001 and changes only through the hub's SetReferenceDay, as the
    // reference-date exchange does.
    DayNumber referenceDay = D(15, 4, 2001);
    DaySheet sheet;
};

TEST_F(DaySheetTest, Captions)
{
    show(D(15, 4, 2001));
    EXPECT_TRUE(sheet.isVisible());
    EXPECT_EQ(sheet.windowTitle(), "15 Avril 2001");
    EXPECT_EQ(text("JourSem3"), "Dimanche");
    EXPECT_EQ(text("Jour3"), "15");
    EXPECT_EQ(text("Mois3"), "Avril");
    EXPECT_EQ(text("An3"), "2001");
    EXPECT_TRUE(text("Fete3").startsWith("PÂQUES\n"));
    // 15 April 2001 is day 31 + 28 + 31 + 15 = 105 of a 365-day year, leaving 365 - 105 = 260.
    EXPECT_EQ(text("Cnt3"), " 105 - 260");
    EXPECT_EQ(text("Sem3"), "Sem. :  15");
    EXPECT_EQ(text("Ref3"), " 15 Avril 2001");
    // The shown day is the reference day: no difference, no caption.
    EXPECT_EQ(delta()->text(), "");
    EXPECT_EQ(frame("Frame33")->title(), "");

    show(D(31, 12, 2000));
    EXPECT_EQ(sheet.windowTitle(), "31 Décembre 2000");
    // 31 December 2000 is day 366 of a leap year, with none left; it lies 105 days before 15 April
    // 2001, hence "-105" in the box.
    EXPECT_EQ(text("Cnt3"), " 366 - 0");
    EXPECT_EQ(delta()->text(), "-105");
    EXPECT_EQ(frame("Frame33")->title(), "Écart en jours");
}

TEST_F(DaySheetTest, LayoutOfTheSheet)
{
    show(D(15, 4, 2001));
    // The size is 3495 by 6345 twips turned into pixels, so it follows the same twips-to-pixels
    // scale as TwipsRect.
    EXPECT_EQ(sheet.size(), TwipsRect(0, 0, 3495, 6345).size());
    EXPECT_EQ(sheet.palette().color(QPalette::Window), SheetColor);

    // Places in twips within their container; fonts for the labels that have their own.
    const struct {
        const char* name;
        const char* container;
        double left, top, width, height;
        double points;  // 0: the window's font
        bool bold, italic;
    } cases[] = {
        {"Frame32", nullptr, 120, 120, 3255, 735, 0, false, false},
        {"Frame33", "Frame32", 1680, 0, 1575, 735, 0, false, false},
        {"Delta3", "Frame33", 120, 320, 1215, 285, 0, false, false},
        {"Ref3", "Frame32", 120, 315, 1455, 255, 0, false, false},
        {"Frame31", nullptr, 120, 840, 3255, 5295, 0, false, false},
        {"Ikon_0", "Frame31", 120, 240, 450, 450, 0, false, false},
        {"Ikon_1", "Frame31", 2640, 240, 450, 450, 0, false, false},
        {"Ikon_2", "Frame31", 120, 3600, 450, 450, 0, false, false},
        {"Ikon_3", "Frame31", 2640, 3600, 450, 450, 0, false, false},
        {"JourSem3", "Frame31", 360, 240, 2415, 495, 18, true, false},
        {"Jour3", "Frame31", 360, 570, 2415, 1350, 63.75, true, false},
        {"Mois3", "Frame31", 360, 1920, 2415, 465, 13.5, true, false},
        {"Pont3_0", "Frame31", 120, 2400, 420, 405, 0, false, false},
        {"Pont3_1", "Frame31", 120, 2400, 420, 405, 0, false, false},
        {"An3", "Frame31", 600, 2400, 1995, 465, 14.25, false, false},
        {"Lune3", "Frame31", 550, 2370, 550, 470, 0, false, false},
        {"Bior", "Frame31", 2100, 2220, 1000, 700, 0, false, false},
        {"Fete3", "Frame31", 360, 2880, 2415, 735, 14.25, true, false},
        {"Cnt3", "Frame31", 720, 3660, 975, 315, 9.75, false, true},
        {"Sem3", "Frame31", 1800, 3660, 855, 315, 0, false, false},
        {"Almanach3", "Frame31", 120, 4080, 3015, 1050, 0, false, false},  // Arial Narrow: below
    };
    // Each row gives a place in twips within its parent; a null container expects a parent with an
    // empty object name, and points of 0 skip the font checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = control<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget()->objectName(),
                  c.container ? QString::fromLatin1(c.container) : QString());
        EXPECT_EQ(widget->geometry(), TwipsRect(c.left, c.top, c.width, c.height));
        if (c.points != 0) {
            EXPECT_EQ(widget->font().family(), "Arial");
            EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), c.points);
            EXPECT_EQ(widget->font().bold(), c.bold);
            EXPECT_EQ(widget->font().italic(), c.italic);
        }
    }
    EXPECT_EQ(frame("Frame32")->title(), "Date de référence");
    EXPECT_EQ(frame("Frame31")->title(), "");
    EXPECT_EQ(delta()->maxLength(), 15);
    EXPECT_FALSE(delta()->hasFrame());
    // On this day the day number's text is pure red, unlike the darker weekday colours checked in
    // the next test.
    EXPECT_EQ(control("Jour3")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    for (const char* centred : {"Ref3", "JourSem3", "Jour3", "Mois3", "An3", "Fete3", "Almanach3"}) {
        SCOPED_TRACE(centred);
        EXPECT_TRUE(control(centred)->alignment() & Qt::AlignHCenter);
    }
    for (const char* left : {"Cnt3", "Sem3"}) {
        SCOPED_TRACE(left);
        EXPECT_TRUE(control(left)->alignment() & Qt::AlignLeft);
    }
}

TEST_F(DaySheetTest, LabelColourAndItalics)
{
    const struct {
        const char* rule;
        DayNumber day;
        QColor color;
        bool italic;
    } cases[] = {
        {"Sunday, rest day: dark red", D(15, 4, 2001), QColor(128, 0, 0), false},
        {"feast of 2 February: italic, working day: dark blue", D(2, 2, 2001), QColor(0, 0, 128),
         true},
        {"saint alone, upright", D(3, 2, 2001), QColor(0, 0, 128), false},
    };
    // The weekday and the feast label must share one colour for each day, and only the feast case
    // is italic.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        show(c.day);
        EXPECT_EQ(control("JourSem3")->palette().color(QPalette::WindowText), c.color);
        EXPECT_EQ(control("Fete3")->palette().color(QPalette::WindowText), c.color);
        EXPECT_EQ(control("Fete3")->font().italic(), c.italic);
    }
    show(D(3, 2, 2001));
    // The saint alone takes a single line, unlike Easter, whose caption starts with the feast name
    // followed by a line break.
    EXPECT_FALSE(text("Fete3").contains('\n'));
}

// Under the leaf, a line each: the sun at the calendar's place (Paris), the Republican
// date when there is one, the Julian date, and the Julian day number where it has room;
// every line within the label.
TEST_F(DaySheetTest, AlmanacLines)
{
    QLabel* almanac = control("Almanach3");
    const struct {
        const char* rule;
        DayNumber day;
        std::vector<const char*> lines;
    } cases[] = {
        {"summer time in Paris", D(21, 6, 2026),
         {"Soleil : lever 5 h 47, coucher 21 h 58 (Paris, heure légale), 16 h 11 de jour",
          "Calendrier julien : 8 juin 2026", "Jour julien : 2461213"}},
        {"a Republican date, before legal time: no room left for the day number", D(14, 7, 1794),
         {"Soleil : lever 4 h 11, coucher 19 h 59 (Paris, temps moyen local), 15 h 49 de jour",
          "Calendrier républicain : Sextidi 26 messidor an II, Sauge", "Calendrier julien : 3 juillet 1794"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        show(c.day);
        const QStringList shown = almanac->text().split(u'\n');
        // The line count is asserted first so the loop below never indexes past the end of shown;
        // the Julian dates trail by 13 days in 2026 and by 11 in 1794.
        ASSERT_EQ(shown.size(), qsizetype(c.lines.size())) << almanac->text().toStdString();
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(shown[qsizetype(i)], QString::fromUtf8(c.lines[i]));
        // The wrapped text must need no more height than the label has at its own width, so no
        // line is cut off.
        EXPECT_LE(almanac->heightForWidth(almanac->width()), almanac->height());
        EXPECT_TRUE(almanac->wordWrap());
    }
    EXPECT_EQ(almanac->font().family(), "Arial Narrow");
    EXPECT_DOUBLE_EQ(almanac->font().pointSizeF(), 8.25);
}

TEST_F(DaySheetTest, MoonAndBridgeMarks)
{
    SurfaceWidget* moon = control<SurfaceWidget>("Lune3");
    show(D(8, 4, 2001));  // full moon, 3h22 UT
    // The pattern accepts 03 or 04 as the hour, so the check holds whether or not an hour's offset
    // is added to 3h22 UT.
    EXPECT_TRUE(moon->toolTip().contains(QRegularExpression("^0[34]h\\d\\d$")))
        << moon->toolTip().toStdString();
    // Point (400, 200) of the moon surface carries QBColor(14) on a principal phase and stays
    // SheetColor on other days.
    EXPECT_EQ(moon->surface().pointColor(400, 200), QBColor(14));
    EXPECT_TRUE(control("Pont3_0")->isHidden());

    show(D(18, 4, 2001));  // no principal phase
    EXPECT_EQ(moon->toolTip(), "Phase de la lune.");
    EXPECT_EQ(moon->surface().pointColor(400, 200), SheetColor);

    show(D(30, 4, 2001));  // a bridge day
    EXPECT_FALSE(control("Pont3_0")->isHidden());
    EXPECT_EQ(control("Pont3_1")->toolTip(), "Pont.");
}

TEST_F(DaySheetTest, NavigationWithBothButtons)
{
    const struct {
        const char* rule;
        const char* control;
        Qt::MouseButton button;
        DayNumber from, to;
    } cases[] = {
        {"day forward", "Jour3", Qt::LeftButton, D(15, 4, 2001), D(16, 4, 2001)},
        {"day back", "Jour3", Qt::RightButton, D(15, 4, 2001), D(14, 4, 2001)},
        {"day back, middle button", "Cnt3", Qt::MiddleButton, D(15, 4, 2001), D(14, 4, 2001)},
        {"no day before 1583", "Jour3", Qt::RightButton, D(1, 1, 1583), D(1, 1, 1583)},
        {"no day after 5000", "Cnt3", Qt::LeftButton, D(31, 12, 5000), D(31, 12, 5000)},
        {"week forward", "JourSem3", Qt::LeftButton, D(15, 4, 2001), D(22, 4, 2001)},
        {"week back", "Sem3", Qt::RightButton, D(15, 4, 2001), D(8, 4, 2001)},
        {"31 February runs over", "Mois3", Qt::LeftButton, D(31, 1, 2001), D(3, 3, 2001)},
        {"back from 31 March", "Mois3", Qt::RightButton, D(31, 3, 2001), D(3, 3, 2001)},
        {"29 February a year on", "An3", Qt::LeftButton, D(29, 2, 2000), D(1, 3, 2001)},
        {"year back", "An3", Qt::RightButton, D(15, 4, 2001), D(15, 4, 2000)},
        {"next phase from a full moon", "Lune3", Qt::LeftButton, D(8, 4, 2001), D(15, 4, 2001)},
        {"previous phase", "Lune3", Qt::RightButton, D(8, 4, 2001), D(1, 4, 2001)},
        {"next bridge from a day that is none", "Pont3_1", Qt::LeftButton, D(15, 4, 2001),
         D(30, 4, 2001)},
        {"previous bridge", "Pont3_1", Qt::RightButton, D(2, 11, 2001), D(25, 5, 2001)},
        {"next day with an icon: Lundi de Pâques", "Ikon_0", Qt::LeftButton, D(15, 4, 2001),
         D(16, 4, 2001)},
    };
    // The month steps run over as dates do: 31 January + 1 month is 31 February, which is 3 March
    // in 2001; a year on from 29 February 2000 lands on 1 March 2001.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        show(c.from);
        QWidget* target = control<QWidget>(c.control);
        // Each click lands at the control's horizontal centre, 2 pixels below its top.
        QTest::mouseClick(target, c.button, {}, QPoint(target->width() / 2, 2));
        EXPECT_EQ(shown(), c.to);
        // The selection follows the new day; when a limit of 1583 or 5000 refuses the step, the
        // day shown before stays selected.
        EXPECT_EQ(Selection().day(), c.to == c.from ? c.from : c.to);
        // A click on an element never reaches the panel beneath.
        EXPECT_TRUE(frame("Frame32")->isVisible());
    }
}

TEST_F(DaySheetTest, ADoubleClickStepsOnce)
{
    const struct {
        const char* control;
        Qt::MouseButton button;
        DayNumber to;
    } cases[] = {
        {"Jour3", Qt::LeftButton, D(16, 4, 2001)},
        {"Jour3", Qt::RightButton, D(14, 4, 2001)},
        {"Sem3", Qt::LeftButton, D(22, 4, 2001)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        show(D(15, 4, 2001));
        QWidget* target = control<QWidget>(c.control);
        const QPoint at(target->width() / 2, 2);
        // As the platform sends it: press, release, double-click press, release.
        QTest::mouseClick(target, c.button, {}, at);
        QTest::mouseDClick(target, c.button, {}, at);
        QTest::mouseRelease(target, c.button, {}, at);
        EXPECT_EQ(shown(), c.to);
    }
}

TEST_F(DaySheetTest, NameSearchOnceTheFirstNameWindowIsOpen)
{
    QWidget* fete = control<QWidget>("Fete3");
    show(D(15, 4, 2001));  // Easter Sunday 2001

    // Hidden first-name window: the click opens it on the shown date, and moves nothing.
    std::vector<std::string> calls;
    Windows().ShowFirstNamesForDate = [&](const QString& date) {
        calls.push_back("date " + date.toStdString());
    };
    Windows().ListFirstNames = [&](const QString& f, int sex, int d, int m, int y) {
        calls.push_back("list [" + f.toStdString() + "] " + std::to_string(sex) + " "
                        + std::to_string(d) + "/" + std::to_string(m) + "/" + std::to_string(y));
    };
    QTest::mouseClick(fete, Qt::LeftButton, {}, QPoint(fete->width() / 2, 2));
    EXPECT_EQ(shown(), D(15, 4, 2001));
    // Before FirstNamesVisible is made to return true, the click leaves the day as it is and only
    // calls ShowFirstNamesForDate with the short date, then ListFirstNames with an empty pattern,
    // -1 and the shown date.
    EXPECT_EQ(calls, (std::vector<std::string>{"date 15 avr.", "list [] -1 15/4/2001"}));

    Windows().FirstNamesVisible = [] { return true; };
    const struct {
        const char* rule;
        bool upper;
        Qt::MouseButton button;
        DayNumber to;
    } cases[] = {
        {"the feast of the upper line: Easter 2002", true, Qt::LeftButton, D(31, 3, 2002)},
        {"the saint of the lower line keeps its date", false, Qt::LeftButton, D(15, 4, 2002)},
        {"a year back: Easter 2000", true, Qt::RightButton, D(23, 4, 2000)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        show(D(15, 4, 2001));
        // A click a quarter of the way down hits the feast line, three quarters down the saint
        // line; the feast moves to its date in the next or previous year (Easter 2002 on 31 March,
        // Easter 2000 on 23 April), while the saint keeps 15 April.
        const int y = c.upper ? fete->height() / 4 : fete->height() * 3 / 4;
        QTest::mouseClick(fete, c.button, {}, QPoint(fete->width() / 2, y));
        EXPECT_EQ(shown(), c.to);
    }
}

TEST_F(DaySheetTest, TypingADifferenceMovesTheSheetAndRewritesTheBox)
{
    show(D(15, 4, 2001));  // the reference day, selected
    typeInDelta("10");
    EXPECT_EQ(sheet.windowTitle(), "25 Avril 2001");
    EXPECT_EQ(delta()->text(), "10");
    EXPECT_EQ(frame("Frame33")->title(), "Écart en jours");

    typeInDelta("a");  // not a number: back to the current difference
    EXPECT_EQ(delta()->text(), "10");
    EXPECT_EQ(shown(), D(25, 4, 2001));

    selectAllInDelta();
    // 2.5 halves to the even 2, so the sheet shows 15 + 2 = 17 April, while the box keeps the
    // typed text until Enter.
    typeInDelta("2.5");  // halves to the even neighbour
    EXPECT_EQ(shown(), D(17, 4, 2001));
    EXPECT_EQ(delta()->text(), "2.5");
    QTest::keyClick(delta(), Qt::Key_Return);  // Enter writes the box's own form
    EXPECT_EQ(delta()->text(), "2");

    selectAllInDelta();
    typeInDelta("-");  // counts as 0: the reference day, whose box is empty once left
    EXPECT_EQ(shown(), D(15, 4, 2001));
    EXPECT_EQ(delta()->text(), "-");
    delta()->clearFocus();
    EXPECT_EQ(delta()->text(), "");

    selectAllInDelta();
    // The day reached is held at 31 December 5000, and the box is rewritten to 1095622, the day
    // count from the reference date to that limit.
    typeInDelta("9999999");  // beyond 5000: the box takes the difference to the limit
    EXPECT_EQ(shown(), D(31, 12, 5000));
    EXPECT_EQ(delta()->text(), "1095622");
}

TEST_F(DaySheetTest, TypingInTheOtherForms)
{
    show(D(15, 4, 2001));
    QGroupBox* frame33 = frame("Frame33");
    // A right click on the frame steps the form the other way from a left click: left goes days
    // (0), years (1), weeks (2), days again; right goes 0, 2, 1.
    QTest::mouseClick(frame33, Qt::RightButton, {}, QPoint(4, 4));  // days -> weeks
    EXPECT_EQ(sheet.deltaMode(), 2);

    show(D(15, 4, 2001));
    selectAllInDelta();
    typeInDelta("5s");
    // 5 weeks are 35 days: 15 April + 15 is 30 April, + 20 is 20 May.
    EXPECT_EQ(shown(), D(20, 5, 2001));
    EXPECT_EQ(delta()->text(), "5s");
    EXPECT_EQ(frame33->title(), "Écart en sem, j");

    typeInDelta("x");  // invalid: back to the shown day, box in its own form again
    EXPECT_EQ(shown(), D(20, 5, 2001));
    EXPECT_EQ(delta()->text(), "5s 0j");

    QTest::mouseClick(frame33, Qt::RightButton, {}, QPoint(4, 4));  // weeks -> years
    EXPECT_EQ(sheet.deltaMode(), 1);
    // From 15 April to 20 May is 0 years, 1 month and 5 days; a positive difference starts with a
    // blank where the minus sign would stand.
    EXPECT_EQ(delta()->text(), " 0a 1m 5j");
    EXPECT_EQ(frame33->title(), "Écart en a, m et j");

    // Typed from the selected reference day: "1" names that day, which only loses its
    // selection; "1a" then moves a year on.
    show(D(15, 4, 2001));
    typeInDelta("1a");
    EXPECT_EQ(sheet.windowTitle(), "15 Avril 2002");
    EXPECT_EQ(delta()->text(), "1a");

    // Pasted whole.
    selectAllInDelta();
    delta()->insert(QStringLiteral("-0a 2m 0j"));
    // Two months before 15 April 2001 is 15 February 2001.
    EXPECT_EQ(sheet.windowTitle(), "15 Février 2001");
    EXPECT_EQ(delta()->text(), "-0a 2m 0j");

    QTest::mouseClick(frame33, Qt::LeftButton, {}, QPoint(4, 4));  // years -> weeks
    // 15 February to 15 April 2001 is 28 + 31 = 59 days, that is 8 weeks and 3 days, written after
    // "- ".
    EXPECT_EQ(delta()->text(), "- 8s 3j");
}

// A person types a difference from left to right, blanks included: the sheet follows what
// the box already says and the box keeps what was typed, until Enter, leaving the box or
// a move by another way writes it in the box's own form. The day reached is the one that
// the terminal tool's decale names for the same text.
TEST_F(DaySheetTest, TypingADifferenceFromLeftToRight)
{
    const struct {
        int mode;
        const char* modeName;  // for decale --mode
        const char* typed;
        DayNumber to;
        const char* ownForm;
    } cases[] = {
        {0, "jours", "-3", D(12, 4, 2001), "-3"},
        {0, "jours", "+12", D(27, 4, 2001), "12"},
        {0, "jours", "2,5", D(17, 4, 2001), "2"},
        {1, "amj", "1a 2m 5j", D(20, 6, 2002), " 1a 2m 5j"},
        {1, "amj", "-0a 2m 5j", D(10, 2, 2001), "- 0a 2m 5j"},
        {1, "amj", "2m", D(15, 6, 2001), " 0a 2m 0j"},
        {2, "semaines", "5s 3j", D(23, 5, 2001), "5s 3j"},
        {2, "semaines", "- 5s 3j", D(8, 3, 2001), "- 5s 3j"},
    };
    const DayNumber ref = referenceDay;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        show(D(1, 1, 2001));
        // Left clicks on the frame step through 0, 1, 2 and back to 0, so the loop always reaches
        // the mode it wants.
        while (sheet.deltaMode() != c.mode)
            QTest::mouseClick(frame("Frame33"), Qt::LeftButton, {}, QPoint(4, 4));
        focusDelta();
        selectAllInDelta();
        const QString typed = QString::fromUtf8(c.typed);
        // The text goes in one character at a time, and after each one the box must hold exactly
        // the prefix typed so far.
        for (qsizetype n = 1; n <= typed.size(); ++n) {
            const QString prefix = typed.left(n);
            QTest::keyClicks(delta(), prefix.right(1));
            EXPECT_EQ(delta()->text(), prefix);
            // The sheet shows what the box already says, or stays where a sign waits for
            // its digits.
            const DeltaEntry entry = ReadDelta(c.mode, prefix.toStdString(), ref);
            if (entry.status == DeltaEntry::InRange) {
                EXPECT_EQ(shown(), entry.target) << prefix.toStdString();
            }
        }
        EXPECT_EQ(shown(), c.to);

        std::ostringstream out, err;
        const std::vector<std::string_view> args = {"2001-04-15", "--mode", c.modeName, "--",
                                                    c.typed};
        ASSERT_EQ(RunCliCommand(DecaleCommand, args, SystemClock(), out, err), 0)
            << err.str();
        // The terminal tool's output is cut after its first "(" and its next ten characters are
        // read as an ISO date; for "5s 3j", 38 days on from 15 April gives 23 May.
        const QString iso = QString::fromStdString(out.str()).section(u'(', 1).left(10);
        const QDate cli = QDate::fromString(iso, Qt::ISODate);
        EXPECT_EQ(shown(), D(cli.day(), cli.month(), cli.year())) << out.str();

        QTest::keyClick(delta(), Qt::Key_Enter);
        // Enter rewrites the text in the mode's own form: "+12" becomes "12", "2,5" becomes "2"
        // and "2m" becomes " 0a 2m 0j".
        EXPECT_EQ(delta()->text(), c.ownForm);
        EXPECT_EQ(shown(), c.to);
    }

    // Leaving the box writes its own form; so does a move by another way.
    show(D(15, 4, 2001));
    focusDelta();
    QTest::keyClicks(delta(), "- 1s");
    EXPECT_EQ(delta()->text(), "- 1s");
    delta()->clearFocus();
    // Leaving the box completes the weeks form with its days: "- 1s 0j".
    EXPECT_EQ(delta()->text(), "- 1s 0j");
    focusDelta();
    selectAllInDelta();
    QTest::keyClicks(delta(), "2s");
    QTest::mouseClick(control("Jour3"), Qt::LeftButton);
    // "2s" took the sheet to 29 April; the click on the day number steps one more day, and the box
    // is rewritten as 2 weeks 1 day.
    EXPECT_EQ(shown(), D(30, 4, 2001));
    EXPECT_EQ(delta()->text(), "2s 1j");
}

TEST_F(DaySheetTest, ReferenceDayLeavesTheBoxEmptyInEveryMode)
{
    QGroupBox* frame33 = frame("Frame33");
    const struct {
        int mode;
        const char* text;  // three days after the reference day
        const char* caption;
    } cases[] = {
        {1, " 0a 0m 3j", "Écart en a, m et j"},
        {2, "0s 3j", "Écart en sem, j"},
        {0, "3", "Écart en jours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        show(D(18, 4, 2001));
        // The cases are listed in the order the left click visits the modes, 1, 2 then 0, starting
        // from days; showing 18 April again writes the box in the new form for a day three days
        // after the reference date.
        QTest::mouseClick(frame33, Qt::LeftButton, {}, QPoint(4, 4));
        ASSERT_EQ(sheet.deltaMode(), c.mode);
        show(D(18, 4, 2001));
        EXPECT_EQ(delta()->text(), c.text);
        EXPECT_EQ(frame33->title(), c.caption);
        show(D(15, 4, 2001));
        EXPECT_EQ(delta()->text(), "");
        EXPECT_EQ(frame33->title(), "");
    }
}

TEST_F(DaySheetTest, ReferenceDateExchange)
{
    show(D(25, 4, 2001));
    EXPECT_EQ(delta()->text(), "10");
    QLabel* ref3 = control("Ref3");
    // A click on the reference date swaps it with the shown day: the sheet goes to the old
    // reference date, the reference becomes 25 April, and the difference turns from 10 to -10.
    QTest::mouseClick(ref3, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(shown(), D(15, 4, 2001));
    EXPECT_EQ(referenceDay, D(25, 4, 2001));
    EXPECT_EQ(text("Ref3"), " 25 Avril 2001");
    EXPECT_EQ(delta()->text(), "-10");
}

TEST_F(DaySheetTest, PanelsAndTheirArrangement)
{
    show(D(15, 4, 2001));
    QGroupBox* ref = frame("Frame32");
    QGroupBox* day = frame("Frame31");
    const auto state = [&] {
        std::string s = ref->isVisible() ? "ref@" + std::to_string(ref->y()) : "-";
        s += day->isVisible() ? " day@" + std::to_string(day->y()) : " -";
        return s + " h" + std::to_string(sheet.height());
    };
    // The expected states are built through TwipsToPixels so they compare against the widgets'
    // whole-pixel positions and the sheet's height.
    const auto px = [](double twips) { return std::to_string(TwipsToPixels(twips)); };
    const std::string both = "ref@" + px(120) + " day@" + px(840) + " h" + px(6345);
    const std::string refOnly = "ref@" + px(120) + " - h" + px(1050);
    const std::string dayOnly = "- day@" + px(120) + " h" + px(5610);
    EXPECT_EQ(state(), both);

    const QPoint background(3, 3);
    // Starting from both panels, each click on the bare sheet moves on through: reference only,
    // both, sheet only, both, reference only.
    const std::string cycle[] = {refOnly, both, dayOnly, both, refOnly};
    for (const std::string& expected : cycle) {
        QTest::mouseClick(&sheet, Qt::LeftButton, {}, background);
        EXPECT_EQ(state(), expected);
    }

    // Both shown; a click on the reference panel hides the sheet panel and back.
    QTest::mouseClick(&sheet, Qt::LeftButton, {}, background);
    ASSERT_EQ(state(), both);
    // Clicks inside the reference panel switch between that panel alone and both panels.
    QTest::mouseClick(ref, Qt::LeftButton, {}, QPoint(4, 10));
    EXPECT_EQ(state(), refOnly);
    QTest::mouseClick(ref, Qt::LeftButton, {}, QPoint(4, 10));
    EXPECT_EQ(state(), both);
    QTest::mouseClick(day, Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(state(), dayOnly);
    // The right button clicks nothing.
    QTest::mouseClick(day, Qt::RightButton, {}, QPoint(4, 4));
    EXPECT_EQ(state(), dayOnly);
}

TEST_F(DaySheetTest, Keys)
{
    std::vector<std::string> calls;
    const auto log = [&](std::string call) { calls.push_back(std::move(call)); };
    Windows().ToggleTodayStrip = [&] { log("ToggleTodayStrip"); };
    Windows().OpenFirstNames = [&] { log("OpenFirstNames"); };
    Windows().Quit = [&] { log("Quit"); };
    Windows().ShowHelp = [&](const QString& t) { log("ShowHelp " + t.toStdString()); };
    Windows().ShowStatistics = [&](const StatRequest& r) { log("ShowStatistics " + StatRequestText(r)); };

    const struct {
        Qt::Key key;
        DayNumber to;
        std::vector<std::string> calls;
    } cases[] = {
        {Qt::Key_PageDown, D(26, 4, 2001), {}},
        {Qt::Key_Down, D(26, 4, 2001), {}},
        {Qt::Key_PageUp, D(24, 4, 2001), {}},
        {Qt::Key_Up, D(24, 4, 2001), {}},
        {Qt::Key_Space, D(25, 4, 2001), {"ToggleTodayStrip"}},
        {Qt::Key_F3, D(25, 4, 2001), {"OpenFirstNames"}},
        {Qt::Key_F1, D(25, 4, 2001), {"ShowHelp jour"}},
        {Qt::Key_F6, D(25, 4, 2001),
         {"ShowStatistics days " + std::to_string(D(15, 4, 2001)) + ".." + std::to_string(D(25, 4, 2001))}},
        {Qt::Key_Escape, D(25, 4, 2001), {"Quit"}},
        {Qt::Key_Insert, D(25, 4, 2001), {}},
        {Qt::Key_Delete, D(25, 4, 2001), {}},
    };
    for (const auto& c : cases) {
        const std::unique_ptr<char[]> keyName(QTest::toString(c.key));  // the caller frees it
        SCOPED_TRACE(keyName.get());
        show(D(25, 4, 2001));
        calls.clear();
        // F6 asks for statistics over the days from the reference date, 15 April, to the shown
        // day, 25 April.
        QTest::keyClick(keyTarget(), c.key);
        EXPECT_EQ(shown(), c.to);
        EXPECT_EQ(calls, c.calls);
    }

    // In the difference box Space types a blank, and acts in no other window.
    show(D(25, 4, 2001));
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    // Once the window is active the sheet itself holds the focus, and the difference box gets it
    // only from a click or Tab.
    EXPECT_EQ(QApplication::focusWidget(), &sheet);  // the box waits for a click
    QTest::mouseClick(delta(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), delta());
    delta()->selectAll();
    calls.clear();
    QTest::keyClick(delta(), Qt::Key_Space);
    EXPECT_EQ(delta()->text(), " ");
    EXPECT_EQ(calls, std::vector<std::string>{});
    // A click elsewhere on the sheet leaves the box: Space shows or hides the strip again.
    QTest::mouseClick(control("Cnt3"), Qt::RightButton);
    EXPECT_EQ(QApplication::focusWidget(), &sheet);
    QTest::keyClick(&sheet, Qt::Key_Space);
    EXPECT_EQ(calls, std::vector<std::string>{"ToggleTodayStrip"});
}

TEST_F(DaySheetTest, BiorhythmCurvesAndReadout)
{
    SurfaceWidget* bior = control<SurfaceWidget>("Bior");
    Surface& box = bior->surface();
    const auto moveTo = [&](double x, double y) {
        // The y coordinate is scaled by 0.9375 before the conversion to pixels, so the event lands
        // where the surface draws its point (x, y).
        const QPointF pos(TwipsToPixels(x), TwipsToPixels(y * 0.9375));
        QMouseEvent move(QEvent::MouseMove, pos, bior->mapToGlobal(pos), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bior, &move);
    };

    show(D(15, 4, 2001));  // the reference day
    bior->setToolTip(QStringLiteral("avant"));
    moveTo(496, 370);
    // With the biorhythms off, moving the mouse neither draws anything nor touches the tooltip.
    EXPECT_EQ(bior->toolTip(), "avant");  // no read-out without the curves
    EXPECT_EQ(box.pointColor(496, 370), SheetColor);

    QTest::keyClick(keyTarget(), Qt::Key_F7);
    EXPECT_EQ(sheet.illustrations().mode(), IllustrationBiorhythms);
    // All three marks on the axis at the shown day; the physical one is drawn last.
    EXPECT_EQ(box.pointColor(496, 370), QColor(255, 0, 0));
    EXPECT_EQ(box.pointColor(496, 100), SheetColor);
    moveTo(496, 370);
    // On the reference day every value and average is 0, and the read-out names the intellectual
    // cycle.
    EXPECT_EQ(bior->toolTip(), "Cycle intellectuel 0 (moy.0)");

    // Ten days before, the marks are apart: intellectual -0.94 at 672, emotional -0.78 at
    // 620, physical -0.40 at 497.5.
    show(D(5, 4, 2001));
    EXPECT_EQ(box.pointColor(496, 672), QColor(70, 210, 70));
    EXPECT_EQ(box.pointColor(496, 620), QColor(0, 0, 255));
    EXPECT_EQ(box.pointColor(496, 497), QColor(255, 0, 0));
    moveTo(496, 620);
    // The value is read in hundredths: the emotional -0.78 reads -78, next to its average of -71.
    EXPECT_EQ(bior->toolTip(), "Cycle émotif -78 (moy.-71)");
    moveTo(300, 620);
    // Away from the shown day's column the read-out still names a cycle, but gives no average.
    EXPECT_EQ(bior->toolTip().left(6), "Cycle ");
    EXPECT_FALSE(bior->toolTip().contains("moy."));

    QTest::keyClick(keyTarget(), Qt::Key_F7);
    EXPECT_EQ(sheet.illustrations().mode(), IllustrationNone);
    EXPECT_EQ(box.pointColor(496, 620), SheetColor);
}

TEST_F(DaySheetTest, BiorhythmKeyRedisplaysAnOpenMonthView)
{
    std::vector<std::string> calls;
    bool monthOpen = false;
    Windows().MonthViewVisible = [&] { return monthOpen; };
    Windows().ShowMonth = [&](std::optional<YearMonth> month) {
        calls.push_back(month ? "ShowMonth " + std::to_string(month->month) : "ShowMonth as shown");
    };
    show(D(15, 4, 2001));

    QTest::keyClick(keyTarget(), Qt::Key_F7);  // on, the month view closed
    EXPECT_TRUE(calls.empty());
    monthOpen = true;
    QTest::keyClick(keyTarget(), Qt::Key_F7);  // off: the remembered month, in month mode
    // The month view is redisplayed only when it is open, and ShowMonth gets an empty optional,
    // which keeps the month it shows.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowMonth as shown"}));
    EXPECT_EQ(sheet.illustrations().mode(), IllustrationNone);

    // From the icons, F7 turns the biorhythms on.
    sheet.illustrations().setMode(IllustrationIcons);
    // From the icons, F7 turns the biorhythms on rather than off, so it switches them rather than
    // stepping through every illustration.
    QTest::keyClick(keyTarget(), Qt::Key_F7);
    EXPECT_EQ(sheet.illustrations().mode(), IllustrationBiorhythms);
}

// The keys that do what a click on an element does, from the sheet and from the
// difference box alike: the box types none of them.
TEST_F(DaySheetTest, KeysForTheElementsSteps)
{
    const struct {
        const char* rule;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        DayNumber from, to;
    } cases[] = {
        {"a week on", Qt::Key_Down, Qt::ControlModifier, D(16, 4, 2001), D(23, 4, 2001)},
        {"a week back", Qt::Key_Up, Qt::ControlModifier, D(16, 4, 2001), D(9, 4, 2001)},
        {"a month on: 31 February runs over", Qt::Key_PageDown, Qt::ControlModifier, D(31, 1, 2001), D(3, 3, 2001)},
        {"a month back from 31 March", Qt::Key_PageUp, Qt::ControlModifier, D(31, 3, 2001), D(3, 3, 2001)},
        {"a year on from 29 February", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, D(29, 2, 2000),
         D(1, 3, 2001)},
        {"a year back", Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, D(15, 4, 2001), D(15, 4, 2000)},
        {"no year before 1583", Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, D(1, 6, 1583),
         D(1, 6, 1583)},
        {"next phase from a full moon", Qt::Key_L, Qt::AltModifier, D(8, 4, 2001), D(15, 4, 2001)},
        {"previous phase", Qt::Key_L, Qt::AltModifier | Qt::ShiftModifier, D(8, 4, 2001), D(1, 4, 2001)},
        {"next bridge", Qt::Key_P, Qt::AltModifier, D(15, 4, 2001), D(30, 4, 2001)},
        {"previous bridge", Qt::Key_P, Qt::AltModifier | Qt::ShiftModifier, D(2, 11, 2001), D(25, 5, 2001)},
        {"next day with an icon", Qt::Key_I, Qt::AltModifier, D(15, 4, 2001), D(16, 4, 2001)},
        {"the plain key keeps its day", Qt::Key_Down, Qt::NoModifier, D(16, 4, 2001), D(17, 4, 2001)},
        {"Shift keeps the day step too", Qt::Key_PageUp, Qt::ShiftModifier, D(16, 4, 2001), D(15, 4, 2001)},
    };
    // Every case runs twice, the second time with the focus in the difference box, which must let
    // all these keys through to the sheet.
    for (const bool inTheBox : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.rule) + (inTheBox ? ", in the box" : ", on the sheet"));
            show(c.from);
            if (inTheBox)
                focusDelta();
            const QString boxText = delta()->text();
            QTest::keyClick(keyTarget(), c.key, c.modifiers);
            EXPECT_EQ(shown(), c.to);
            // The box holds the new difference, or what it held when the key led nowhere.
            const QString expected = c.to == c.from ? boxText
                                     : c.to == referenceDay ? QString()
                                                            : QString::number(c.to - referenceDay);
            EXPECT_EQ(delta()->text(), expected);
        }
    }
    // The issue's walk: from the sheet of 16 April 2001, Ctrl+Down.
    show(D(16, 4, 2001));
    // Ctrl+Down from 16 April moves one week on, which the title must show.
    QTest::keyClick(keyTarget(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(sheet.windowTitle(), "23 Avril 2001");
}

TEST_F(DaySheetTest, KeysForTheDifferenceFormAndTheReferenceDate)
{
    show(D(20, 6, 2002));
    const struct {
        Qt::KeyboardModifiers modifiers;
        int mode;
        const char* text;
    } forms[] = {
        {Qt::AltModifier, DeltaYmd, " 1a 2m 5j"},
        {Qt::AltModifier, DeltaWeeks, "61s 4j"},
        {Qt::AltModifier, DeltaDays, "431"},
        {Qt::AltModifier | Qt::ShiftModifier, DeltaWeeks, "61s 4j"},
    };
    // Alt+U steps the form as a left click on the frame does: years, weeks, then days; Alt+Shift+U
    // steps back from days to weeks. 20 June 2002 is 431 days, 61 weeks and 4 days, after 15 April
    // 2001.
    for (const auto& form : forms) {
        SCOPED_TRACE(form.text);
        QTest::keyClick(keyTarget(), Qt::Key_U, form.modifiers);
        EXPECT_EQ(sheet.deltaMode(), form.mode);
        EXPECT_EQ(delta()->text(), form.text);
        EXPECT_EQ(shown(), D(20, 6, 2002));
    }

    // Alt+R swaps the dates as a click on the reference date does, and the box stays in weeks: "-
    // 61s 4j".
    QTest::keyClick(keyTarget(), Qt::Key_R, Qt::AltModifier);  // as a click on the date
    EXPECT_EQ(shown(), D(15, 4, 2001));
    EXPECT_EQ(referenceDay, D(20, 6, 2002));
    EXPECT_EQ(text("Ref3"), " 20 Juin 2002");
    EXPECT_EQ(delta()->text(), "- 61s 4j");
}

TEST_F(DaySheetTest, TabGoesToTheDifferenceBoxAndBack)
{
    show(D(16, 4, 2001));
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    EXPECT_EQ(QApplication::focusWidget(), &sheet);
    // Tab and Backtab move the focus only between the sheet and the difference box.
    QTest::keyClick(&sheet, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), delta());
    QTest::keyClick(delta(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &sheet);
    QTest::keyClick(&sheet, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), delta());

    // The reference panel hidden by a click on the sheet's frame: the box goes with it,
    // the focus stays on the sheet.
    QTest::mouseClick(frame("Frame31"), Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_FALSE(frame("Frame32")->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), &sheet);
    QTest::keyClick(&sheet, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &sheet);
}

// What the sheet tells screen readers: the events' kinds, objects, names and descriptions.
struct ToldEvent {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QString description;
};
// A function-local static, so RecordEvent, which receives no context, has somewhere to store
// events; the tests clear it before each step.
std::vector<ToldEvent>& Told()
{
    static std::vector<ToldEvent> told;
    return told;
}
// Name and description are read when the event is delivered, and are left empty for an event
// without an accessible interface.
void RecordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    Told().push_back({event->type(), event->object(), face ? face->text(QAccessible::Name) : QString(),
                      face ? face->text(QAccessible::Description) : QString()});
}

// The sheet is one accessible object named with the shown day in a sentence; activated,
// it has the focus, and every step renames it, which a screen reader says. The difference
// box, the other place of the focus, carries the sentence as its description.
TEST_F(DaySheetTest, EveryStepIsToldToScreenReaders)
{
    const auto summary = [this] {
        return QString::fromStdString(
            SheetSummary(shown(), referenceDay, sheet.deltaMode(), TheCalendar().context()));
    };
    // Routes the sheet's accessibility events to RecordEvent; handing over {} at the end stops the
    // recording.
    SetAnnouncementTaker(RecordEvent);
    Told().clear();
    show(D(16, 4, 2001));
    sheet.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&sheet));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&sheet);
    ASSERT_NE(face, nullptr);
    const QString first = face->text(QAccessible::Name);
    EXPECT_TRUE(first.startsWith("lundi 16 avril 2001, Lundi de Pâques, ")) << first.toStdString();
    EXPECT_TRUE(first.endsWith(", 1 jour après la date de référence")) << first.toStdString();
    // The accessible name must equal SheetSummary for the shown day, the reference date, the
    // difference mode and the calendar's context.
    EXPECT_EQ(first, summary());
    EXPECT_TRUE(face->state().focused);

    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        DayNumber to;
    } steps[] = {
        {Qt::Key_Down, Qt::ControlModifier, D(23, 4, 2001)},
        {Qt::Key_Down, Qt::NoModifier, D(24, 4, 2001)},
        {Qt::Key_PageDown, Qt::ControlModifier, D(24, 5, 2001)},
        {Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier, D(24, 5, 2000)},
        {Qt::Key_L, Qt::AltModifier, D(26, 5, 2000)},
        {Qt::Key_P, Qt::AltModifier, D(2, 6, 2000)},
        {Qt::Key_U, Qt::AltModifier, D(2, 6, 2000)},  // the difference in years, months, days
        {Qt::Key_R, Qt::AltModifier, D(15, 4, 2001)},
    };
    for (const auto& step : steps) {
        const std::unique_ptr<char[]> keyName(QTest::toString(step.key));
        SCOPED_TRACE(keyName.get());
        Told().clear();
        QTest::keyClick(keyTarget(), step.key, step.modifiers);
        ASSERT_EQ(shown(), step.to);
        EXPECT_EQ(QApplication::focusWidget(), &sheet);
        // Each step must rename the sheet, send NameChanged with the new sentence, and send a
        // Focus event carrying that same sentence.
        EXPECT_EQ(face->text(QAccessible::Name), summary());
        EXPECT_TRUE(std::any_of(Told().begin(), Told().end(), [&](const ToldEvent& e) {
            return e.type == QAccessible::NameChanged && e.object == &sheet && e.name == summary();
        }));
        // What a screen reader says: the day, a page of the sheet that takes the focus.
        EXPECT_TRUE(std::any_of(Told().begin(), Told().end(), [&](const ToldEvent& e) {
            return e.type == QAccessible::Focus && e.name == summary();
        }));
    }
    // The last step swapped the dates: the reference date is now 2 June 2000 and the sheet shows
    // 15 April 2001, 10 months and 13 days later in the years, months and days form chosen by
    // Alt+U.
    EXPECT_TRUE(face->text(QAccessible::Name).endsWith(", 10 mois et 13 jours après la date de référence"))
        << face->text(QAccessible::Name).toStdString();

    // In the difference box, the box's description tells the day: Ctrl+Down as Orca
    // would hear it there.
    focusDelta();
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(delta());
    Told().clear();
    QTest::keyClick(delta(), Qt::Key_Down, Qt::ControlModifier);
    ASSERT_EQ(shown(), D(22, 4, 2001));
    EXPECT_TRUE(box->state().focused);
    EXPECT_EQ(box->text(QAccessible::Name), "Écart avec la date de référence");
    // The box keeps its fixed name and takes the day's sentence as its description.
    EXPECT_EQ(box->text(QAccessible::Description), summary());
    EXPECT_TRUE(std::any_of(Told().begin(), Told().end(), [&](const ToldEvent& e) {
        return e.type == QAccessible::DescriptionChanged && e.object == delta() && e.description == summary();
    }));
    SetAnnouncementTaker({});
}

} // namespace

namespace {

TEST(DaySheetHub, ChangeDayOpensTheSheet)
{
    const TestCalendar calendar(1990, 6, 1);
    Selection().clear();
    Windows().ReferenceDay = [] { return D(15, 4, 2001); };
    QObject owner;
    LazyWindow<DaySheet> sheet;
    // ConnectDaySheet ties the hub to a sheet made on first use, so no sheet exists or is visible
    // until Change_Day asks for one.
    ConnectDaySheet(&owner, sheet);
    EXPECT_FALSE(Windows().DaySheetVisible());
    Change_Day(D(14, 7, 2001));
    ASSERT_TRUE(sheet.exists());
    EXPECT_TRUE(Windows().DaySheetVisible());
    EXPECT_EQ(sheet.get().windowTitle(), "14 Juillet 2001");
    EXPECT_EQ(Selection().day(), D(14, 7, 2001));
    // This test has no fixture, so it clears the selection and the hub itself, leaving nothing
    // behind for later tests.
    Selection().clear();
    Windows() = WindowHub{};
}

} // namespace
