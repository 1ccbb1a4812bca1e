// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/print_page.h"

#include "print_test_support.h"

#include "engine/whole_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>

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
        {"a PDF that cannot be written: told, with the reason", QString(), true, PrintOutcome::Kind::NotWritten, 0,
         "Impression impossible.\nImpossible de créer le fichier « "},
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

TEST_F(PrintPageTest, OnlyARegularFileIsReplacedByThePdf)
{
    namespace fs = std::filesystem;
    const fs::path dir = folder.path().toStdString();
    const fs::path target = dir / "page.pdf";
    const auto bytesOf = [](const fs::path& path) {
        QFile file(QString::fromStdString(path.string()));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
    };
    QFile other(QString::fromStdString((dir / "autre.txt").string()));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("autre");
    other.close();

    const struct {
        const char* rule;
        std::function<void()> make;
        std::function<bool()> leftAsItWas;
    } cases[] = {
        // Opened plainly, a named pipe waits for a reader for good.
        {"a named pipe", [&] { ASSERT_EQ(mkfifo(target.c_str(), 0600), 0); },
         [&] { return fs::is_fifo(target); }},
        {"a link to another file", [&] { fs::create_symlink(dir / "autre.txt", target); },
         [&] { return fs::is_symlink(target) && bytesOf(dir / "autre.txt") == "autre"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rule);
        fs::remove(target);
        c.make();
        PrintRecorder paper;
        int drawings = 0;
        const PrintOutcome outcome = PrintPage(QStringLiteral("page.pdf"), 5000, [&](Surface& s) {
            ++drawings;
            DrawSomething(s);
        });
        EXPECT_EQ(outcome.kind, PrintOutcome::Kind::NotWritten);
        EXPECT_EQ(outcome.failure, QStringLiteral("Impossible de créer le fichier « %1 » : "
                                                  "ce n'est pas un fichier ordinaire.")
                                       .arg(QString::fromStdString(target.string())));
        EXPECT_EQ(drawings, 0);
        EXPECT_TRUE(c.leftAsItWas());
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), {}), 2);  // nothing left beside
    }
}

// Past a file-size limit the new PDF cannot be written whole: the earlier one stays as it
// was, and nothing is left beside it.
TEST_F(PrintPageTest, APdfCutShortLeavesTheEarlierOne)
{
    PrintRecorder paper;
    ASSERT_EQ(PrintPage(QStringLiteral("page.pdf"), 5000, DrawSomething).kind, PrintOutcome::Kind::PdfWithoutPrinter);
    QFile earlier(inFolder(QStringLiteral("page.pdf")));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    const QByteArray earlierBytes = earlier.readAll();
    earlier.close();

    IgnoreFileSizeSignal();  // as the program does
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const rlimit limited {rlim_t(earlierBytes.size() / 2), saved.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const PrintOutcome outcome = PrintPage(QStringLiteral("page.pdf"), 5000, [](Surface& s) {
        DrawSomething(s);
        s.print(QStringLiteral("Une seconde ligne"));
    });
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::NotWritten);
    // Named as the exports name it.
    EXPECT_EQ(outcome.failure, QStringLiteral("Impossible d'écrire le fichier « %1 » : fichier trop grand.")
                                   .arg(inFolder(QStringLiteral("page.pdf"))));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_TRUE(earlier.readAll() == earlierBytes);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
              QStringList{QStringLiteral("page.pdf")});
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
