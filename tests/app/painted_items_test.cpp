// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The days, rows and lists that the windows paint, as screen readers find them.

#include "all_windows_fixture.h"

#include "engine/spoken_day.h"
#include "ui/day_selection.h"
#include "ui/painted_items.h"
#include "views/stats/day_list_window.h"
#include "views/stats/statistics_window.h"

#include <QAccessible>
#include <QDate>
#include <QLocale>
#include <QTreeWidget>

#include <algorithm>

namespace {

// The events told to screen readers, as the interface's role and name.
struct ToldEvent {
    QAccessible::Event type;
    QAccessible::Role role;
    QString name;
};
std::vector<ToldEvent>& Told()
{
    static std::vector<ToldEvent> told;
    return told;
}
void Record(QAccessibleEvent* event)
{
    if (QAccessibleInterface* face = event->accessibleInterface())
        Told().push_back({event->type(), face->role(), face->text(QAccessible::Name)});
}

struct PaintedItemsTest : AllWindowsTest {
    void SetUp() override
    {
        AllWindowsTest::SetUp();
        SetAnnouncementTaker(Record);
        Told().clear();
    }
    void TearDown() override
    {
        SetAnnouncementTaker({});
        AllWindowsTest::TearDown();
    }

    // The list of a window's painted items: its child of role List.
    static QAccessibleInterface* itemsOf(QWidget* window)
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(window);
        for (int i = 0; face && i < face->childCount(); ++i) {
            if (face->child(i)->role() == QAccessible::List)
                return face->child(i);
        }
        return nullptr;
    }

    static bool told(QAccessible::Event type, const QString& name)
    {
        return std::any_of(Told().begin(), Told().end(), [&](const ToldEvent& e) {
            return e.type == type && e.role == QAccessible::ListItem && e.name == name;
        });
    }

    // Clicks the item's middle as the user would, and lets the announcement go out.
    static void click(QWidget* window, QAccessibleInterface* item)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* target = window->childAt(window->mapFromGlobal(item->rect().center()));
        if (!target)
            target = window;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFromGlobal(item->rect().center()));
        QApplication::processEvents();
    }
};

// The full date as Qt's French locale writes it ("dimanche 15 avril 2001"), with the
// "1er" that French writes for the first of a month.
QString FullDate(DayNumber n)
{
    const CivilDate d = DateOfDayNumber(n);
    QString text = QLocale(QLocale::French).toString(QDate(d.year, d.month, d.day), QStringLiteral("dddd d MMMM yyyy"));
    if (d.day == 1)
        text.replace(QStringLiteral(" 1 "), QStringLiteral(" 1er "));
    return text;
}

// Every item of a list: its role, its place among its siblings, its name beginning with
// the date of `firstDay` + its index, and found again by a hit-test at its middle, in the
// list and in the window.
void ExpectDaysFrom(QAccessibleInterface* list, DayNumber firstDay, QWidget* window)
{
    QAccessibleInterface* windowFace = QAccessible::queryAccessibleInterface(window);
    const QRect windowRect(window->mapToGlobal(QPoint(0, 0)), window->size());
    for (int i = 0; i < list->childCount(); ++i) {
        QAccessibleInterface* item = list->child(i);
        ASSERT_NE(item, nullptr) << i;
        SCOPED_TRACE(item->text(QAccessible::Name).toStdString());
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), list);
        EXPECT_EQ(list->indexOfChild(item), i);
        EXPECT_TRUE(item->text(QAccessible::Name).startsWith(FullDate(firstDay + i)));
        EXPECT_TRUE(windowRect.contains(item->rect()));
        EXPECT_EQ(list->childAt(item->rect().center().x(), item->rect().center().y()), item);
        EXPECT_EQ(windowFace->childAt(item->rect().center().x(), item->rect().center().y()), list);
    }
}

