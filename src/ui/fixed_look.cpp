// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/fixed_look.h"

#include "drawing/fonts.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeView>
#include <QWidget>

#include <array>

namespace {

constexpr std::array Groups = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// A palette whose every colour is its own, none left to the system's.
QPalette AllRolesSet(QPalette palette)
{
    for (QPalette::ColorGroup group : Groups)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setBrush(group, QPalette::ColorRole(role),
                             palette.brush(group, QPalette::ColorRole(role)));
    return palette;
}

// What `own` sets itself over what `under` gives; everything counts as set, so that
// nothing is left to the system. (Resolving from a palette that sets nothing would give
// one that sets nothing either.)
QPalette Over(const QPalette& own, const QPalette& under)
{
    QPalette merged = own.resolve(under);
    merged.setResolveMask(own.resolveMask() | under.resolveMask());
    return merged;
}

QFont Over(const QFont& own, const QFont& under)
{
    QFont merged = own.resolve(under);
    merged.setResolveMask(QFont::AllPropertiesResolved);
    return merged;
}

}  // namespace

QPalette LightPalette()
{
    const QColor grey(239, 239, 239);
    const QColor disabledText(190, 190, 190);
    struct Colour {
        QPalette::ColorRole role;
        QColor enabled;
        QColor disabled;
    };
    // Qt's own light colours, which the windows show on a light desktop.
    const Colour colours[] = {
        {QPalette::WindowText, Qt::black, disabledText},
        {QPalette::Window, grey, grey},
        {QPalette::Base, Qt::white, grey},
        {QPalette::AlternateBase, QColor(247, 247, 247), QColor(247, 247, 247)},
        {QPalette::Text, Qt::black, disabledText},
        {QPalette::PlaceholderText, QColor(0, 0, 0, 128), QColor(0, 0, 0, 128)},
        {QPalette::BrightText, Qt::white, Qt::white},
        {QPalette::Button, grey, grey},
        {QPalette::ButtonText, Qt::black, disabledText},
        {QPalette::Light, Qt::white, Qt::white},
        {QPalette::Midlight, QColor(202, 202, 202), QColor(202, 202, 202)},
        {QPalette::Mid, QColor(184, 184, 184), QColor(184, 184, 184)},
        {QPalette::Dark, QColor(159, 159, 159), disabledText},
        {QPalette::Shadow, QColor(118, 118, 118), QColor(177, 177, 177)},
        {QPalette::Highlight, QColor(48, 140, 198), QColor(145, 145, 145)},
        {QPalette::HighlightedText, Qt::white, Qt::white},
        {QPalette::Link, Qt::blue, Qt::blue},
        {QPalette::LinkVisited, Qt::magenta, Qt::magenta},
        {QPalette::ToolTipBase, QColor(255, 255, 220), QColor(255, 255, 220)},
        {QPalette::ToolTipText, Qt::black, Qt::black},
    };
    // Made from the grey, so that a role this list does not name is light as well.
    QPalette palette(grey, grey);
    for (const Colour& colour : colours) {
        palette.setColor(QPalette::Active, colour.role, colour.enabled);
        palette.setColor(QPalette::Inactive, colour.role, colour.enabled);
        palette.setColor(QPalette::Disabled, colour.role, colour.disabled);
    }
    return AllRolesSet(palette);
}

QFont DefaultControlFont()
{
    return ArialFont(8.25);
}

void UseFixedLook(QWidget* window, const QFont& font)
{
    window->setPalette(Over(window->palette(), LightPalette()));
    QFont own = font;
    own.setResolveMask(QFont::AllPropertiesResolved);
    window->setFont(own);
}

void UseFixedLook(QWidget* window)
{
    UseFixedLook(window, DefaultControlFont());
}

void FixLookOnEveryWidget(QWidget* window)
{
    // Parents come before their children in the list.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QWidget* parent = widget->parentWidget();
        if (!parent || widget->isWindow())
            continue;
        widget->setPalette(Over(widget->palette(), parent->palette()));
        widget->setFont(Over(widget->font(), parent->font()));
    }
}

void WidenColumnsToTitles(QTreeView* list)
{
    QHeaderView* header = list->header();
    for (int column = 0; column < header->count(); ++column) {
        if (list->isColumnHidden(column))
            continue;
        const int needed = header->sectionSizeHint(column);
        if (list->columnWidth(column) < needed)
            list->setColumnWidth(column, needed);
    }
}
