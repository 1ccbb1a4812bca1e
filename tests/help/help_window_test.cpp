#include "help/help_window.h"

#include "names/first_names_window.h"

#include "ui/change_day.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "views/day/day_sheet.h"
#include "views/month/month_window.h"
#include "views/year/year_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// The real year view, month view and day sheet on a fixed today (Saturday
// 12 December 2026), the help connected; the statistics and the day list are fakes that
// record what the help asks of them.
struct HelpWindowTest : ::testing::Test {
    QTemporaryDir tempBase;
    std::unique_ptr<Form1> main;
    std::vector<std::string> calls;
    bool statisticsVisible = false;
    bool dayListVisible = false;
    bool exportPanelShown = false;

    void SetUp() override
    {
        ASSERT_TRUE(tempBase.isValid());
        qputenv("TEMP", tempBase.path().toUtf8());
        SetClock(FixedClock(2026, 12, 12));
        Shared() = SharedState{};
        main = std::make_unique<Form1>();
        ConnectMonthView();
        ConnectDaySheet();
        ConnectFirstNames();
        ConnectHelp();
        WindowHub& hub = Windows();
        hub.Display_Stat = [this](int typ, int d1, int d2) {
            calls.push_back("Display_Stat " + std::to_string(typ) + " " + std::to_string(d1) + " " +
                            std::to_string(d2));
            statisticsVisible = true;
        };
        hub.StatisticsVisible = [this] { return statisticsVisible; };
        hub.Form5_MouseDown = [this](int button, double x, double y) {
            calls.push_back("Form5_MouseDown " + std::to_string(button) + " " + std::to_string(int(x)) +
                            " " + std::to_string(int(y)));
            dayListVisible = true;
        };
        hub.DayListVisible = [this] { return dayListVisible; };
        hub.ShowExportPanel = [this](bool shown) { exportPanelShown = shown; };
        main->Form_Load(std::nullopt);
        // The key-press handler stays a fake: Esc must not end the test program.
        hub.Form1_KeyPress = [this](int keyAscii) { calls.push_back("KeyPress " + std::to_string(keyAscii)); };
        QApplication::processEvents();
    }
    void TearDown() override
    {
        SetManualFinder({});
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w))
                delete w;
        if (HelpWindowExists())
            HelpWindow().hide();
        if (MonthWindowExists())
            MonthWindow().hide();
        if (DaySheetExists())
            DaySheet().hide();
        if (FirstNamesWindowExists())
            FirstNamesWindow().hide();
        main.reset();
        Windows() = WindowHub{};
        DeleteTempFiles();
        SetClock({});
        Shared() = SharedState{};
        qunsetenv("TEMP");
    }

    static void pressKey(QWidget* window, Qt::Key key)
    {
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key);
    }
    static QTextBrowser* browser() { return HelpWindow().Wb(); }
    static QUrl shownPage() { return browser()->source(); }
    static QUrl manualPage(const QString& anchor)
    {
        QUrl page = QUrl::fromLocalFile(QString::fromStdString(FindDataFile("Aide/Manuel.htm")->string()));
        page.setFragment(anchor);
        return page;
    }
    // A link of the manual as the browser hands it over, relative to the shown page.
    static void follow(const char* link) { emit browser()->anchorClicked(QUrl(QString::fromUtf8(link))); }
    static std::vector<QMessageBox*> messageBoxes()
    {
        std::vector<QMessageBox*> boxes;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                boxes.push_back(box);
        return boxes;
    }
};

