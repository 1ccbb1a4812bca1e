// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/data_files.h"
#include "help/help_link.h"
#include "help/manual_file.h"

#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QUrl>

#include <gtest/gtest.h>

#include <set>

namespace {

// The manual as the help window's browser reads it: its anchors, links and pictures.
struct Manual {
    // Stays empty when the manual cannot be found, which the tests check before relying on the
    // sets.
    QUrl url;
    std::set<QString> anchors;
    std::set<QString> links;
    std::set<QString> pictures;

    // If the file is missing or cannot be opened, every set stays empty. Otherwise each fragment
    // of each block is visited and its anchor names, non-empty link targets and image names are
    // collected.
    Manual()
    {
        const auto path = FindDataFile("Aide/Manuel.htm");
        if (!path)
            return;
        url = QUrl::fromLocalFile(QString::fromStdString(path->string()));
        QFile file(url.toLocalFile());
        if (!file.open(QIODevice::ReadOnly))
            return;
        QTextDocument document;
        document.setBaseUrl(url);
        document.setHtml(QString::fromUtf8(file.readAll()));
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                for (const QString& name : format.anchorNames())
                    anchors.insert(name);
                // Targets are kept as written, often relative, and resolved against url only where
                // they are used.
                if (format.isAnchor() && !format.anchorHref().isEmpty())
                    links.insert(format.anchorHref());
                if (format.isImageFormat())
                    pictures.insert(format.toImageFormat().name());
            }
        }
    }
};

const Manual& TheManual()
{
    // A function-local static, so the manual is parsed once and shared by every test.
    static const Manual manual;
    return manual;
}

// What the help window does with a link of the manual.
HelpNavigation Navigation(const QUrl& target)
{
    const std::filesystem::path path = target.toLocalFile().toStdString();
    // Only a local file can count as inside the manual's folder, which is the directory holding
    // Manuel.htm.
    const bool inFolder = target.isLocalFile() &&
        IsInManualFolder(std::filesystem::path(TheManual().url.toLocalFile().toStdString()).parent_path(), path);
    return ClassifyHelpAddress(target.toString().toStdString(), inFolder);
}

TEST(Manual, HoldsTheAnchorOfEveryTopicTheProgramAsksFor)
{
    const Manual& m = TheManual();
    ASSERT_FALSE(m.url.isEmpty()) << "Aide/Manuel.htm not found";
    for (const char* topic : {"an", "mois", "jour", "pren", "nopren", "stat", "lis", "auj", "home"})
        EXPECT_TRUE(m.anchors.count(QStringLiteral("t") + QString::fromLatin1(topic))) << topic;
}

TEST(Manual, EveryLinkLeadsToAnAnchorAFileOrACommand)
{
    const Manual& m = TheManual();
    ASSERT_FALSE(m.links.empty());
    for (const QString& link : m.links) {
        SCOPED_TRACE(link.toStdString());
        // A relative link is resolved against the manual itself, so "#tan" becomes Manuel.htm#tan.
        const QUrl target = m.url.resolved(QUrl(link));
        const HelpNavigation navigation = Navigation(target);
        // Commands and desktop links are skipped; any other link must be shown and must name a
        // local file that exists.
        if (navigation.action == HelpLinkAction::Command || navigation.action == HelpLinkAction::Desktop)
            continue;
        ASSERT_EQ(navigation.action, HelpLinkAction::Show);
        ASSERT_TRUE(target.isLocalFile());
        EXPECT_TRUE(QFileInfo::exists(target.toLocalFile()));
        // A fragment is checked against the collected anchors only when it points into the manual
        // itself.
        if (target.adjusted(QUrl::RemoveFragment) == m.url && target.hasFragment()) {
            EXPECT_TRUE(m.anchors.count(target.fragment()));
        }
    }
}

TEST(Manual, OpensEveryWindowAndShowsItsPictures)
{
    const Manual& m = TheManual();
    std::set<HelpCommand> commands;
    for (const QString& link : m.links)
        if (const auto command = Navigation(m.url.resolved(QUrl(link))).command)
            commands.insert(*command);
    // Each of these command names must be reached by at least one link of the manual.
    for (const char* letters : {"an", "mo", "jo", "pr", "st", "li", "ex", "au", "pf"})
        EXPECT_TRUE(commands.count(*HelpCommandNamed(letters))) << letters;

    ASSERT_FALSE(m.pictures.empty());
    for (const QString& picture : m.pictures)
        EXPECT_TRUE(QFileInfo::exists(m.url.resolved(QUrl(picture)).toLocalFile())) << picture.toStdString();
}

}  // namespace
