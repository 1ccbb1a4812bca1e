// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "year_window_fixture.h"

#include "drawing/qbcolor.h"
#include "print_test_support.h"
#include "ui/clickable_label.h"
#include "ui/key_codes.h"
#include "views/year/about_box.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

using Kind = Surface::ShapeRecord::Kind;

// The printing tests work in a working folder of their own, where the PDF goes.
struct YearPrintTest : YearWindowTest {
    // Holds the process's working folder from before the test. The working folder is shared by the
    // whole process, so without restoring it, later tests would keep writing into this fixture's
    // folder.
    QString savedFolder;
    // The base fixture is set up first, so that its temporary folder exists before the working
    // folder is moved into it.
    void SetUp() override
    {
        YearWindowTest::SetUp();
        savedFolder = QDir::currentPath();
        // PrintYear writes its PDF into the working folder, so every PDF these tests check lands
        // in the temporary folder, where inFolder finds it.
        QDir::setCurrent(tempBase.path());
    }
    void TearDown() override
    {
        // The working folder is restored before the base fixture tears down, the reverse of
        // SetUp's order.
        QDir::setCurrent(savedFolder);
        YearWindowTest::TearDown();
    }
    // Gives the full path of a name inside the temporary folder, so that a file's size, its
    // existence and the paths quoted in messages can be checked.
    QString inFolder(const QString& name) const { return QDir(tempBase.path()).filePath(name); }
    // The purple frames printed.
    static std::vector<Surface::ShapeRecord> frames(const PrintRecorder& paper)
    {
        // Only dark magenta boxes count as frames; boxes of any other colour are left out. The
        // order is the order of recording, so with two bands, index 0 is the upper band.
        std::vector<Surface::ShapeRecord> found;
        for (const auto& s : paper.shapesOf(Kind::Box))
            if (s.color == QBColor(Palette::DarkMagenta))
                found.push_back(s);
        return found;
    }
};

// Printing switches the grid to its printed measures; after every print, and after every failed
// one, the window must be back on the screen's.
void ExpectScreenMetrics(const YearWindow& w)
{
    EXPECT_EQ(w.gridMetrics(), ScreenYearGridMetrics());
}

