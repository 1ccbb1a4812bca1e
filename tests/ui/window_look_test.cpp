// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window looks the same whatever the desktop's palette and font: a dark theme or a
// large system font set before the window is made changes none of its pixels, and every
// list title fits its column.

#include "app/command_line_date.h"
#include "engine/clock.h"
#include "engine/day_numbers.h"
#include "engine/tables.h"
#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "views/day/day_sheet.h"
#include "views/help/help_window.h"
#include "views/month/month_window.h"
#include "views/names/first_names_window.h"
#include "views/stats/day_list_window.h"
#include "views/stats/statistics_window.h"
#include "views/today/today_strip.h"
#include "views/year/about_box.h"
#include "views/year/year_window.h"
#include "test_calendar.h"

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

namespace {

// A dark desktop, as qt6ct's "darker" scheme gives it: light text on dark grounds.
QPalette DarkPalette()
{
    QPalette dark(QColor(64, 64, 64), QColor(48, 48, 48));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                     QPalette::ToolTipText, QPalette::BrightText})
        dark.setColor(role, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(40, 40, 40));
    dark.setColor(QPalette::Highlight, QColor(200, 120, 20));
    dark.setColor(QPalette::Dark, QColor(20, 20, 20));
    dark.setColor(QPalette::Light, QColor(90, 90, 90));
    return dark;
}

QFont LargeFont()
{
    QFont large(QStringLiteral("DejaVu Serif"));
    large.setPointSizeF(16);
    return large;
}

// A desktop: its palette and font, set on the application before a window is made.
struct Desktop {
    const char* name;
    QPalette palette;
    QFont font;
};

// A window made, filled and shown as the program does it, and what it shows.
struct WindowCase {
    const char* name;
    std::function<QImage()> picture;
};

template <class Window>
QImage PictureOf(const std::function<void(Window&)>& fill)
{
    Window window;
    fill(window);
    window.show();
    // A long page is laid out a piece at a time, on timers, and scrolled to its anchor as
    // it grows: picture the window once it stays still.
    QImage picture = window.grab().toImage();
    for (int tries = 0; tries < 40; ++tries) {
        QTest::qWait(50);
        QImage again = window.grab().toImage();
        if (again == picture)
            break;
        picture = std::move(again);
    }
    return picture;
}

// The about box is modal: it is pictured and closed from inside its own loop.
QImage AboutBoxPicture()
{
    QImage picture;
    QTimer::singleShot(0, [&picture] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        picture = box->grab().toImage();
        box->accept();
    });
    ShowAboutBox(64);
    return picture;
}

const DayNumber Easter2001 = DayNumberOf(15, 4, 2001);

std::vector<WindowCase> AllWindows()
{
    return {
        {"year view", [] { return PictureOf<YearWindow>([](YearWindow& w) {
                               w.startUp(ReferenceDateArgument(QStringLiteral("15/04/2001")));
                           }); }},
        {"month view", [] { return PictureOf<MonthWindow>([](MonthWindow& w) { w.Mois_Display(2001, 4); }); }},
        {"day sheet", [] { return PictureOf<DaySheet>([](DaySheet& w) { w.showDay(Easter2001); }); }},
        {"first names", [] { return PictureOf<FirstNamesWindow>([](FirstNamesWindow& w) {
                                 w.ListFirstNames(QStringLiteral("JEAN*"), 0, -1, -1, -1);
                             }); }},
        {"statistics", [] { return PictureOf<StatisticsWindow>([](StatisticsWindow& w) { w.ShowStatistics(StatYearRequest{2001}); }); }},
        {"day list", [] { return PictureOf<DayListWindow>([](DayListWindow& w) {
                              w.Display_Detail_Stat(StatYearRequest{2001}, SC_WeekEnd);
                          }); }},
        {"today strip", [] { return PictureOf<TodayStrip>([](TodayStrip& w) { w.ShowToday(); }); }},
        // Not the help viewer: its page looks the same under every desktop, but the long
        // page is laid out on timers and its scroll bar's thumb ends a few pixels apart
        // from one run to the next, whatever the desktop.
        {"about box", [] { return AboutBoxPicture(); }},
    };
}

class WindowLookTest : public ::testing::Test {
protected:
    TestCalendar calendar{2001, 4, 15};
    void SetUp() override
    {
        ASSERT_TRUE(m_temp.isValid());
        qputenv("TEMP", m_temp.path().toUtf8());
        Selection().clear();
        Windows().ReferenceDay = [] { return Easter2001; };  // the year view's
    }
    void TearDown() override
    {
        QApplication::setPalette(m_systemPalette);
        QApplication::setFont(m_systemFont);
        Windows() = WindowHub{};
        Selection().clear();
        DeleteTempFiles();
        qunsetenv("TEMP");
    }

    QImage pictureUnder(const Desktop& desktop, const WindowCase& window)
    {
        QApplication::setPalette(desktop.palette);
        QApplication::setFont(desktop.font);
        const QImage picture = window.picture();
        QApplication::setPalette(m_systemPalette);
        QApplication::setFont(m_systemFont);
        return picture;
    }

    const QPalette m_systemPalette = QApplication::palette();
    const QFont m_systemFont = QApplication::font();
    QTemporaryDir m_temp;
};

qsizetype DifferentPixels(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return qsizetype(a.width()) * a.height();
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    qsizetype count = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int column = 0; column < x.width(); ++column)
            count += x.pixel(column, row) != y.pixel(column, row) ? 1 : 0;
    return count;
}

TEST_F(WindowLookTest, NoWindowChangesUnderADarkThemeOrALargeSystemFont)
{
    const Desktop desktops[] = {
        {"dark palette", DarkPalette(), m_systemFont},
        {"16 pt serif font", m_systemPalette, LargeFont()},
        {"both", DarkPalette(), LargeFont()},
    };
    for (const WindowCase& window : AllWindows()) {
        const QImage usual = pictureUnder({"system", m_systemPalette, m_systemFont}, window);
        ASSERT_FALSE(usual.isNull()) << window.name;
        for (const Desktop& desktop : desktops) {
            const QImage other = pictureUnder(desktop, window);
            EXPECT_EQ(other.size(), usual.size()) << window.name << ", " << desktop.name;
            EXPECT_EQ(DifferentPixels(other, usual), 0) << window.name << ", " << desktop.name;
        }
    }
}

// Under a large system font too, which the lists must not take.
TEST_F(WindowLookTest, EveryListTitleFitsItsColumn)
{
    QApplication::setFont(LargeFont());
    FirstNamesWindow names;
    names.ListFirstNames(QStringLiteral("*"), 0, -1, -1, -1);
    DayListWindow days;
    days.Display_Detail_Stat(StatYearRequest{2001}, SC_WeekEnd);
    for (QTreeView* list : {names.findChild<QTreeView*>(), days.findChild<QTreeView*>()}) {
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 0);
        for (int column = 0; column < list->model()->columnCount(); ++column) {
            if (list->isColumnHidden(column))
                continue;
            const QString title = list->model()->headerData(column, Qt::Horizontal).toString();
            EXPECT_GE(list->columnWidth(column), list->header()->sectionSizeHint(column))
                << list->objectName().toStdString() << ": " << title.toStdString();
        }
    }
}

}  // namespace
