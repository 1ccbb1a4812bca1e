// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

// The year box as a screen reader reads it.

#include "views/year/year_window_fixture.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

using YearBoxReadingTest = YearWindowTest;

QAccessibleTextInterface* TextOf(QLineEdit* box)
{
    return QAccessible::queryAccessibleInterface(box)->textInterface();
}

TEST_F(YearBoxReadingTest, TheYearIsOneRunOfTextThatReadersTakeWhole)
{
    load(QStringLiteral("15/04/2001"));
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w->Annee());
    EXPECT_EQ(face->role(), QAccessible::EditableText);
    EXPECT_EQ(face->text(QAccessible::Name), QStringLiteral("Année"));
    EXPECT_EQ(face->text(QAccessible::Value), QStringLiteral("2001"));
    QAccessibleTextInterface* text = TextOf(w->Annee());
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("2001"));
    // A run that ended where it starts made Orca read "200".
    for (int offset = 0; offset < 4; ++offset) {
        int start = -1, end = -1;
        text->attributes(offset, &start, &end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4);
    }
}

TEST_F(YearBoxReadingTest, TheWordOrLineAfterTheLastDigitIsTheYear)
{
    // Qt's own search for the word at the end of the text never ended.
    load(QStringLiteral("15/04/2001"));
    w->Annee()->setCursorPosition(4);
    QAccessibleTextInterface* text = TextOf(w->Annee());
    for (const QAccessible::TextBoundaryType unit :
         {QAccessible::WordBoundary, QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
        SCOPED_TRACE(int(unit));
        int start = -1, end = -1;
        EXPECT_EQ(text->textAtOffset(text->cursorPosition(), unit, &start, &end), QStringLiteral("2001"));
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4);
        EXPECT_TRUE(text->textAfterOffset(4, unit, &start, &end).isEmpty());
    }
}

TEST_F(YearBoxReadingTest, AReaderTypesThroughTheBoxsCheck)
{
    load(QStringLiteral("15/04/2001"));
    QAccessibleEditableTextInterface* edit = QAccessible::queryAccessibleInterface(w->Annee())->editableTextInterface();
    ASSERT_NE(edit, nullptr);
    edit->replaceText(2, 4, QStringLiteral("26"));
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2026"));
    EXPECT_EQ(w->ShownYear(), 2026);
    edit->insertText(4, QStringLiteral("7"));  // a fifth digit: refused as when typed
    EXPECT_EQ(w->Annee()->text(), QStringLiteral("2026"));
}

}  // namespace