TEST_F(YearPrintTest, ThreeColumnsPrintTheShownPageWithPrintedMetrics)
{
    load(QStringLiteral("15/01/2001"));
    // The positions below assume three columns. April to June is page 1 only because each page
    // holds three months.
    ASSERT_EQ(w->MonthsPerPage(), 3);
    w->Page_Suivante_Click();  // April to June
    ASSERT_EQ(w->PageIndex(), 1);
    PrintRecorder paper;
    bool hiddenWhilePrinting = false;
    // Runs when the printing surface opens, so it sees whether the window was hidden at that
    // moment rather than afterwards.
    paper.whenOpened = [&] { hiddenWhilePrinting = !w->isVisible(); };
    MessageCatcher messages;
    w->PrintYear();
    EXPECT_TRUE(hiddenWhilePrinting);

    // Columns 1848 wide from x = 70, rows 175 high from y = 630: the 1st of each month on
    // row 1, its number 190 + 300 twips right of its column's left.
    const auto firsts = paper.textsOf(QStringLiteral("\u20071"));
    // For c = 0, 1 and 2, the expected x is 560, 2408 and 4256, and y is 805 on row 1.
    ASSERT_EQ(firsts.size(), 3u);
    for (int c = 0; c < 3; ++c) {
        EXPECT_DOUBLE_EQ(firsts[std::size_t(c)].x, 70 + 1848 * c + 190 + 300) << c;
        EXPECT_DOUBLE_EQ(firsts[std::size_t(c)].y, 630 + 175) << c;
    }
    // 2 May, a Wednesday, on row 2; 2 April, after Sunday the 1st's empty row, on row 3.
    // Rows are printed in turn, so May's 2 comes before April's.
    const auto seconds = paper.textsOf(QStringLiteral("\u20072"));
    ASSERT_EQ(seconds.size(), 3u);
    // May's 2 is at x 70 + 1848 + 490 = 2408 and y 630 + 350 = 980. April's, two rows lower, is at
    // x 560 and y 1155. The middle entry is not checked.
    EXPECT_DOUBLE_EQ(seconds[0].x, 70 + 1848 + 490);
    EXPECT_DOUBLE_EQ(seconds[0].y, 630 + 2 * 175);
    EXPECT_DOUBLE_EQ(seconds[2].x, 70 + 490);
    EXPECT_DOUBLE_EQ(seconds[2].y, 630 + 3 * 175);
    EXPECT_EQ(paper.textsOf(QStringLiteral("AVRIL")).size(), 1u);
    EXPECT_EQ(paper.textsOf(QStringLiteral("JUIN")).size(), 1u);
    EXPECT_TRUE(paper.textsOf(QStringLiteral("JANVIER")).empty());

    // The frame, 10 dots wide, its left side 70 - 5 - 40 twips from the printable area's.
    const auto frame = frames(paper);
    ASSERT_EQ(frame.size(), 1u);
    // The left side is 70 − 5 − 40 = 25, and the top is 630 − 5 − 40 = 585.
    EXPECT_DOUBLE_EQ(frame[0].x1, 25);
    EXPECT_DOUBLE_EQ(frame[0].y1, 630 - 5 - 40);
    // That is 25 + 5544 − 40 + 80 + 10 = 5619 on the right, and 585 + 6492.5 + 90 = 7167.5 at the
    // bottom.
    EXPECT_DOUBLE_EQ(frame[0].x2, 25 + 3 * 1848 - 40 + 2 * 40 + 10);
    EXPECT_DOUBLE_EQ(frame[0].y2, 585 + 37.1 * 175 + 2 * 40 + 10);
    EXPECT_EQ(frame[0].drawWidth, 10);

    // The logo right of the frame, its lowest point level with the last row.
    EXPECT_EQ(paper.points(), ExpectedLogoPoints(1848 * 3 + 110, 7105, 6, 4));

    // No printer here: the page is in the working folder, and the message says where.
    const QString pdf = inFolder(QStringLiteral("Calendrier_2001.pdf"));
    // More than 1000 bytes shows that a page was written, not an empty file.
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_TRUE(messages.texts[0].startsWith(QStringLiteral("Aucune imprimante n'est installée.")));
    // The message ends with the file's path in the platform's own separators.
    EXPECT_TRUE(messages.texts[0].endsWith(QDir::toNativeSeparators(pdf)));
    EXPECT_EQ(messages.icons[0], QMessageBox::Information);

    // The screen's metrics are back, and the window shows the same page again.
    ExpectScreenMetrics(*w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->PageIndex(), 1);
    EXPECT_EQ(w->monthTitle(0)->text(), QStringLiteral("AVRIL"));
    // The tolerance is one pixel, since the title sits on whole pixels.
    EXPECT_NEAR(LeftOf(w->monthTitle(1)), 52 + 1980, PixelsToTwips(1));  // a whole pixel
    EXPECT_FALSE(printedAt(630 + 200, 52 + 190 + 300, 52 + 190 + 300).empty());
}

// Printing lays out its own page: the window's titles stay where they stand on the window
// while the printer draws, and its measures stay the screen's.
TEST_F(YearPrintTest, PrintingLeavesTheWindowsTitlesAndMeasuresAlone)
{
    load(QStringLiteral("15/01/2001"));
    // Both options are set, so the test can see that printing leaves them as they were.
    w->setDisplayOptions(SHOW_WEEKS | SHOW_FRAMES);
    std::vector<QRect> titles;
    for (int c = 0; c < 3; ++c)
        titles.push_back(w->monthTitle(c)->geometry());
    const YearGridMetrics screen = w->gridMetrics();
    PrintRecorder paper;
    bool titlesMoved = false;
    // Called for each print record. The flag only ever turns true, so a title moved during any
    // record is caught, even if it moved back later.
    paper.whenPrinting = [&](const Surface::PrintRecord&) {
        for (int c = 0; c < 3; ++c)
            titlesMoved = titlesMoved || w->monthTitle(c)->geometry() != titles[std::size_t(c)];
    };
    MessageCatcher messages;
    w->PrintYear();

    ASSERT_EQ(paper.textsOf(QStringLiteral("JANVIER")).size(), 1u);
    EXPECT_FALSE(titlesMoved);
    // The measures are compared with those taken before printing, not only with the screen
    // defaults.
    EXPECT_EQ(w->gridMetrics(), screen);
    EXPECT_EQ(w->displayOptions(), SHOW_WEEKS | SHOW_FRAMES);
}

