// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_window.h"

#include "views/names/first_names_window.h"

#include "ui/change_day.h"
#include "ui/day_selection.h"
#include "ui/shared_state.h"
#include "ui/temp_folder.h"
#include "ui/window_hub.h"
#include "drawing/twips.h"
#include "engine/clock.h"
#include "engine/data_files.h"
#include "views/day/day_sheet.h"
#include "views/month/month_window.h"
#include "views/year/year_window.h"
#include "test_calendar.h"
#include "stat_request_text.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

// The addresses handed to the desktop, caught before they reach a real browser.
class DesktopRecorder : public QObject {
    Q_OBJECT
public:
    // Each scheme listed here is routed to the recorder's open slot instead of the desktop for as
    // long as a recorder lives.
    static constexpr const char* Schemes[] = {"http", "https", "mailto", "javascript", "file", "data"};
    DesktopRecorder()
    {
        // setUrlHandler names the slot by its string, so open must stay a slot of this Q_OBJECT
        // class. That is why the moc output is included at the end of the file.
        for (const char* scheme : Schemes)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
    }
    ~DesktopRecorder() override
    {
        // Unset on destruction, so later cases reach the default handlers again.
        for (const char* scheme : Schemes)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Each address handed over, as its full string, in the order given.
    std::vector<QString> opened;

public slots:
    void open(const QUrl& url) { opened.push_back(url.toString()); }
};

namespace {

// The real year view, month view and day sheet on a fixed today (Saturday
// 12 December 2026), the help connected; the statistics and the day list are fakes that
// record what the help asks of them.
struct HelpWindowTest : ::testing::Test {
    TestCalendar calendar{2026, 12, 12};
    // The case's own TEMP folder. SetUp points TEMP at it, and TearDown deletes the temporary
    // files and unsets TEMP.
    QTemporaryDir tempBase;
    std::unique_ptr<YearWindow> main;
    // The calls the help made into the hub, as text, in order. Expectations compare the whole
    // list.
    std::vector<std::string> calls;
    // Set by the hub's recording functions. StatisticsVisible and DayListVisible read them back,
    // so the help sees what is already open.
    bool statisticsVisible = false;
    bool dayListVisible = false;
    bool exportPanelShown = false;
    // The case's own windows; the help's entries reach them while the year view lives.
    LazyWindow<MonthWindow> month;
    LazyWindow<DaySheet> sheet;
    LazyWindow<FirstNamesWindow> names;
    LazyWindow<HelpWindow> help;

    // Each accessor builds its window on first use. The Exists form looks without building it.
    HelpWindow& helpWindow() { return help.get(); }
    bool HelpWindowExists() const { return help.exists(); }
    MonthWindow& monthWindow() { return month.get(); }
    bool MonthWindowExists() const { return month.exists(); }
    DaySheet& daySheet() { return sheet.get(); }
    bool DaySheetExists() const { return sheet.exists(); }
    FirstNamesWindow& firstNamesWindow() { return names.get(); }
    bool FirstNamesWindowExists() const { return names.exists(); }

    void SetUp() override
    {
        ASSERT_TRUE(tempBase.isValid());
        // TEMP is set before any window exists, so every temporary file of the case lands in
        // tempBase.
        qputenv("TEMP", tempBase.path().toUtf8());
        // Cleared before the year view is built, so no day selected in an earlier case reaches it.
        Selection().clear();
        main = std::make_unique<YearWindow>();
        // Each view is connected to the year view, so the help's links and keys reach them through
        // the window hub.
        ConnectMonthView(main.get(), month);
        ConnectDaySheet(main.get(), sheet);
        ConnectFirstNames(main.get(), names);
        ConnectHelp(main.get(), help);
        WindowHub& hub = Windows();
        // Records the request in text form, for example "year 2026", and marks the statistics as
        // open.
        hub.ShowStatistics = [this](const StatRequest& r) {
            calls.push_back("ShowStatistics " + StatRequestText(r));
            statisticsVisible = true;
        };
        hub.StatisticsVisible = [this] { return statisticsVisible; };
        // Records the row's category and marks the day list as open. The statistics are not opened
        // here.
        hub.ListStatisticsRow = [this](int category) {
            calls.push_back("ListStatisticsRow " + std::to_string(category));
            dayListVisible = true;
        };
        hub.DayListVisible = [this] { return dayListVisible; };
        hub.ShowExportPanel = [this](bool shown) { exportPanelShown = shown; };
        main->startUp(std::nullopt);
        // Quitting stays a fake: Esc must not end the test program.
        hub.Quit = [this] { calls.push_back("Quit"); };
        QApplication::processEvents();
    }
    void TearDown() override
    {
        SetManualFinder({});
        // Any message box a case left open is deleted before the year view goes.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<QMessageBox*>(w))
                delete w;
        main.reset();
        // A default hub drops every function SetUp installed, so none of them outlives this
        // fixture's members.
        Windows() = WindowHub{};
        DeleteTempFiles();
        Selection().clear();
        qunsetenv("TEMP");
    }