TEST_F(PaintedItemsTest, YearViewGivesTheNinetyOneDaysOfItsPage)
{
    // 15/04/2001 on the command line: the page of April, May and June.
    QAccessibleInterface* days = itemsOf(main);
    ASSERT_NE(days, nullptr);
    EXPECT_EQ(days->text(QAccessible::Name), "Jours");
    ASSERT_EQ(days->childCount(), 30 + 31 + 30);
    ExpectDaysFrom(days, DayNumberOf(1, 4, 2001), main);
    EXPECT_EQ(days->child(14)->text(QAccessible::Name).toStdString(), SpokenDay(DayNumberOf(15, 4, 2001), TheCalendar().context()));

    // The next page: July to September.
    main->Page_Suivante_Click();
    ASSERT_EQ(days->childCount(), 31 + 31 + 30);
    ExpectDaysFrom(days, DayNumberOf(1, 7, 2001), main);
}

TEST_F(PaintedItemsTest, ClickedDayIsSelectedFocusedAndTold)
{
    QAccessibleInterface* days = itemsOf(main);
    ASSERT_NE(days, nullptr);
    QAccessibleInterface* easter = days->child(14);
    click(main, easter);
    EXPECT_EQ(Selection().day(), DayNumberOf(15, 4, 2001));
    EXPECT_TRUE(easter->state().selected);
    // The day sheet came forward; back in the year view, the day has the focus.
    EXPECT_FALSE(easter->state().focused);
    main->activateWindow();
    QApplication::setActiveWindow(main);
    EXPECT_TRUE(easter->state().focused);
    EXPECT_FALSE(days->child(13)->state().selected);
    EXPECT_TRUE(told(QAccessible::Selection, easter->text(QAccessible::Name)));
    EXPECT_TRUE(told(QAccessible::Focus, easter->text(QAccessible::Name)));

    // The same day again unselects it.
    Told().clear();
    click(main, easter);
    EXPECT_FALSE(easter->state().selected);
    EXPECT_TRUE(std::any_of(Told().begin(), Told().end(), [](const ToldEvent& e) {
        return e.type == QAccessible::Selection && e.role == QAccessible::List;
    }));
}

TEST_F(PaintedItemsTest, MonthViewGivesTheDaysOfItsMonth)
{
    Windows().ShowMonth(YearMonth{2001, 4});
    QApplication::processEvents();
    QWidget* month = Windows().MonthWindow();
    QAccessibleInterface* days = itemsOf(month);
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->childCount(), 30);
    ExpectDaysFrom(days, DayNumberOf(1, 4, 2001), month);

    // A click on 20 April selects it in the month view and in the year view.
    QAccessibleInterface* twentieth = days->child(19);
    click(month, twentieth);
    EXPECT_EQ(Selection().day(), DayNumberOf(20, 4, 2001));
    EXPECT_TRUE(twentieth->state().selected);
    EXPECT_TRUE(told(QAccessible::Selection, twentieth->text(QAccessible::Name)));
    EXPECT_TRUE(itemsOf(main)->child(19)->state().selected);
}

TEST_F(PaintedItemsTest, StatisticsRowsSayTheirLabelAndValue)
{
    Windows().ShowStatistics(StatYearRequest{2001});
    QApplication::processEvents();
    QWidget* stats = Windows().StatisticsWindow();
    QAccessibleInterface* rows = itemsOf(stats);
    ASSERT_NE(rows, nullptr);
    EXPECT_EQ(rows->text(QAccessible::Name), "Statistiques");
    ASSERT_EQ(rows->childCount(), 18);
    const auto name = [&](int row) { return rows->child(row)->text(QAccessible::Name).toStdString(); };
    // 2001: 365 days, six bridges (above 1.1 %), two Fridays the 13th (not above 0.55 %).
    EXPECT_EQ(name(0), "Jours : 365");
    EXPECT_EQ(name(5), "Ponts : 6, plus fréquent que d'habitude");
    EXPECT_EQ(name(6), "Vendredi 13 : 2");
    EXPECT_EQ(name(11).rfind("Dernier quartier : ", 0), 0u) << name(11);
    for (int row = 0; row < rows->childCount(); ++row) {
        QAccessibleInterface* item = rows->child(row);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(rows->childAt(item->rect().center().x(), item->rect().center().y()), item) << row;
    }

    // The row that Down selects is the selected item, and is told.
    QTest::keyClick(stats, Qt::Key_Down);
    QApplication::processEvents();
    const int selected = static_cast<StatisticsWindow*>(stats)->selectedRow();
    ASSERT_GE(selected, 0);
    for (int row = 0; row < rows->childCount(); ++row)
        EXPECT_EQ(rows->child(row)->state().selected, row == selected) << row;
    EXPECT_TRUE(told(QAccessible::Selection, rows->child(selected)->text(QAccessible::Name)));

    // A period has no computus rows.
    Windows().ShowStatistics(StatDaysRequest{DayNumberOf(1, 4, 2001), DayNumberOf(15, 4, 2001)});
    EXPECT_EQ(rows->childCount(), 13);
}

