// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The manual's command links with every window of the program: each link opens its
// window in the state it names, through the same entries as the keys of the year view.

#include "app/all_windows_fixture.h"

#include "views/stats/statistics_window.h"
#include "ui/day_selection.h"

#include <QFrame>
#include <QTreeWidget>

#include <functional>

namespace {

QUrl CommandLink(HelpWindow& help, const char* letters)
{
    return help.browser()->source().resolved(QUrl(QStringLiteral("bx_%1.gif").arg(QLatin1String(letters))));
}

bool Shown(QWidget* window, const char* child)
{
    const auto* found = window->findChild<QWidget*>(QString::fromLatin1(child));
    return found && found->isVisible();
}

TEST_F(AllWindowsTest, EachCommandLinkOpensItsWindow)
{
    WindowHub& hub = Windows();
    hub.ShowHelp(QStringLiteral("an"));
    HelpWindow& help = program->help();
    const QUrl manual = help.browser()->source();
    const DayNumber referenceDay = DayNumberOf(15, 4, 2001);

    const struct {
        const char* letters;
        std::function<QWidget*()> window;
        std::function<void()> check;  // the state the link asks for
    } cases[] = {
        {"an", [] { return Windows().mainWindow.data(); }, [] {}},
        {"mo", [] { return Windows().MonthWindow(); }, [] {}},
        // No day shown yet: the reference day, selected.
        {"jo", [] { return Windows().DaySheetWindow(); },
         [&] {
             EXPECT_EQ(Windows().ShownDay(), referenceDay);
             EXPECT_EQ(Selection().day(), referenceDay);
         }},
        {"pr", [] { return Windows().FirstNamesWindow(); }, [] {}},
        // The statistics of the year view's year.
        {"st", [] { return Windows().StatisticsWindow(); },
         [this] {
             EXPECT_EQ(program->statistics().statRequest(), StatRequest(StatYearRequest{2001}));
         }},
        // The statistics first, then the days of their first row, as a list.
        {"li", [] { return Windows().DayListWindow(); },
         [this] {
             EXPECT_TRUE(Windows().StatisticsVisible());
             EXPECT_EQ(program->statistics().statCategory(), SC_Days);
             EXPECT_TRUE(Shown(Windows().DayListWindow(), "ListView6"));
             EXPECT_FALSE(Shown(Windows().DayListWindow(), "Frame1"));
         }},
        {"ex", [] { return Windows().DayListWindow(); },
         [this] {
             EXPECT_EQ(program->statistics().statCategory(), SC_Days);
             EXPECT_FALSE(Shown(Windows().DayListWindow(), "ListView6"));
             EXPECT_TRUE(Shown(Windows().DayListWindow(), "Frame1"));
         }},
        {"au", [] { return Windows().TodayWindow(); }, [] {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        for (QWidget* w : secondaryWindows())
            if (w && w != &help)
                w->hide();
        Selection().clear();
        EXPECT_FALSE(help.allowNavigation(CommandLink(help, c.letters)));
        QApplication::processEvents();
        QWidget* window = c.window();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        c.check();
        EXPECT_EQ(help.browser()->source(), manual);  // the manual stays where it was
    }
}

}  // namespace
