// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>
#include <QString>

#include <functional>
#include <memory>

class QAccessibleEvent;
class QWidget;

// What a screen reader is told about the things a window paints instead of showing them
// in controls (the days of a grid, the rows of a table): a list of named rectangles, one
// of them maybe selected, each named with what a sighted user reads there. A window that
// gives its items is exposed as its controls followed by the list; a control (a list
// view) as the list itself, in place of what Qt would say of it.

struct PaintedItem {
    QString name;
    QRect rect;             // in the window's pixels
    bool selected = false;
};

class PaintedItems {
public:
    virtual ~PaintedItems() = default;
    // The name of a window's list: "Jours", "Statistiques" (a control keeps its own).
    virtual QString listName() const = 0;
    virtual int count() const = 0;
    // Item 0..count() - 1.
    virtual PaintedItem item(int index) const = 0;
    // The item under a point of the window, in its pixels; -1 for none.
    virtual int indexAt(QPoint point) const = 0;
};

// Exposes the items of a window or a control to screen readers, for as long as it lives.
// To be called before anything asks for the widget's accessible interface.
void ExposePaintedItems(QWidget* widget, std::unique_ptr<PaintedItems> items);

// Tells screen readers which item of the widget is selected now, if that changed since
// last told: a selection event, and a focus event when its window is the active one.
// Waits for the event loop, so that a change of selection made in several steps is told
// once.
void AnnounceSelectionLater(QWidget* widget);

// The same, even if told already: for a widget that takes the keyboard back, whose
// reader is to hear again where it is.
void AnnounceSelectionAgainLater(QWidget* widget);

// Where the announcements go: QAccessible::updateAccessibility, which passes them on only
// while a screen reader listens. A test that has none takes them with its own function;
// an empty function gives them back.
void SetAnnouncementTaker(std::function<void(QAccessibleEvent*)> taker);

// Tells screen readers a change that Qt does not tell by itself (a window's new name), by
// the same way as the announcements above.
void TellScreenReaders(QAccessibleEvent* event);
