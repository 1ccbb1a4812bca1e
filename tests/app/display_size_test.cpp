// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print_test_support.h"
#include "test_calendar.h"

#include "app/command_line_date.h"
#include "app/screen_fit.h"
#include "app/screen_scale.h"
#include "app/sized_program_windows.h"
#include "ui/day_selection.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "views/help/help_browser.h"
#include "views/help/help_window.h"
#include "views/month/month_window.h"
#include "views/preferences/display_size_choice.h"
#include "views/preferences/display_size_setting.h"
#include "views/preferences/preferences_window.h"
#include "views/year/year_window.h"
#include "stats/stat_request.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <sys/stat.h>

namespace {

// The program's windows as main makes them, on a fixed today, with their settings and
// temporary folder in private folders.
struct DisplaySizeTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    QTemporaryDir folder;
    std::unique_ptr<SizedProgramWindows> program;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
        qputenv("TEMP", folder.path().toUtf8());
        ASSERT_TRUE(QDir().mkpath(programFolder()));
        Selection().clear();
    }
    void TearDown() override
    {
        program.reset();
        ScaleScreens(100);
        Windows() = WindowHub{};
        DeleteTempFiles();
        Selection().clear();
        qunsetenv("TEMP");
        qunsetenv("XDG_CONFIG_HOME");
    }

    QString programFolder() const { return folder.filePath(QStringLiteral("config/calendrier-perpetuel")); }
    QString settingsFile() const { return programFolder() + QStringLiteral("/calendrier.conf"); }

    void start(int percent)
    {
        program = std::make_unique<SizedProgramWindows>(ReferenceDateArgument(QStringLiteral("15/04/2001")),
                                                        percent);
        yearView().StopClock();  // no today strip at its first tick
    }
    YearWindow& yearView() { return program->windows().yearView(); }
    PreferencesWindow* preferences() { return dynamic_cast<PreferencesWindow*>(Windows().PreferencesWindow()); }

    // Chooses the size in Préférences' list as the user does, and lets the windows be made
    // again.
    void choose(int percent)
    {
        Windows().ShowPreferences();
        QComboBox* box = preferences()->displaySizeChoice()->sizeBox();
        const int index = box->findData(percent);
        ASSERT_GE(index, 0);
        box->setCurrentIndex(index);
        emit box->activated(index);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
};

TEST_F(DisplaySizeTest, TheSavedSizeIsReadAndAnyOtherValueIsRefused)
{
    const struct {
        const char* saved;  // nullptr: nothing saved
        int percent;
    } cases[] = {
        {"100", 100}, {"125", 125}, {"150", 150}, {"200", 200},
        {"175", 100},  // between two offered sizes
        {"300", 100}, {"0", 100}, {"-150", 100}, {"150 %", 100}, {"grand", 100}, {"", 100},
        {nullptr, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved ? c.saved : "(rien)");
        {
            QSettings settings(settingsFile(), QSettings::IniFormat);
            if (c.saved)
                settings.setValue(QStringLiteral("taille_affichage"), QString::fromUtf8(c.saved));
            else
                settings.remove(QStringLiteral("taille_affichage"));
        }
        EXPECT_EQ(LoadDisplaySizeSetting(), c.percent);
    }
    // A named pipe is not read: it would wait for a writer that never comes.
    ASSERT_TRUE(QFile::remove(settingsFile()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    EXPECT_EQ(LoadDisplaySizeSetting(), 100);
}

// Each size makes the windows again at once, controls and painted views scaled together,
// showing what they showed; the choice is saved beside the region.
TEST_F(DisplaySizeTest, AChosenSizeIsSavedAndTheWindowsAreMadeAgainAtIt)
{
    {
        QSettings settings(settingsFile(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("region"), QStringLiteral("guyane"));
    }
    start(100);
    const QSize screenAt100 = QGuiApplication::primaryScreen()->availableGeometry().size();
    Windows().ShowPreferences();
    const QSize preferencesAt100 = preferences()->size();
    yearView().setPageIndex(2);
    yearView().showYear(2003);
    Selection().select(DayNumberOf(14, 7, 2003));
    Windows().ShowOnDaySheet(DayNumberOf(1, 8, 2003));
    Windows().ShowMonth(YearMonth{2003, 9});
    Windows().ShowHelp(QStringLiteral("mois"));

    for (const int percent : {150, 125, 200, 100}) {
        SCOPED_TRACE(percent);
        const QPointer<YearWindow> before = &yearView();
        choose(percent);
        EXPECT_TRUE(before.isNull());  // made again
        const double factor = percent / 100.0;
        EXPECT_DOUBLE_EQ(yearView().devicePixelRatioF(), factor);
        EXPECT_DOUBLE_EQ(yearView().surface().image().devicePixelRatio(), factor);  // painted sharp
        // The same layout on a screen with fewer logical pixels.
        const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
        EXPECT_NEAR(screen.width(), screenAt100.width() / factor, 1);
        EXPECT_NEAR(screen.height(), screenAt100.height() / factor, 1);
        ASSERT_NE(preferences(), nullptr);
        EXPECT_TRUE(preferences()->isVisible());
        EXPECT_EQ(preferences()->size(), preferencesAt100);
        EXPECT_EQ(preferences()->displaySizeChoice()->sizeBox()->currentText(), DisplaySizeText(percent));
        EXPECT_EQ(preferences()->focusWidget(), preferences()->displaySizeChoice()->sizeBox());
        EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("taille_affichage")),
                  QString::number(percent));
        EXPECT_EQ(QSettings(settingsFile(), QSettings::IniFormat).value(QStringLiteral("region")),
                  QStringLiteral("guyane"));
        // What the windows showed.
        EXPECT_EQ(yearView().referenceDay(), DayNumberOf(15, 4, 2001));
        EXPECT_EQ(yearView().ShownYear(), 2003);
        EXPECT_EQ(yearView().PageIndex(), 2);
        EXPECT_EQ(Selection().day(), DayNumberOf(14, 7, 2003));
        EXPECT_TRUE(Windows().DaySheetVisible());
        EXPECT_EQ(Windows().ShownDay(), DayNumberOf(1, 8, 2003));
        const MonthWindow* month = program->windows().shownMonthView();
        ASSERT_NE(month, nullptr);
        EXPECT_EQ(month->monthYear(), 2003);
        EXPECT_EQ(month->monthIndex(), 8);  // September
        const HelpWindow* help = program->windows().shownHelp();
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->browser()->source().fragment(), QStringLiteral("tmois"));
    }
}

