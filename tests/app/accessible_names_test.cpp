// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "all_windows_fixture.h"

#include "drawing/surface_widget.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

// A control a user reaches: one that takes the focus, or one a click acts on (buttons,
// boxes, lists, labels and pictures, drawn surfaces), shown and not letting clicks
// through. The inner parts of a list or a browser (viewport, header, scroll bars) are the
// list's own and left to it.
bool IsControl(const QWidget* w)
{
    if (!w->isVisibleTo(w->window()) || w->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    for (const QWidget* p = w->parentWidget(); p && !p->isWindow(); p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return false;
    return w->focusPolicy() != Qt::NoFocus || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractItemView*>(w)
           || qobject_cast<const QGroupBox*>(w) || qobject_cast<const QLabel*>(w)
           || qobject_cast<const SurfaceWidget*>(w);
}

// The name a screen reader says: set by the program, or taken by Qt from the visible text.
QString SpokenName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name) : QString();
}

// A name says something when it holds a letter or a digit: "◄" or "▲" alone do not.
bool SaysSomething(const QString& name)
{
    return std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
}

TEST_F(AllWindowsTest, EveryControlOfEveryWindowHasASpokenName)
{
    openEverySecondaryWindow();
    std::vector<QWidget*> windows = secondaryWindows();
    windows.push_back(main);
    int controls = 0;
    for (QWidget* window : windows) {
        ASSERT_TRUE(window && window->isVisible());
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!IsControl(w))
                continue;
            ++controls;
            EXPECT_TRUE(SaysSomething(SpokenName(w)))
                << window->windowTitle().toStdString() << " : " << w->metaObject()->className()
                << " \"" << w->objectName().toStdString() << "\" says \""
                << SpokenName(w).toStdString() << "\"";
        }
    }
    EXPECT_GT(controls, 0);  // the walk found the windows' controls
}

TEST_F(AllWindowsTest, ArrowsAndBoxesAreNamedInFrench)
{
    openEverySecondaryWindow();
    const auto name = [](QWidget* w) { return SpokenName(w).toStdString(); };
    EXPECT_EQ(name(main->Annee()), "Année");
    EXPECT_EQ(name(main->Page_Precedente()), "Période antérieure");
    EXPECT_EQ(name(main->Page_Suivante()), "Période suivante");
    const struct {
        QWidget* window;
        const char* objectName;
        const char* spoken;
    } cases[] = {
        {Windows().MonthWindow(), "Page_Precedente", "Mois précédent"},
        {Windows().MonthWindow(), "Page_Suivante", "Mois suivant"},
        {Windows().MonthWindow(), "Sem_Prec", "Semaine précédente"},
        {Windows().MonthWindow(), "Sem_Suiv", "Semaine suivante"},
        {Windows().MonthWindow(), "an_precedent", "An précédent"},
        {Windows().DaySheetWindow(), "Delta3", "Écart avec la date de référence"},
        {Windows().DaySheetWindow(), "Lune3", "Phase de la lune"},
        {Windows().FirstNamesWindow(), "Text1", "Prénom cherché"},
        {Windows().FirstNamesWindow(), "Text2", "Date cherchée"},
        {Windows().FirstNamesWindow(), "Image4_3", "Sexe : tous"},
        {Windows().DayListWindow(), "ListView6", "Liste des jours"},
    };
    for (const auto& c : cases) {
        QWidget* w = c.window->findChild<QWidget*>(QString::fromLatin1(c.objectName));
        ASSERT_NE(w, nullptr) << c.objectName;
        EXPECT_EQ(name(w), c.spoken) << c.objectName;
    }
}

}  // namespace