TEST_F(HelpWindowTest, F1InEachWindowOpensItsTopic)
{
    Windows().Mois_Display(2026, 11);
    Change_Day(DayNumberOf(12, 12, 2026));
    const struct {
        const char* window;
        QWidget* widget;
        const char* anchor;
    } cases[] = {
        {"year view", main.get(), "tan"},
        {"month view", &MonthWindow(), "tmois"},
        {"day sheet", &DaySheet(), "tjour"},
        {"help", nullptr, "thome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        pressKey(c.widget ? c.widget : &HelpWindow(), Qt::Key_F1);
        ASSERT_TRUE(HelpWindowExists());
        EXPECT_TRUE(HelpWindow().isVisible());
        EXPECT_EQ(shownPage(), manualPage(QString::fromLatin1(c.anchor)));
        EXPECT_EQ(HelpWindow().windowTitle(), QStringLiteral("AIDE"));
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(HelpWindowTest, TopicScrollsToItsAnchorAndTakesTheMainWindowsIcon)
{
    Form8::Show_Help(QStringLiteral("home"));
    const int top = browser()->verticalScrollBar()->value();  // the title's own margin
    EXPECT_LT(top, 20);
    Form8::Show_Help(QStringLiteral("stat"));
    EXPECT_EQ(shownPage().fragment(), QStringLiteral("tstat"));
    EXPECT_GT(browser()->verticalScrollBar()->value(), top + 1000);
    EXPECT_EQ(HelpWindow().windowIcon().cacheKey(), main->windowIcon().cacheKey());
}

TEST_F(HelpWindowTest, AManualInTheWorkingFolderWins)
{
    QTemporaryDir work;
    ASSERT_TRUE(QDir(work.path()).mkpath(QStringLiteral("Aide")));
    const QString own = work.path() + QStringLiteral("/Aide/Manuel.htm");
    QFile file(own);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body><a name=\"tstat\"></a><p>Mon aide</p></body></html>");
    file.close();
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    Form8::Show_Help(QStringLiteral("stat"));
    QDir::setCurrent(before);
    EXPECT_EQ(QFileInfo(shownPage().toLocalFile()).canonicalFilePath(), QFileInfo(own).canonicalFilePath());
    EXPECT_EQ(shownPage().fragment(), QStringLiteral("tstat"));
}

TEST_F(HelpWindowTest, StatisticsLinkOpensTheShownYearAndTheManualStays)
{
    Form8::Show_Help(QStringLiteral("stat"));
    const QUrl page = shownPage();
    follow("bx_st.gif");
    EXPECT_EQ(calls, std::vector<std::string>{"Display_Stat 0 2026 0"});
    EXPECT_EQ(shownPage(), page);
}

TEST_F(HelpWindowTest, UnknownCommandsAndCommandFilesNotEndingWithGAreOnlyCancelled)
{
    Form8::Show_Help(QStringLiteral("tlis"));
    const QUrl page = shownPage();
    for (const char* link : {"bx_zz.gif", "bx_mo.htm", "bx_st.gif#x"}) {
        SCOPED_TRACE(link);
        follow(link);
        EXPECT_EQ(shownPage(), page);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(MonthWindowExists() && MonthWindow().isVisible());
    }
}

TEST_F(HelpWindowTest, OrdinaryAnchorsAndPagesAreFollowed)
{
    Form8::Show_Help(QStringLiteral("home"));
    follow("#tcomput");
    EXPECT_EQ(shownPage(), manualPage(QStringLiteral("tcomput")));
    follow("Manuel.htm#tlune");
    EXPECT_EQ(shownPage(), manualPage(QStringLiteral("tlune")));
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HelpWindowTest, MonthAndDayCommandsOpenTheirWindows)
{
    Form8::Show_Help(QStringLiteral("home"));
    follow("bx_mo.gif");
    ASSERT_TRUE(MonthWindowExists());
    EXPECT_TRUE(MonthWindow().isVisible());
    EXPECT_GT(MonthWindow().monthYear(), 0);  // the remembered month, or January of the year

    // No day shown yet: the reference day, today here.
    follow("bx_jo.gif");
    ASSERT_TRUE(DaySheetExists());
    EXPECT_TRUE(DaySheet().isVisible());
    EXPECT_EQ(Shared().ShownDay, DayNumberOf(12, 12, 2026));
    EXPECT_EQ(Shared().SelDay, DayNumberOf(12, 12, 2026));

    // The shown day, already selected, stays selected.
    Change_Day(DayNumberOf(14, 7, 2026));
    follow("bx_jo.gif");
    EXPECT_EQ(Shared().ShownDay, DayNumberOf(14, 7, 2026));
    EXPECT_EQ(Shared().SelDay, DayNumberOf(14, 7, 2026));
}

TEST_F(HelpWindowTest, FirstNamesCommandOpensTheWindowAsF3Does)
{
    Form8::Show_Help(QStringLiteral("pren"));
    const QUrl page = shownPage();
    follow("bx_pr.gif");
    ASSERT_TRUE(FirstNamesWindowExists());
    EXPECT_TRUE(FirstNamesWindow().isVisible());
    EXPECT_FALSE(FirstNamesWindow().isMinimized());
    EXPECT_EQ(shownPage(), page);
}

TEST_F(HelpWindowTest, DayListAndExportPanelCommands)
{
    Form8::Show_Help(QStringLiteral("lis"));
    follow("bx_ex.gif");
    EXPECT_EQ(calls, (std::vector<std::string>{"Display_Stat 0 2026 0", "Form5_MouseDown 1 100 401"}));
    EXPECT_TRUE(exportPanelShown);

    // Twice in a row: the panel stays shown, the statistics and the list are not redone.
    calls.clear();
    follow("bx_ex.gif");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(exportPanelShown);

    // The list again: the statistics are open, the row "Jours" is clicked once more.
    follow("bx_li.gif");
    EXPECT_EQ(calls, std::vector<std::string>{"Form5_MouseDown 1 100 401"});
    EXPECT_FALSE(exportPanelShown);
}

TEST_F(HelpWindowTest, MissingManualGivesTheMessageAndLeavesTheWindowAsItWas)
{
    SetManualFinder([] { return std::nullopt; });
    Form8::Show_Help(QStringLiteral("an"));
    EXPECT_FALSE(HelpWindowExists() && HelpWindow().isVisible());
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0]->text(), QStringLiteral("Fichiers d'aide absents !"));
    EXPECT_EQ(messageBoxes()[0]->icon(), QMessageBox::Warning);
    delete messageBoxes()[0];

    SetManualFinder({});
    Form8::Show_Help(QStringLiteral("stat"));
    const QUrl page = shownPage();
    const int scrolled = browser()->verticalScrollBar()->value();
    SetManualFinder([] { return std::nullopt; });
    Form8::Show_Help(QStringLiteral("auj"));
    EXPECT_EQ(messageBoxes().size(), 1u);
    EXPECT_TRUE(HelpWindow().isVisible());
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(browser()->verticalScrollBar()->value(), scrolled);
}

TEST_F(HelpWindowTest, BrowserFollowsTheWindowsOuterSize)
{
    Form8::Show_Help(QStringLiteral("home"));
    Form8& w = HelpWindow();
    w.resize(TwipsToPixels(6000), TwipsToPixels(5000));
    QApplication::processEvents();
    const QRect outer = w.frameGeometry();
    EXPECT_EQ(browser()->height(), TwipsToPixels(PixelsToTwips(outer.height()) - 400));
    EXPECT_EQ(browser()->width(), TwipsToPixels(PixelsToTwips(outer.width()) - 100));
}

TEST_F(HelpWindowTest, EscapeIsHandedToTheMainWindow)
{
    Form8::Show_Help(QStringLiteral("home"));
    pressKey(&HelpWindow(), Qt::Key_Escape);
    EXPECT_EQ(calls, std::vector<std::string>{"KeyPress 27"});
}

}  // namespace
