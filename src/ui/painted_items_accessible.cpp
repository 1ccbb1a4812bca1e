// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/painted_items_accessible.h"

#include <QTimer>
#include <QWidget>

#include <map>

// --- The items of a list ---

PaintedChildren::PaintedChildren(QWidget* widget, std::shared_ptr<const PaintedItems> items,
                                 const QAccessibleInterface* list)
    : m_widget(widget), m_items(std::move(items)), m_list(list)
{
}

PaintedChildren::~PaintedChildren()
{
    for (const QAccessible::Id id : std::as_const(m_ids))
        QAccessible::deleteAccessibleInterface(id);
}

int PaintedChildren::count() const
{
    return m_widget ? m_items->count() : 0;
}

QAccessibleInterface* PaintedChildren::child(int index) const
{
    if (index < 0 || index >= count())
        return nullptr;
    auto found = m_ids.constFind(index);
    if (found == m_ids.constEnd())
        found = m_ids.insert(index, QAccessible::registerAccessibleInterface(new PaintedItemAccessible(this, index)));
    return QAccessible::accessibleInterface(*found);
}

int PaintedChildren::indexOf(const QAccessibleInterface* child) const
{
    if (!child || child->role() != QAccessible::ListItem || child->parent() != m_list)
        return -1;
    return static_cast<const PaintedItemAccessible*>(child)->index();
}

QAccessibleInterface* PaintedChildren::childAt(int x, int y) const
{
    if (!m_widget)
        return nullptr;
    return child(m_items->indexAt(m_widget->mapFromGlobal(QPoint(x, y))));
}

int PaintedChildren::selectedIndex() const
{
    for (int i = 0; i < count(); ++i) {
        if (m_items->item(i).selected)
            return i;
    }
    return -1;
}

// --- A window: its controls, then the list ---

PaintedWindowAccessible::PaintedWindowAccessible(QWidget* window,
                                                 std::shared_ptr<const PaintedItems> items)
    : QAccessibleWidget(window, QAccessible::Window), m_items(std::move(items))
{
}

PaintedWindowAccessible::~PaintedWindowAccessible()
{
    if (m_listId)
        QAccessible::deleteAccessibleInterface(m_listId);
}

QAccessibleInterface* PaintedWindowAccessible::list() const
{
    if (!m_listId)
        m_listId = QAccessible::registerAccessibleInterface(new PaintedListAccessible(widget(), m_items));
    return QAccessible::accessibleInterface(m_listId);
}

PaintedChildren& PaintedWindowAccessible::children() const
{
    return static_cast<PaintedListAccessible*>(list())->children();
}

int PaintedWindowAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + 1;
}

QAccessibleInterface* PaintedWindowAccessible::child(int index) const
{
    if (index == QAccessibleWidget::childCount())
        return list();
    return QAccessibleWidget::child(index);
}

int PaintedWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (m_listId && child == QAccessible::accessibleInterface(m_listId))
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

// A control lies over the painting: it wins.
QAccessibleInterface* PaintedWindowAccessible::childAt(int x, int y) const
{
    if (QAccessibleInterface* control = QAccessibleWidget::childAt(x, y))
        return control;
    return children().childAt(x, y) ? list() : nullptr;
}

// --- The list of a window's items ---

PaintedListAccessible::PaintedListAccessible(QWidget* window,
                                             std::shared_ptr<const PaintedItems> items)
    : m_children(window, std::move(items), this)
{
}

QWindow* PaintedListAccessible::window() const
{
    QWidget* w = m_children.widget();
    return w ? w->window()->windowHandle() : nullptr;
}

QAccessibleInterface* PaintedListAccessible::parent() const
{
    QWidget* w = m_children.widget();
    return w ? QAccessible::queryAccessibleInterface(w) : nullptr;
}

QString PaintedListAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name && isValid() ? m_children.items().listName() : QString();
}

QRect PaintedListAccessible::rect() const
{
    QWidget* w = m_children.widget();
    return w ? QRect(w->mapToGlobal(QPoint(0, 0)), w->size()) : QRect();
}

QAccessible::State PaintedListAccessible::state() const
{
    QAccessible::State s;
    QWidget* w = m_children.widget();
    s.invisible = !w || !w->isVisible();
    return s;
}