TEST_F(PaintedItemsTest, DayListRowsAreItemsNamedWithTheirDay)
{
    openEverySecondaryWindow();  // the day list of every day of 2001
    auto* window = static_cast<DayListWindow*>(Windows().DayListWindow());
    auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("ListView6"));
    ASSERT_NE(tree, nullptr);
    QAccessibleInterface* rows = QAccessible::queryAccessibleInterface(tree);
    EXPECT_EQ(rows->role(), QAccessible::List);
    EXPECT_EQ(rows->text(QAccessible::Name), "Liste des jours");
    ASSERT_EQ(rows->childCount(), 365);
    EXPECT_EQ(rows->child(0)->text(QAccessible::Name).toStdString(),
              "n° 1, " + SpokenDay(DayNumberOf(1, 1, 2001), TheCalendar().context()) + ", semaine 1");
    for (int i = 0; i < rows->childCount(); ++i) {
        QAccessibleInterface* item = rows->child(i);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_TRUE(item->text(QAccessible::Name).startsWith(QStringLiteral("n° %1, ").arg(i + 1) + FullDate(DayNumberOf(1, 1, 2001) + i)));
    }
    // The rows in view are found again at their middle; a click on one goes to its day
    // and tells it.
    QAccessibleInterface* third = rows->child(2);
    EXPECT_EQ(rows->childAt(third->rect().center().x(), third->rect().center().y()), third);
    window->dayRowClick(2);
    tree->topLevelItem(2)->setSelected(true);
    QApplication::processEvents();
    EXPECT_TRUE(third->state().selected);
    EXPECT_TRUE(told(QAccessible::Selection, third->text(QAccessible::Name)));

    // Sorted by another column, each row says its own day.
    window->dayColumnClick(5);
    EXPECT_TRUE(rows->child(0)->text(QAccessible::Name).startsWith(
        QString::fromStdString("n° " + std::to_string(window->rows().front().number) + ", ")));
}

// What a screen reader walks: every object shown under a window, depth first. A frame
// line, and the inner parts of a list or a browser (viewport, scroll bars), are the
// decoration or the workings of what holds them, which Qt names as it names them in every
// program.
void Walk(QAccessibleInterface* face, std::vector<QAccessibleInterface*>& seen)
{
    if (face->state().invisible)
        return;
    const QAccessible::Role role = face->role();
    if (role != QAccessible::Border && role != QAccessible::Client && role != QAccessible::ScrollBar)
        seen.push_back(face);
    for (int i = 0; i < face->childCount(); ++i) {
        if (QAccessibleInterface* child = face->child(i))
            Walk(child, seen);
    }
}

// A name says something when it holds a letter or a digit: "◄" alone does not.
bool SaysSomething(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

TEST_F(PaintedItemsTest, EveryObjectAScreenReaderReachesSaysSomething)
{
    openEverySecondaryWindow();
    std::vector<QWidget*> windows = secondaryWindows();
    windows.push_back(main);
    for (QWidget* window : windows) {
        std::vector<QAccessibleInterface*> seen;
        Walk(QAccessible::queryAccessibleInterface(window), seen);
        if (window == main) {
            EXPECT_GT(seen.size(), 91u);  // the walk reached the days
        }
        for (QAccessibleInterface* face : seen) {
            EXPECT_TRUE(SaysSomething(face->text(QAccessible::Name)))
                << window->windowTitle().toStdString() << " : role " << face->role() << " \""
                << face->text(QAccessible::Name).toStdString() << "\"";
        }
    }
}

}  // namespace