    static void pressKey(QWidget* window, Qt::Key key)
    {
        // Activates the window, then sends the key to its focus widget if that widget lies in this
        // window, and to the window itself otherwise. This is where a user's key would go.
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == window ? focus : window, key);
    }
    QTextBrowser* browser() { return helpWindow().browser(); }
    // The page shown, with the topic's anchor as its fragment.
    QUrl shownPage() { return browser()->source(); }
    static QUrl manualPage(const QString& anchor)
    {
        // The installed manual found by FindDataFile, as a local-file URL. The optional is
        // dereferenced, so the data file must exist.
        QUrl page = QUrl::fromLocalFile(QString::fromStdString(FindDataFile("Aide/Manuel.htm")->string()));
        page.setFragment(anchor);
        return page;
    }
    // A link of the manual as the browser hands it over, relative to the shown page.
    void follow(const char* link) { emit browser()->anchorClicked(QUrl(QString::fromUtf8(link))); }
    // Only the message boxes that are visible count.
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
    // The month view and the day sheet are shown first, so both exist to receive F1.
    Windows().ShowMonth(YearMonth{2026, 12});
    Change_Day(DayNumberOf(12, 12, 2026));
    const struct {
        const char* window;
        QWidget* widget;
        const char* anchor;
    } cases[] = {
        {"year view", main.get(), "tan"},
        {"month view", &monthWindow(), "tmois"},
        {"day sheet", &daySheet(), "tjour"},
        {"help", nullptr, "thome"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        // A null widget stands for the help window, which exists by then because earlier cases
        // opened it.
        pressKey(c.widget ? c.widget : &helpWindow(), Qt::Key_F1);
        ASSERT_TRUE(HelpWindowExists());
        EXPECT_TRUE(helpWindow().isVisible());
        EXPECT_EQ(shownPage(), manualPage(QString::fromLatin1(c.anchor)));
        EXPECT_EQ(helpWindow().windowTitle(), QStringLiteral("AIDE"));
    }
    // No key reached any of the hub's recording functions.
    EXPECT_TRUE(calls.empty());
}

TEST_F(HelpWindowTest, TopicScrollsToItsAnchorAndTakesTheMainWindowsIcon)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    // The home topic sits at the top, scrolled only by the title's margin, under 20 pixels.
    const int top = browser()->verticalScrollBar()->value();  // the title's own margin
    EXPECT_LT(top, 20);
    HelpWindow::ShowHelp(help, QStringLiteral("stat"));
    EXPECT_EQ(shownPage().fragment(), QStringLiteral("tstat"));
    // The stat topic lies more than 1000 pixels further down.
    EXPECT_GT(browser()->verticalScrollBar()->value(), top + 1000);
    // Icons are compared by cache key, so both windows must share the same icon.
    EXPECT_EQ(helpWindow().windowIcon().cacheKey(), main->windowIcon().cacheKey());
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
    // The working folder is restored right after ShowHelp, so later cases find the installed
    // manual again.
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work.path()));
    HelpWindow::ShowHelp(help, QStringLiteral("stat"));
    QDir::setCurrent(before);
    // Compared through canonical paths, since the temporary path may run through symbolic links.
    EXPECT_EQ(QFileInfo(shownPage().toLocalFile()).canonicalFilePath(), QFileInfo(own).canonicalFilePath());
    EXPECT_EQ(shownPage().fragment(), QStringLiteral("tstat"));
}

