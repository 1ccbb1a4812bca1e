// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/painted_items.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

#include <memory>

// The accessible interfaces behind ExposePaintedItems. A window that paints its items is
// exposed as its controls followed by a list of the items; a control that is itself a
// list (the day list) as that list.

// The items of one list, made on first demand and kept: each asks the widget for what
// stands at its index now, so that a new page or a new sort needs no new items.
class PaintedChildren {
public:
    PaintedChildren(QWidget* widget, std::shared_ptr<const PaintedItems> items,
                    const QAccessibleInterface* list);
    ~PaintedChildren();
    PaintedChildren(const PaintedChildren&) = delete;
    PaintedChildren& operator=(const PaintedChildren&) = delete;

    bool isValid() const { return !m_widget.isNull(); }
    QWidget* widget() const { return m_widget; }
    const PaintedItems& items() const { return *m_items; }
    QAccessibleInterface* list() const { return const_cast<QAccessibleInterface*>(m_list); }

    int count() const;
    QAccessibleInterface* child(int index) const;
    int indexOf(const QAccessibleInterface* child) const;
    // The item under a point of the screen, or none.
    QAccessibleInterface* childAt(int x, int y) const;
    // The item selected now, or -1.
    int selectedIndex() const;
    // What was last told to screen readers as selected.
    QString lastAnnounced;

private:
    QPointer<QWidget> m_widget;
    std::shared_ptr<const PaintedItems> m_items;
    const QAccessibleInterface* m_list;
    mutable QHash<int, QAccessible::Id> m_ids;
};

// Either kind of list: where the announcement finds the items.
class PaintedItemsHost {
public:
    virtual ~PaintedItemsHost() = default;
    virtual PaintedChildren& children() const = 0;
};

// A window: its controls, then the list.
class PaintedWindowAccessible : public QAccessibleWidget, public PaintedItemsHost {
public:
    PaintedWindowAccessible(QWidget* window, std::shared_ptr<const PaintedItems> items);
    ~PaintedWindowAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    PaintedChildren& children() const override;

private:
    QAccessibleInterface* list() const;

    std::shared_ptr<const PaintedItems> m_items;
    mutable QAccessible::Id m_listId = 0;
};

// The list of a window's items, a child of the window that has no widget of its own.
class PaintedListAccessible : public QAccessibleInterface {
public:
    PaintedListAccessible(QWidget* window, std::shared_ptr<const PaintedItems> items);

    bool isValid() const override { return m_children.isValid(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override { return m_children.child(index); }
    int childCount() const override { return m_children.count(); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_children.indexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_children.childAt(x, y); }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::List; }
    QAccessible::State state() const override;

    PaintedChildren& children() const { return m_children; }

private:
    mutable PaintedChildren m_children;
};

// A control that is a list of items, in place of what Qt would say of it.
class ItemListWidgetAccessible : public QAccessibleWidget, public PaintedItemsHost {
public:
    ItemListWidgetAccessible(QWidget* widget, std::shared_ptr<const PaintedItems> items);

    int childCount() const override { return m_children.count(); }
    QAccessibleInterface* child(int index) const override { return m_children.child(index); }
    int indexOfChild(const QAccessibleInterface* child) const override { return m_children.indexOf(child); }
    QAccessibleInterface* childAt(int x, int y) const override { return m_children.childAt(x, y); }

    PaintedChildren& children() const override { return m_children; }

private:
    mutable PaintedChildren m_children;
};

// One item.
class PaintedItemAccessible : public QAccessibleInterface {
public:
    PaintedItemAccessible(const PaintedChildren* children, int index);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_children->list()->window(); }
    QAccessibleInterface* parent() const override { return m_children->list(); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override;

    int index() const { return m_index; }
    const PaintedChildren* children() const { return m_children; }

private:
    const PaintedChildren* m_children;
    int m_index;
};