// --- A control that is a list ---

ItemListWidgetAccessible::ItemListWidgetAccessible(QWidget* widget,
                                                   std::shared_ptr<const PaintedItems> items)
    : QAccessibleWidget(widget, QAccessible::List), m_children(widget, std::move(items), this)
{
}

// --- One item ---

PaintedItemAccessible::PaintedItemAccessible(const PaintedChildren* children, int index)
    : m_children(children), m_index(index)
{
}

bool PaintedItemAccessible::isValid() const
{
    return m_children->isValid() && m_index < m_children->count();
}

QString PaintedItemAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name || !isValid())
        return {};
    return m_children->items().item(m_index).name;
}

QRect PaintedItemAccessible::rect() const
{
    if (!isValid())
        return {};
    const QRect r = m_children->items().item(m_index).rect;
    return r.translated(m_children->widget()->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State PaintedItemAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        s.invisible = true;
        return s;
    }
    const PaintedItem item = m_children->items().item(m_index);
    QWidget* widget = m_children->widget();
    s.selectable = true;
    s.focusable = true;
    s.selected = item.selected;
    s.focused = item.selected && widget->isActiveWindow();
    s.offscreen = !widget->rect().contains(item.rect);
    return s;
}

// --- Installing and announcing ---

namespace {

std::map<QWidget*, std::shared_ptr<const PaintedItems>>& ExposedWidgets()
{
    static std::map<QWidget*, std::shared_ptr<const PaintedItems>> widgets;
    return widgets;
}

QAccessibleInterface* PaintedItemsFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    const auto found = ExposedWidgets().find(widget);
    if (!widget || found == ExposedWidgets().end())
        return nullptr;
    if (widget->isWindow())
        return new PaintedWindowAccessible(widget, found->second);
    return new ItemListWidgetAccessible(widget, found->second);
}

std::function<void(QAccessibleEvent*)>& Taker()
{
    static std::function<void(QAccessibleEvent*)> taker;
    return taker;
}

void Tell(QAccessibleEvent* event)
{
    if (Taker())
        Taker()(event);
    else
        QAccessible::updateAccessibility(event);
}

void AnnounceSelection(QWidget* widget, bool again)
{
    if (!ExposedWidgets().count(widget))
        return;
    auto* host = dynamic_cast<PaintedItemsHost*>(QAccessible::queryAccessibleInterface(widget));
    if (!host)
        return;
    PaintedChildren& children = host->children();
    QAccessibleInterface* item = children.child(children.selectedIndex());
    const QString said = item ? item->text(QAccessible::Name) : QString();
    if (said == children.lastAnnounced && !(again && item))
        return;
    children.lastAnnounced = said;
    if (!item) {
        QAccessibleEvent cleared(children.list(), QAccessible::Selection);
        Tell(&cleared);
        return;
    }
    QAccessibleEvent selection(item, QAccessible::Selection);
    Tell(&selection);
    if (widget->isActiveWindow()) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        Tell(&focus);
    }
}

}  // namespace

void ExposePaintedItems(QWidget* widget, std::unique_ptr<PaintedItems> items)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(PaintedItemsFactory);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    ExposedWidgets()[widget] = std::move(items);
    QObject::connect(widget, &QObject::destroyed, [widget] { ExposedWidgets().erase(widget); });
    // Qt's own factory answers first for its classes (a QTreeWidget), and its cache keeps
    // what was made before (when a screen reader was told of a new name): such an
    // interface is replaced by ours.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<PaintedItemsHost*>(made)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        QAccessible::registerAccessibleInterface(PaintedItemsFactory(QString(), widget));
    }
}

void AnnounceSelectionLater(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] { AnnounceSelection(widget, false); });
}

void AnnounceSelectionAgainLater(QWidget* widget)
{
    QTimer::singleShot(0, widget, [widget] { AnnounceSelection(widget, true); });
}

void SetAnnouncementTaker(std::function<void(QAccessibleEvent*)> taker)
{
    Taker() = std::move(taker);
}

void TellScreenReaders(QAccessibleEvent* event)
{
    Tell(event);
}