TEST_F(HelpWindowTest, StatisticsLinkOpensTheShownYearAndTheManualStays)
{
    HelpWindow::ShowHelp(help, QStringLiteral("stat"));
    const QUrl page = shownPage();
    // The statistics command opens the shown year, 2026 here, and the help page stays where it
    // was.
    follow("bx_st.gif");
    EXPECT_EQ(calls, std::vector<std::string>{"ShowStatistics year 2026"});
    EXPECT_EQ(shownPage(), page);
}

TEST_F(HelpWindowTest, UnknownCommandsAndCommandFilesNotEndingWithGAreOnlyCancelled)
{
    HelpWindow::ShowHelp(help, QStringLiteral("tlis"));
    const QUrl page = shownPage();
    // An unknown command name, a command file ending in .htm, and a command followed by a
    // fragment: each must change nothing.
    for (const char* link : {"bx_zz.gif", "bx_mo.htm", "bx_st.gif#x"}) {
        SCOPED_TRACE(link);
        follow(link);
        EXPECT_EQ(shownPage(), page);
        EXPECT_TRUE(calls.empty());
        EXPECT_FALSE(MonthWindowExists() && monthWindow().isVisible());
    }
}

TEST_F(HelpWindowTest, OrdinaryAnchorsAndPagesAreFollowed)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    // An anchor within the same page, then the same page named with an anchor. Both must end up at
    // the installed manual.
    follow("#tcomput");
    EXPECT_EQ(shownPage(), manualPage(QStringLiteral("tcomput")));
    follow("Manuel.htm#tlune");
    EXPECT_EQ(shownPage(), manualPage(QStringLiteral("tlune")));
    // Following to tlune scrolls the page down from the top.
    EXPECT_GT(browser()->verticalScrollBar()->value(), 0);
    EXPECT_TRUE(calls.empty());
}

TEST_F(HelpWindowTest, MonthAndDayCommandsOpenTheirWindows)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    follow("bx_mo.gif");
    ASSERT_TRUE(MonthWindowExists());
    EXPECT_TRUE(monthWindow().isVisible());
    EXPECT_GT(monthWindow().monthYear(), 0);  // the remembered month, or January of the year

    // No day shown yet: the reference day, today here.
    follow("bx_jo.gif");
    ASSERT_TRUE(DaySheetExists());
    EXPECT_TRUE(daySheet().isVisible());
    // Today, 12 December 2026, becomes both the shown day and the selected day.
    EXPECT_EQ(Windows().ShownDay(), DayNumberOf(12, 12, 2026));
    EXPECT_EQ(Selection().day(), DayNumberOf(12, 12, 2026));

    // The shown day, already selected, stays selected.
    Change_Day(DayNumberOf(14, 7, 2026));
    follow("bx_jo.gif");
    EXPECT_EQ(Windows().ShownDay(), DayNumberOf(14, 7, 2026));
    EXPECT_EQ(Selection().day(), DayNumberOf(14, 7, 2026));
}

TEST_F(HelpWindowTest, FirstNamesCommandOpensTheWindowAsF3Does)
{
    HelpWindow::ShowHelp(help, QStringLiteral("pren"));
    const QUrl page = shownPage();
    follow("bx_pr.gif");
    ASSERT_TRUE(FirstNamesWindowExists());
    EXPECT_TRUE(firstNamesWindow().isVisible());
    // The window must come up neither hidden nor minimized, and the help stays on its page.
    EXPECT_FALSE(firstNamesWindow().isMinimized());
    EXPECT_EQ(shownPage(), page);
}

TEST_F(HelpWindowTest, DayListAndExportPanelCommands)
{
    HelpWindow::ShowHelp(help, QStringLiteral("lis"));
    follow("bx_ex.gif");
    // The export command opens the statistics of the year, then lists the row of category 0, and
    // shows the export panel.
    EXPECT_EQ(calls, (std::vector<std::string>{"ShowStatistics year 2026", "ListStatisticsRow 0"}));
    EXPECT_TRUE(exportPanelShown);

    // Twice in a row: the panel stays shown, the statistics and the list are not redone.
    calls.clear();
    follow("bx_ex.gif");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(exportPanelShown);

    // The list again: the statistics are open, the row "Jours" is clicked once more.
    follow("bx_li.gif");
    EXPECT_EQ(calls, std::vector<std::string>{"ListStatisticsRow 0"});
    // The list command hides the export panel.
    EXPECT_FALSE(exportPanelShown);
}

