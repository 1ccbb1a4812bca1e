#include "ui/print_page.h"

#include "print_test_support.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct PrintPageTest : ::testing::Test {
    QTemporaryDir folder;
    QString savedFolder = QDir::currentPath();
    void SetUp() override { QDir::setCurrent(folder.path()); }
    void TearDown() override { QDir::setCurrent(savedFolder); }
    QString inFolder(const QString& name) const { return QDir(folder.path()).filePath(name); }
};

void DrawSomething(Surface& paper)
{
    paper.print(QStringLiteral("Bonjour"));
    paper.box(100, 100, 1000, 1000);
}

TEST_F(PrintPageTest, WhereThePageGoes)
{
    const struct {
        const char* rule;
        QString printer;
        bool fileInTheWay;
        PrintOutcome::Kind kind;
        int drawings;
        const char* message;
    } cases[] = {
        {"no printer installed: the PDF", QString(), false, PrintOutcome::Kind::PdfWithoutPrinter, 1,
         "Aucune imprimante n'est installée.\nLa page est enregistrée dans le fichier :\n"},
        {"a printer that does not take the page: the PDF",
         QStringLiteral("Imprimante_inconnue"), false, PrintOutcome::Kind::PdfAfterPrinterFailure, 1,
         "L'impression n'a pas abouti.\nLa page est enregistrée dans le fichier :\n"},
        {"a PDF that cannot be written: told", QString(), true, PrintOutcome::Kind::NotWritten, 0,
         "Impression impossible : le fichier\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        const QString name = QStringLiteral("page.pdf");
        QFile::remove(inFolder(name));
        QDir(folder.path()).rmdir(name);
        if (c.fileInTheWay) {
            ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        }
        PrintRecorder paper(c.printer);
        int drawings = 0;
        const PrintOutcome outcome = PrintPage(name, 5000, [&](Surface& s) {
            ++drawings;
            DrawSomething(s);
        });
        EXPECT_EQ(outcome.kind, c.kind);
        EXPECT_EQ(outcome.pdfPath, inFolder(name));
        EXPECT_EQ(drawings, c.drawings);
        EXPECT_EQ(QFileInfo(inFolder(name)).isFile(), !c.fileInTheWay);
        if (!c.fileInTheWay) {
            EXPECT_GT(QFileInfo(inFolder(name)).size(), 500);
        }

        MessageCatcher messages;
        ReportPrintOutcome(outcome, nullptr);
        ASSERT_EQ(messages.texts.size(), 1);
        EXPECT_TRUE(messages.texts[0].startsWith(QString::fromUtf8(c.message))) << messages.texts[0].toStdString();
        EXPECT_TRUE(messages.texts[0].contains(QDir::toNativeSeparators(inFolder(name))));
    }
}

TEST_F(PrintPageTest, APageWiderThanTheUprightSheetTurnsItLandscape)
{
    // A4 less 5 mm margins: 11 338 twips across upright, 16 271 lying.
    const struct {
        const char* rule;
        double width;
        double across;
    } cases[] = {
        {"six printed months and the logo fit upright", 11300, 11338},
        {"seven do not", 13148, 16271},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        PrintRecorder paper;
        double across = 0;
        const PrintOutcome outcome = PrintPage(QStringLiteral("large.pdf"), c.width,
                                               [&](Surface& s) { across = s.scaleWidth(); });
        EXPECT_EQ(outcome.kind, PrintOutcome::Kind::PdfWithoutPrinter);
        EXPECT_NEAR(across, c.across, 20);  // the page size is kept in whole points
    }
}

}  // namespace
