// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader says when the month view turns its page.

#include "views/month/month_window.h"

#include "ui/lazy_window.h"
#include "ui/painted_items.h"
#include "ui/window_hub.h"
#include "test_calendar.h"

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The names the window was given, in the order screen readers were told of them.
std::vector<QString>& NamesTold()
{
    static std::vector<QString> names;
    return names;
}
// The objects that took the focus, by their name.
std::vector<QString>& FocusTold()
{
    static std::vector<QString> names;
    return names;
}
void RecordNameChange(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    if (event->type() == QAccessible::NameChanged && face && face->role() == QAccessible::Window)
        NamesTold().push_back(face->text(QAccessible::Name));
    if (event->type() == QAccessible::Focus && face)
        FocusTold().push_back(face->text(QAccessible::Name));
}

struct MonthAnnounceTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    void SetUp() override
    {
        ConnectMonthView(&owner, monthView);
        NamesTold().clear();
        FocusTold().clear();
        SetAnnouncementTaker(RecordNameChange);
    }
    void TearDown() override { SetAnnouncementTaker({}); }

    QObject owner;
    LazyWindow<MonthWindow> monthView;
    MonthWindow& w = monthView.get();
};

TEST_F(MonthAnnounceTest, EveryNewMonthIsToldWithItsYear)
{
    const struct {
        const char* rule;
        int year, monthIndex;
        std::vector<Qt::Key> keys;
        std::vector<QString> told;
    } cases[] = {
        {"Page Down: the next month", 2001, 3, {Qt::Key_PageDown}, {"Mai 2001"}},
        {"Page Up: the month before", 2001, 3, {Qt::Key_PageUp, Qt::Key_PageUp}, {"Mars 2001", "Février 2001"}},
        {"into the next year", 2001, 11, {Qt::Key_PageDown}, {"Janvier 2002"}},
        {"into the year before", 2001, 0, {Qt::Key_PageUp}, {"Décembre 2000"}},
        {"nothing before January 1583", 1583, 0, {Qt::Key_PageUp}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        w.Mois_Display(c.year, c.monthIndex);
        NamesTold().clear();
        for (const Qt::Key key : c.keys)
            QTest::keyClick(&w, key);
        EXPECT_EQ(NamesTold(), c.told);
    }
}

TEST_F(MonthAnnounceTest, TheWindowIsNamedWithItsMonthWhenItOpens)
{
    // The caption leaves out the year of the year view; the name a screen reader says
    // when the window comes to the front does not.
    Windows().ShowMonth(YearMonth{2001, 4});
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&w)->text(QAccessible::Name), QStringLiteral("Avril 2001"));
    EXPECT_EQ(NamesTold(), std::vector<QString>{QStringLiteral("Avril 2001")});
}

TEST_F(MonthAnnounceTest, WithTheKeyboardEachNewMonthTakesTheFocus)
{
    // Readers say an object that takes the focus, where they cannot say a window's new name.
    w.Mois_Display(2001, 3);
    QApplication::setActiveWindow(&w);
    w.setFocus();
    FocusTold().clear();
    QTest::keyClick(&w, Qt::Key_PageDown);
    QTest::keyClick(&w, Qt::Key_PageDown);
    EXPECT_EQ(FocusTold(), (std::vector<QString>{QStringLiteral("Mai 2001"), QStringLiteral("Juin 2001")}));

    // Not while a button has the keyboard: the button keeps it.
    QWidget* button = w.findChild<QWidget*>(QStringLiteral("Page_Suivante"));
    button->setFocus();
    FocusTold().clear();
    QTest::keyClick(button, Qt::Key_PageDown);
    EXPECT_EQ(FocusTold(), std::vector<QString>{});
    EXPECT_EQ(NamesTold().back(), QStringLiteral("Juillet 2001"));
}

}  // namespace