TEST_F(HelpWindowTest, MissingManualGivesTheMessageAndLeavesTheWindowAsItWas)
{
    // A finder returning nothing means no manual is found.
    SetManualFinder([] { return std::nullopt; });
    HelpWindow::ShowHelp(help, QStringLiteral("an"));
    // The help window either was never built or stays hidden.
    EXPECT_FALSE(HelpWindowExists() && helpWindow().isVisible());
    ASSERT_EQ(messageBoxes().size(), 1u);
    EXPECT_EQ(messageBoxes()[0]->text(), QStringLiteral("Fichiers d'aide absents !"));
    EXPECT_EQ(messageBoxes()[0]->icon(), QMessageBox::Warning);
    // Deleted, so the next count of boxes starts again from zero.
    delete messageBoxes()[0];

    // The default finder is back, so the installed manual shows the stat topic.
    SetManualFinder({});
    HelpWindow::ShowHelp(help, QStringLiteral("stat"));
    const QUrl page = shownPage();
    // Remembered, so the scroll can be checked after the failed second call.
    const int scrolled = browser()->verticalScrollBar()->value();
    SetManualFinder([] { return std::nullopt; });
    // A second missing manual brings exactly one new box, and the window stays visible on the same
    // page and scroll.
    HelpWindow::ShowHelp(help, QStringLiteral("auj"));
    EXPECT_EQ(messageBoxes().size(), 1u);
    EXPECT_TRUE(helpWindow().isVisible());
    EXPECT_EQ(shownPage(), page);
    EXPECT_EQ(browser()->verticalScrollBar()->value(), scrolled);
}

TEST_F(HelpWindowTest, BrowserFollowsTheWindowsOuterSize)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    HelpWindow& w = helpWindow();
    // The window is set to 6000 by 5000 twips.
    w.resize(TwipsToPixels(6000), TwipsToPixels(5000));
    QApplication::processEvents();
    const QRect outer = w.frameGeometry();
    // The browser is the frame's height less 400 twips and its width less 100 twips. Each is
    // converted to twips and back, so the rounding matches the window's own.
    EXPECT_EQ(browser()->height(), TwipsToPixels(PixelsToTwips(outer.height()) - 400));
    EXPECT_EQ(browser()->width(), TwipsToPixels(PixelsToTwips(outer.width()) - 100));
}

TEST_F(HelpWindowTest, AltArrowsGoBackAndForwardThroughThePagesSeen)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    browser()->clearHistory();  // the window is the program's one: other cases used it
    follow("#tcomput");
    follow("Manuel.htm#tlune");
    // The steps run in order, and each starts from the page the one before it left.
    const struct {
        Qt::Key key;
        const char* anchor;  // the page shown after the key
    } steps[] = {
        {Qt::Key_Left, "tcomput"}, {Qt::Key_Left, "thome"},
        {Qt::Key_Left, "thome"},  // nothing before the first page
        {Qt::Key_Right, "tcomput"}, {Qt::Key_Right, "tlune"},
        {Qt::Key_Right, "tlune"},  // nothing after the last
    };
    for (const auto& step : steps) {
        // As pressKey, but each arrow is sent with Alt held.
        helpWindow().activateWindow();
        QApplication::setActiveWindow(&helpWindow());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &helpWindow() ? focus : &helpWindow(), step.key,
                        Qt::AltModifier);
        EXPECT_EQ(shownPage(), manualPage(QString::fromLatin1(step.anchor))) << step.anchor;
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(HelpWindowTest, EscapeIsHandedToTheMainWindow)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    // Escape in the help window calls the hub's Quit, recorded as "Quit".
    pressKey(&helpWindow(), Qt::Key_Escape);
    EXPECT_EQ(calls, std::vector<std::string>{"Quit"});
}


// A manual of its own in a temporary folder, beside a file it must not show, with the
// things a link could lead to: a named pipe, links out of the folder, a file too large.
struct OwnManual {
    // Removed, with everything inside it, when the OwnManual goes.
    QTemporaryDir root;
    QString folder;

