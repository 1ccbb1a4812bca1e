// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/qt_translations.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The texts of a context menu's actions, without their accelerator marks and shortcuts.
QStringList ActionTexts(QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
    return texts;
}

QStringList LineEditMenu()
{
    QLineEdit edit(QStringLiteral("14 juillet 1789"));
    edit.setModified(true);
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    return ActionTexts(*menu);
}

QStringList BrowserMenu()
{
    QTextBrowser browser;
    browser.setHtml(QStringLiteral("<p>Aide</p>"));
    browser.selectAll();
    const std::unique_ptr<QMenu> menu(browser.createStandardContextMenu());
    return ActionTexts(*menu);
}

// Each case starts untranslated and leaves the application so.
struct QtTranslations : ::testing::Test {
    void TearDown() override
    {
        for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
};

// Qt's texts are English under LANG=C (this program's main sets it), and French once the
// start-up has installed Qt's French translations.
TEST_F(QtTranslations, ContextMenusAndStandardButtonsAreFrenchUnderTheCLocale)
{
    ASSERT_TRUE(LineEditMenu().contains(QStringLiteral("Copy")));  // the untranslated menu

    ASSERT_TRUE(InstallQtFrenchTranslations(*QCoreApplication::instance()))
        << "qtbase_fr.qm is missing: apt-get install qt6-translations-l10n";

    const QStringList edit = LineEditMenu();
    for (const char* text : {"Annuler", "Rétablir", "Couper", "Copier", "Coller", "Tout sélectionner"})
        EXPECT_TRUE(edit.contains(QString::fromUtf8(text))) << text << " in " << edit.join(u'|').toStdString();
    for (const char* english : {"Undo", "Redo", "Cut", "Copy", "Paste", "Select All"})
        EXPECT_FALSE(edit.contains(QString::fromUtf8(english))) << english;

    const QStringList browser = BrowserMenu();
    EXPECT_TRUE(browser.contains(QStringLiteral("Copier"))) << browser.join(u'|').toStdString();
    EXPECT_TRUE(browser.contains(QStringLiteral("Tout sélectionner")));

    QMessageBox box(QMessageBox::Question, QString(), QString(), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(box.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Annuler"));
}

}  // namespace

// Qt reads the system's language when the application starts: C here, so that nothing
// but the installed translation can make the texts French.
int main(int argc, char** argv)
{
    qputenv("LC_ALL", "C");
    qputenv("LANG", "C");
    qputenv("LANGUAGE", "");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