// A size that cannot be saved holds for the session, and a warning says why.
TEST_F(DisplaySizeTest, ASizeThatCannotBeSavedHoldsForTheSessionAndTheWarningSaysWhy)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(settingsFile()).constData(), 0600), 0);
    start(100);
    MessageCatcher messages;
    choose(150);
    EXPECT_EQ(messages.texts,
              QStringList{QStringLiteral("Impossible d'enregistrer la taille d'affichage dans le fichier\n"
                                         "« %1 » : ce n'est pas un fichier ordinaire.\n"
                                         "La taille « 150\u00a0% » vaut jusqu'à la fermeture du calendrier.")
                              .arg(settingsFile())});
    EXPECT_DOUBLE_EQ(yearView().devicePixelRatioF(), 1.5);
    EXPECT_EQ(program->percent(), 150);
}

// What printing the year's page drew: each text with its place, colour and font, and each
// shape, in the page's twips.
QStringList PrintedYearPage(YearWindow& yearView)
{
    PrintRecorder paper;
    MessageCatcher messages;  // where the PDF went
    yearView.PrintYear();
    QStringList drawn;
    for (const auto& t : paper.texts)
        drawn << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(t.x).arg(t.y).arg(t.text, t.color.name(), t.font.family())
                     .arg(t.font.pointSizeF()).arg(t.font.bold());
    for (const auto& shape : paper.shapes)
        drawn << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(int(shape.kind)).arg(shape.x1).arg(shape.y1).arg(shape.x2).arg(shape.y2)
                     .arg(shape.color.name()).arg(shape.drawWidth);
    return drawn;
}

// The page is the printer's: the display size changes nothing on it.
TEST_F(DisplaySizeTest, PrintingIsTheSameAtEverySize)
{
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));  // the PDF goes to the working folder
    start(100);
    const QStringList at100 = PrintedYearPage(yearView());
    EXPECT_FALSE(at100.isEmpty());
    for (const int percent : {150, 200}) {
        SCOPED_TRACE(percent);
        choose(percent);
        EXPECT_EQ(PrintedYearPage(yearView()), at100);
    }
    QDir::setCurrent(before);
}

// Every window, each size: none larger than the screen's room, none across its edges. The
// test screen (800 × 600) has less room at 150 % than a 1366 × 768 screen at that scale.
TEST_F(DisplaySizeTest, EveryWindowFitsTheScreenAtEverySize)
{
    const WindowsFitTheScreen fit;
    for (const int percent : DisplaySizes) {
        SCOPED_TRACE(percent);
        start(percent);
        WindowHub& hub = Windows();
        hub.ShowMonth(std::nullopt);
        hub.ShowOnDaySheet(DayNumberOf(16, 4, 2001));
        hub.ShowFirstNames(QIcon());
        hub.OpenYearStatistics();
        hub.ListStatisticsRow(0);
        hub.ShowExportPanel(true);
        hub.ShowToday();
        hub.ShowHelp(QStringLiteral("pref"));
        hub.ShowPreferences();
        QCoreApplication::processEvents();
        const QWidget* windows[] = {
            &yearView(),         hub.MonthWindow(),   hub.DaySheetWindow(),
            hub.FirstNamesWindow(), hub.StatisticsWindow(), hub.DayListWindow(),
            hub.TodayWindow(),   program->windows().shownHelp(), preferences(),
        };
        const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
        for (const QWidget* window : windows) {
            ASSERT_NE(window, nullptr);
            SCOPED_TRACE(window->windowTitle().toStdString());
            EXPECT_TRUE(window->isVisible());
            EXPECT_TRUE(room.contains(window->frameGeometry()))
                << window->x() << "," << window->y() << " " << window->width() << "×" << window->height();
        }
        program.reset();
    }
}

}  // namespace