    OwnManual()
    {
        folder = root.path() + QStringLiteral("/Aide");
        QDir().mkpath(folder);
        // The manual holds a thome anchor, a link to autre.htm and three pictures: one in its
        // folder, one in the parent folder and one that is a named pipe.
        write(QStringLiteral("Manuel.htm"),
              "<html><body><a name=\"thome\"></a><p>Mon aide</p>"
              "<p><a href=\"autre.htm\">autre</a></p>"
              "<img src=\"image.png\"><img src=\"../dehors.png\"><img src=\"tube.png\">"
              "</body></html>");
        write(QStringLiteral("autre.htm"), "<html><body><p>Une autre page</p></body></html>");
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        picture.save(folder + QStringLiteral("/image.png"));
        picture.save(root.path() + QStringLiteral("/dehors.png"));
        // Named pipes rather than regular files. Opening one for reading blocks until some process
        // opens it for writing.
        mkfifo((folder + QStringLiteral("/tube.htm")).toLocal8Bit().constData(), 0600);
        mkfifo((folder + QStringLiteral("/tube.png")).toLocal8Bit().constData(), 0600);
        // A symbolic link inside the folder whose target lies outside it.
        QFile::link(QStringLiteral("/etc/passwd"), folder + QStringLiteral("/lien.htm"));
        QFile big(folder + QStringLiteral("/grand.htm"));
        big.open(QIODevice::WriteOnly);
        // 5 << 20 is 5 242 880 bytes, which the help must refuse as too large.
        big.resize(5 << 20);  // sparse
    }
    void write(const QString& name, const char* html) const
    {
        // Neither the open nor the write is checked here.
        QFile file(folder + u'/' + name);
        file.open(QIODevice::WriteOnly);
        file.write(html);
    }
    QString page() const { return folder + QStringLiteral("/Manuel.htm"); }
    void use() const
    {
        const std::filesystem::path path = page().toStdString();
        // From now on the finder returns this manual for every lookup.
        SetManualFinder([path] { return std::optional(path); });
    }
};

// Where the window stands: its page, its history and how far it is scrolled.
struct ViewerPlace {
    QUrl source;
    int back;
    int forward;
    int scrolled;
    // Captures the page, both history counts and the scroll. The defaulted equality compares all
    // four.
    explicit ViewerPlace(QTextBrowser* b)
        : source(b->source())
        , back(b->backwardHistoryCount())
        , forward(b->forwardHistoryCount())
        , scrolled(b->verticalScrollBar()->value())
    {
    }
    bool operator==(const ViewerPlace&) const = default;
};

TEST_F(HelpWindowTest, LinksOutsideTheManualOrToNoPageAreRefusedInFrenchAndTheWindowStays)
{
    OwnManual own;
    own.use();
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    const int earlier = browser()->backwardHistoryCount();  // the window outlives each test
    follow("autre.htm");
    // The manual's own absolute URL, followed after autre.htm, makes two history entries to keep.
    follow(QUrl::fromLocalFile(own.page()).toString().toUtf8().constData());  // a history to keep
    ASSERT_EQ(browser()->backwardHistoryCount(), earlier + 2);
    // Installed after the history is built, so any address handed to the desktop during the cases
    // is caught.
    DesktopRecorder desktop;

    const struct {
        const char* link;
        const char* message;
    } cases[] = {
        {"file:///etc/passwd", "est hors du dossier de l'aide"},
        {"file:///dev/zero", "est hors du dossier de l'aide"},
        {"../../../../../../../../etc/hostname", "est hors du dossier de l'aide"},
        {"../dehors.png", "est hors du dossier de l'aide"},
        {"lien.htm", "est hors du dossier de l'aide"},
        {"tube.htm", "n'est pas un fichier ordinaire"},
        {"grand.htm", "est trop grand pour l'aide"},
        {"absente.htm", "est absente"},
        {"absente.htm#tstat", "est absente"},
        {"javascript:alert(1)", "Ce lien n'est pas suivi"},
        {"data:text/html,<p>x</p>", "Ce lien n'est pas suivi"},
        {"ftp://example.org/Manuel.htm", "Ce lien n'est pas suivi"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // After each refusal, the page, both history counts and the scroll must equal those before
        // it.
        const ViewerPlace before(browser());
        follow(c.link);
        EXPECT_TRUE(ViewerPlace(browser()) == before);
        const std::vector<QMessageBox*> boxes = messageBoxes();
        // Exactly one box per refusal, deleted so the next case counts afresh.
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0]->text().contains(QString::fromUtf8(c.message))) << boxes[0]->text().toStdString();
        delete boxes[0];
    }
    // Not even the file, data or javascript addresses in the list went to the desktop.
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(calls.empty());
}