TEST_F(YearPrintTest, MaximisedPrintsTheYearInTwoBandsOnOneSheet)
{
    load(QStringLiteral("15/01/2001"));
    w->showMaximized();
    // Lets the window reach its maximised size before the assertion and the print read its layout.
    QApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    PrintRecorder paper;
    MessageCatcher messages;
    w->PrintYear();

    EXPECT_EQ(paper.surfaces, 1);  // one sheet
    // January to June above, July to December 41 rows of 175 twips lower.
    const char* upper[] = {"JANVIER", "FÉVRIER", "MARS", "AVRIL", "MAI", "JUIN"};
    const char* lower[] = {"JUILLET", "AOÛT", "SEPTEMBRE", "OCTOBRE", "NOVEMBRE", "DÉCEMBRE"};
    for (int c = 0; c < 6; ++c) {
        const auto top = paper.textsOf(QString::fromUtf8(upper[c]));
        const auto bottom = paper.textsOf(QString::fromUtf8(lower[c]));
        ASSERT_EQ(top.size(), 1u) << upper[c];
        ASSERT_EQ(bottom.size(), 1u) << lower[c];
        // The bands are 7175 twips apart, that is 41 rows of 175.
        EXPECT_DOUBLE_EQ(bottom[0].y - top[0].y, 7175) << lower[c];
    }
    // The 1st of each month on its band's first row, in its column.
    const auto firsts = paper.textsOf(QStringLiteral("\u20071"));
    ASSERT_EQ(firsts.size(), 12u);
    for (std::size_t m = 0; m < 12; ++m) {
        EXPECT_DOUBLE_EQ(firsts[m].x, 70 + 1848 * double(m % 6) + 190 + 300) << m;
        // The lower band starts at 630 + 7175 = 7805, so its 1sts stand at y 7980.
        EXPECT_DOUBLE_EQ(firsts[m].y, (m < 6 ? 630 : 7805) + 175) << m;
    }

    const auto frame = frames(paper);
    ASSERT_EQ(frame.size(), 2u);
    EXPECT_DOUBLE_EQ(frame[0].y1, 585);
    EXPECT_DOUBLE_EQ(frame[1].y1, 585 + 7175);
    // With six columns, the right side is 25 + 11088 − 40 + 90 = 11163.
    EXPECT_DOUBLE_EQ(frame[1].x2, 25 + 6 * 1848 - 40 + 2 * 40 + 10);
    // For six columns, the logo's x is 1848 × 6 + 110 = 11198.
    EXPECT_EQ(paper.points(), ExpectedLogoPoints(1848 * 6 + 110, 14280, 6, 4));

    ExpectScreenMetrics(*w);
    EXPECT_TRUE(w->isVisible());
    // The window still holds six months per page and stays on page 0 after printing.
    EXPECT_EQ(w->MonthsPerPage(), 6);
    EXPECT_EQ(w->PageIndex(), 0);
    EXPECT_EQ(w->monthTitle(5)->text(), QStringLiteral("JUIN"));
    EXPECT_EQ(messages.texts.size(), 1);
}

