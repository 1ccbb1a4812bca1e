// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/page_announcer.h"

#include "ui/painted_items.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace {

class PageAccessible : public QAccessibleInterface {
public:
    PageAccessible(QWidget* window, const QString& page) : m_window(window), m_page(page) {}

    bool isValid() const override { return !m_window.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_window ? m_window->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_window ? QAccessible::queryAccessibleInterface(m_window) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? m_page : QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        return m_window ? QRect(m_window->mapToGlobal(QPoint(0, 0)), m_window->size()) : QRect();
    }
    // A label: screen readers take a label that no list holds as a top-level object.
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.invisible = !m_window || !m_window->isVisible();
        s.focusable = true;
        s.focused = m_window && HasTheKeyboard(m_window);
        return s;
    }

    static bool HasTheKeyboard(const QWidget* window)
    {
        return window->isActiveWindow() && (!window->focusWidget() || window->focusWidget() == window);
    }

private:
    QPointer<QWidget> m_window;
    QString m_page;
};

}  // namespace

PageAnnouncer::~PageAnnouncer()
{
    if (m_page)
        QAccessible::deleteAccessibleInterface(m_page);
}

void PageAnnouncer::turnedTo(const QString& page)
{
    if (m_page)
        QAccessible::deleteAccessibleInterface(m_page);
    auto* shown = new PageAccessible(m_window, page);
    m_page = QAccessible::registerAccessibleInterface(shown);
    if (!PageAccessible::HasTheKeyboard(m_window))
        return;
    QAccessibleEvent focus(shown, QAccessible::Focus);
    TellScreenReaders(&focus);
}