// A page of the history that has since become unreadable is refused as a link to it
// would be: its French notice, and the window stays where it stood; once readable again,
// the same key shows it.
TEST_F(HelpWindowTest, ThePagesSeenAreReadAgainBeforeTheHistoryShowsThem)
{
    // Removes the file, then puts a named pipe at its path.
    const auto makePipe = [](const QString& path) {
        QFile::remove(path);
        mkfifo(path.toLocal8Bit().constData(), 0600);
    };
    const struct {
        const char* how;
        Qt::Key key;          // with Alt
        bool fromFirstPage;   // Alt+Left first, so that autre.htm lies ahead
        const char* spoiled;  // the page the key leads to
        std::function<void(const QString& path)> spoil;
        const char* message;
    } cases[] = {
        {"forward to a page become a named pipe", Qt::Key_Right, true, "autre.htm", makePipe,
         "n'est pas un fichier ordinaire"},
        {"back to a page removed", Qt::Key_Left, false, "Manuel.htm",
         [](const QString& path) { QFile::remove(path); }, "est absente"},
        {"to the first page, become a named pipe", Qt::Key_Up, false, "Manuel.htm", makePipe,
         "n'est pas un fichier ordinaire"},
    };
    // Each key is sent with Alt to the help window's focus widget, or to the window itself.
    const auto press = [this](Qt::Key key) {
        helpWindow().activateWindow();
        QApplication::setActiveWindow(&helpWindow());
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus && focus->window() == &helpWindow() ? focus : &helpWindow(), key,
                        Qt::AltModifier);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        OwnManual own;
        own.use();
        HelpWindow::ShowHelp(help, QStringLiteral("home"));
        // The history holds only this case's pages: Manuel.htm, then autre.htm.
        browser()->clearHistory();
        follow("autre.htm");
        // Alt+Left goes back to Manuel.htm, so autre.htm lies forward.
        if (c.fromFirstPage)
            press(Qt::Key_Left);
        const QString path = own.folder + u'/' + QString::fromLatin1(c.spoiled);
        // The page's bytes are kept so it can be made readable again.
        const QByteArray bytes = [&path] {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }();
        c.spoil(path);

        // Captured after the spoiling, so the refused key must leave the window exactly here.
        const ViewerPlace before(browser());
        press(c.key);
        EXPECT_TRUE(ViewerPlace(browser()) == before) << browser()->source().toString().toStdString();
        std::vector<QMessageBox*> boxes = messageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0]->text().contains(QString::fromUtf8(c.message))) << boxes[0]->text().toStdString();
        delete boxes[0];

        // Removes the pipe or the nothing left behind, then writes the kept bytes back.
        QFile::remove(path);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.close();
        // The same key now reaches the restored page and shows its text, with no box.
        press(c.key);
        EXPECT_EQ(QFileInfo(shownPage().toLocalFile()).fileName(), QString::fromLatin1(c.spoiled));
        EXPECT_FALSE(browser()->document()->toPlainText().isEmpty());
        EXPECT_TRUE(messageBoxes().empty());
    }
    EXPECT_TRUE(calls.empty());
}