// The page shows what the window shows: the out-of-range text, here inside the frame,
// never an empty frame saved as if it were the year.
TEST_F(YearPrintTest, AYearOutsideTheRangePrintsTheOutOfRangeTextInTheFrame)
{
    // Each case gives the year box's text and the file name it leads to. An empty box names the
    // file as year 0. The values 1582 and 5001 lie just outside the 1583 to 5000 span that the
    // printed text names.
    const struct {
        const char* box;
        const char* pdf;
    } cases[] = {
        {"264", "Calendrier_264.pdf"},
        {"0", "Calendrier_0.pdf"},
        {"", "Calendrier_0.pdf"},
        {"99999", "Calendrier_99999.pdf"},
        {"1582", "Calendrier_1582.pdf"},
        {"5001", "Calendrier_5001.pdf"},
    };
    load(QStringLiteral("15/01/2001"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        // PrintYear takes the year from the box's text, so setting the text is enough, without any
        // further step.
        w->Annee()->setText(QString::fromUtf8(c.box));
        PrintRecorder paper;
        MessageCatcher messages;
        w->PrintYear();

        // Three columns: both pieces on the fifth line, from the columns' left edge.
        ASSERT_EQ(paper.texts.size(), 2u);
        EXPECT_EQ(paper.texts[0].text, QStringLiteral("Calendrier grégorien "));
        EXPECT_EQ(paper.texts[1].text, QStringLiteral("de 1583 à 5000."));
        EXPECT_DOUBLE_EQ(paper.texts[0].x, 70);
        // The second piece follows the first on the same line, more than 500 twips further right.
        EXPECT_GT(paper.texts[1].x, 70 + 500);
        EXPECT_DOUBLE_EQ(paper.texts[1].y, paper.texts[0].y);
        const auto frame = frames(paper);
        ASSERT_EQ(frame.size(), 1u);
        // The text must lie inside the frame: more than 100 twips below its top and right of its
        // left side.
        EXPECT_GT(paper.texts[0].y, frame[0].y1 + 100);
        EXPECT_GT(paper.texts[0].x, frame[0].x1);
        EXPECT_EQ(paper.points(), ExpectedLogoPoints(1848 * 3 + 110, 7105, 6, 4));

        const QString pdf = inFolder(QString::fromUtf8(c.pdf));
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_EQ(messages.texts[0], QStringLiteral("Aucune imprimante n'est installée.\n"
                                                    "La page est enregistrée dans le fichier :\n%1")
                                         .arg(QDir::toNativeSeparators(pdf)));
        // The window shows the out-of-range text again.
        EXPECT_TRUE(w->isVisible());
        // The window's own drawing, as recorded, ends with the same two pieces, the first at x 0.
        ASSERT_GE(printed.size(), 2u);
        EXPECT_EQ(printed.back().text, QStringLiteral("de 1583 à 5000."));
        EXPECT_EQ(printed[printed.size() - 2].text, QStringLiteral("Calendrier grégorien "));
        EXPECT_DOUBLE_EQ(printed[printed.size() - 2].x, 0);
    }
}

TEST_F(YearPrintTest, MaximisedPrintsTheOutOfRangeTextInEachBandsFrame)
{
    load(QStringLiteral("15/01/2001"));
    w->showMaximized();
    QApplication::processEvents();
    ASSERT_TRUE(w->isMaximized());
    w->Annee()->setText(QStringLiteral("264"));
    PrintRecorder paper;
    MessageCatcher messages;
    w->PrintYear();

    const auto frame = frames(paper);
    ASSERT_EQ(frame.size(), 2u);
    const auto texts = paper.textsOf(QStringLiteral("Calendrier grégorien "));
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(paper.textsOf(QStringLiteral("de 1583 à 5000.")).size(), 2u);
    for (std::size_t band = 0; band < 2; ++band) {
        // Each band's text lies between 100 and 1000 twips below the top of that band's own frame.
        EXPECT_GT(texts[band].y, frame[band].y1 + 100) << band;
        EXPECT_LT(texts[band].y, frame[band].y1 + 1000) << band;
    }
    // The two texts are one band height apart, 7175 twips, like the month titles.
    EXPECT_DOUBLE_EQ(texts[1].y - texts[0].y, 7175);
}

TEST_F(YearPrintTest, AOneColumnWindowPrintsTheOutOfRangeTextOnTwoLines)
{
    load(QStringLiteral("15/01/2001"));
    // A width of 2500 twips leaves room for only one month per page.
    w->resize(TwipsToPixels(2500), w->height());
    QApplication::processEvents();
    ASSERT_EQ(w->MonthsPerPage(), 1);
    w->Annee()->setText(QStringLiteral("264"));
    PrintRecorder paper;
    MessageCatcher messages;
    w->PrintYear();

    ASSERT_EQ(paper.texts.size(), 2u);
    EXPECT_EQ(paper.texts[0].text, QStringLiteral("Calendrier grégorien "));
    EXPECT_EQ(paper.texts[1].text, QStringLiteral("de 1583 à 5000."));
    EXPECT_DOUBLE_EQ(paper.texts[0].x, 70);
    // Both pieces start at x 70, with the second lower down, which means two lines instead of one.
    EXPECT_DOUBLE_EQ(paper.texts[1].x, 70);
    EXPECT_GT(paper.texts[1].y, paper.texts[0].y);
    EXPECT_EQ(frames(paper).size(), 1u);
}

TEST_F(YearPrintTest, AFileThatCannotBeWrittenIsToldAndTheWindowComesBack)
{
    load(QStringLiteral("15/01/2001"));
    // A folder where the PDF should go: no file can be opened there, even by root.
    ASSERT_TRUE(QDir(tempBase.path()).mkdir(QStringLiteral("Calendrier_2001.pdf")));
    PrintRecorder paper;
    MessageCatcher messages;
    w->PrintYear();

    ASSERT_EQ(messages.texts.size(), 1);
    // Here the path is quoted as inFolder gives it, without conversion to native separators.
    EXPECT_EQ(messages.texts[0], QStringLiteral("Impression impossible.\nImpossible de créer le fichier « %1 » : "
                                                "ce n'est pas un fichier ordinaire.")
                                     .arg(inFolder(QStringLiteral("Calendrier_2001.pdf"))));
    EXPECT_EQ(messages.icons[0], QMessageBox::Warning);
    // Nothing is drawn on paper when the file cannot be opened.
    EXPECT_TRUE(paper.texts.empty());
    EXPECT_TRUE(w->isVisible());
    ExpectScreenMetrics(*w);
    EXPECT_EQ(w->monthTitle(0)->text(), QStringLiteral("JANVIER"));
}

// A named pipe of the PDF's name once hid the window for good, waiting in open(); a link
// had its target overwritten.
TEST_F(YearPrintTest, NoPdfThroughAPipeOrALinkAndTheWindowComesBack)
{
    namespace fs = std::filesystem;
    const fs::path pdf = inFolder(QStringLiteral("Calendrier_2001.pdf")).toStdString();
    const fs::path linked = inFolder(QStringLiteral("cible.pdf")).toStdString();
    const struct {
        const char* rule;
        std::function<void()> make;
        // Checks that the special file and anything it points to were not touched by the print
        // attempt.
        std::function<bool()> leftAsItWas;
    } cases[] = {
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(pdf.c_str(), 0600), 0); }, [&] { return fs::is_fifo(pdf); }},
        {"a link", [&] {
             QFile target(QString::fromStdString(linked.string()));
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             target.write("cible");
             target.close();
             // The PDF's name becomes a link to a file holding a known text. The check below needs
             // the link still in place and the text unchanged.
             fs::create_symlink(linked, pdf);
         },
         [&] {
             QFile target(QString::fromStdString(linked.string()));
             return fs::is_symlink(pdf) && target.open(QIODevice::ReadOnly) && target.readAll() == "cible";
         }},
    };
    load(QStringLiteral("15/01/2001"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        // Clears the previous case's pipe or link. std::filesystem::remove on a missing path
        // returns false without throwing.
        fs::remove(pdf);
        c.make();
        PrintRecorder paper;
        MessageCatcher messages;
        // Prints through the key handler, as the user would, instead of calling PrintYear.
        w->keyUp(KeyCodes::F12);

        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_EQ(messages.texts[0], QStringLiteral("Impression impossible.\nImpossible de créer le fichier « %1 » : "
                                                    "ce n'est pas un fichier ordinaire.")
                                         .arg(QString::fromStdString(pdf.string())));
        EXPECT_TRUE(c.leftAsItWas());
        EXPECT_TRUE(w->isVisible());
    }
}