// The manual's links keep their colour under a dark desktop theme, whose link colour is
// the application's; a colour the manual gives its links itself stays, and so does the
// colour of a heading that is an anchor without a link.
TEST_F(HelpWindowTest, LinksKeepTheManualsColourWhateverTheDesktopsPalette)
{
    // The destructor restores the palette when the case ends, even if an ASSERT leaves it early.
    const struct DesktopPalette {
        QPalette saved = QApplication::palette();
        ~DesktopPalette() { QApplication::setPalette(saved); }
    } desktop;
    // A dark window and button colour, with a light text colour and its own link colour.
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x23, 0x26, 0x29));
    dark.setColor(QPalette::Link, QColor(0x09, 0x86, 0xd3));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    QApplication::setPalette(dark);
    // A plain link must be blue, a link coloured by the manual keeps its purple, and an anchor
    // heading keeps its green.
    const struct {
        const char* page;
        const char* text;  // a text of the page
        QColor colour;     // its colour
    } cases[] = {
        {"<p><a href=\"autre.htm\">un lien</a></p>", "un lien", QColor(Qt::blue)},
        {"<style>a { color: #800080; }</style><p><a href=\"autre.htm\">un lien violet</a></p>",
         "un lien violet", QColor(0x80, 0x00, 0x80)},
        {"<style>h1 { color: #006400; }</style><h1><a name=\"thome\">Le titre</a></h1>",
         "Le titre", QColor(0x00, 0x64, 0x00)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        OwnManual own;
        // Replaces Manuel.htm with a page made of the case's body.
        own.write(QStringLiteral("Manuel.htm"),
                  (std::string("<html><head></head><body>") + c.page + "</body></html>").c_str());
        own.use();
        HelpWindow::ShowHelp(help, QStringLiteral("home"));
        // The colour checked is the foreground of the found text's character format.
        const QTextCursor found = browser()->document()->find(QString::fromUtf8(c.text));
        ASSERT_FALSE(found.isNull());
        EXPECT_EQ(found.charFormat().foreground().color().name().toStdString(),
                  c.colour.name().toStdString());
    }
}

TEST_F(HelpWindowTest, OnlyWebAndMailAddressesGoToTheDesktop)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    DesktopRecorder desktop;
    const ViewerPlace before(browser());
    // Each address reaches the recorder, in order, and the window keeps its place with no box.
    for (const char* link : {"https://example.org/aide", "http://example.org/", "mailto:anne@example.org"})
        follow(link);
    EXPECT_EQ(desktop.opened, (std::vector<QString>{QStringLiteral("https://example.org/aide"),
                                                    QStringLiteral("http://example.org/"),
                                                    QStringLiteral("mailto:anne@example.org")}));
    EXPECT_TRUE(ViewerPlace(browser()) == before);
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(HelpWindowTest, CommandLinksFromOutsideTheManualRunNothing)
{
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    DesktopRecorder desktop;
    const ViewerPlace before(browser());
    // Command names in web or file addresses, or in a link out of the manual's folder: none runs,
    // none goes to the desktop and none brings a box.
    for (const char* link : {"http://example.org/bx_st.gif", "https://example.org/Aide/bx_mo.gif",
                             "file:///tmp/bx_st.gif", "../bx_pr.gif"}) {
        SCOPED_TRACE(link);
        follow(link);
        EXPECT_TRUE(ViewerPlace(browser()) == before);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(MonthWindowExists() && monthWindow().isVisible());
    EXPECT_FALSE(FirstNamesWindowExists() && firstNamesWindow().isVisible());
    EXPECT_TRUE(desktop.opened.empty());
    EXPECT_TRUE(messageBoxes().empty());
}

TEST_F(HelpWindowTest, APageShowsOnlyThePicturesOfTheManualsFolder)
{
    OwnManual own;
    own.use();
    HelpWindow::ShowHelp(help, QStringLiteral("home"));
    // Compared through canonical paths, so the manual shown is the own one.
    ASSERT_EQ(QFileInfo(shownPage().toLocalFile()).canonicalFilePath(), QFileInfo(own.page()).canonicalFilePath());
    QTextDocument* document = browser()->document();
    // The document keeps the bytes it was given, or the picture made of them.
    const auto picture = [document](const char* name) {
        const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(name)));
        if (resource.typeId() == QMetaType::QImage)
            return resource.value<QImage>();
        if (resource.typeId() == QMetaType::QPixmap)
            return resource.value<QPixmap>().toImage();
        return QImage::fromData(resource.toByteArray());
    };
    // The picture in the manual's folder loads at its 4 by 4 size.
    EXPECT_EQ(picture("image.png").size(), QSize(4, 4));
    // Neither read by the window nor, behind its back, by the document.
    EXPECT_TRUE(picture("../dehors.png").isNull());
    EXPECT_TRUE(picture("tube.png").isNull());
}

}  // namespace

#include "help_window_test.moc"