TEST_F(YearPrintTest, F12PrintsThroughTheWindowHub)
{
    load(QStringLiteral("15/01/2001"));
    PrintRecorder paper;
    MessageCatcher messages;
    w->keyUp(KeyCodes::F12);
    // One surface means one sheet was printed.
    EXPECT_EQ(paper.surfaces, 1);
    EXPECT_TRUE(QFileInfo::exists(inFolder(QStringLiteral("Calendrier_2001.pdf"))));
}

TEST_F(YearPrintTest, AboutPictureOpensTheAboutBox)
{
    load(QStringLiteral("15/01/2001"));
    MessageCatcher messages;
    // findChild returns the first clickable label it finds below the window.
    QTest::mouseClick(w->findChild<ClickableLabel*>(), Qt::LeftButton);
    ASSERT_EQ(messages.texts.size(), 1);
    EXPECT_EQ(messages.icons[0], QMessageBox::Information);
    EXPECT_EQ(messages.titles[0], QApplication::applicationName());
    // The about text includes the keys' lines.
    EXPECT_TRUE(messages.texts[0].contains(QStringLiteral("F12 : Impression")));
}

TEST(AboutBox, KeyLinesKeepTheirBlanksAndEmptyAddressesAreLeftOut)
{
    const TestCalendar calendar(2026, 12, 12);
    const QStringList keys = {
        QString(),
        QStringLiteral("Echap : Quitter     F1 : Aide"),
        QStringLiteral("F3 : Recherche    F6 : Statistiques"),
        QStringLiteral("F7 : Biorythmes   F11 : Export"),
        QStringLiteral("F9 : Préférences  F12 : Impression"),
        QStringLiteral("Entrée : Jour     F4 : Mois"),
        QStringLiteral("Ctrl+W : Fermer la fenêtre"),
    };
    const QStringList full = CopyrightText(QStringLiteral("contact@exemple.fr"),
                                           QStringLiteral("https://exemple.fr/calendrier"))
                                 .split(u'\n');
    ASSERT_EQ(full.size(), keys.size() + 8);
    // The version of the project, as CMake gives it to the package and to --version.
    EXPECT_EQ(full[0], QStringLiteral("Calendrier Perpétuel, version " PROJECT_VERSION_TEXT));
    EXPECT_TRUE(full[1].contains(QStringLiteral("©")));
    // The key lines come out exactly as given, with the runs of spaces that line them up.
    EXPECT_EQ(full.mid(2, keys.size()), keys);
    EXPECT_EQ(full.mid(2 + keys.size()), (QStringList{QString(), QStringLiteral("Suggestions bienvenues : "),
                                        QStringLiteral("contact@exemple.fr"), QString(),
                                        QStringLiteral("Web et kit gratuit :"),
                                        QStringLiteral("https://exemple.fr/calendrier")}));

    const QStringList bare = CopyrightText(QString(), QString()).split(u'\n');
    EXPECT_EQ(bare.size(), keys.size() + 2);
    EXPECT_EQ(bare.mid(2), keys);
    // With only the web address, only its group follows the key lines: a blank, the label and the
    // address.
    const QStringList webOnly = CopyrightText(QString(), QStringLiteral("https://exemple.fr")).split(u'\n');
    EXPECT_EQ(webOnly.mid(2 + keys.size()), (QStringList{QString(), QStringLiteral("Web et kit gratuit :"),
                                           QStringLiteral("https://exemple.fr")}));
}

}  // namespace
