// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>
#include <QList>

class HelpBrowser;

// The help browser as screen readers find it: a document, not the label Qt makes of a
// text browser, whose text can be read, and whose headings and links are its children,
// named with their text. The link that Tab reaches has the focus, and pressing it
// follows it; after a page is shown, its heading at the anchor has the focus.
class HelpBrowserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HelpBrowserAccessible(HelpBrowser* browser);
    ~HelpBrowserAccessible() override;

    // The heading or link `index` of the page shown (HelpBrowser::pageItems).
    QAccessibleInterface* item(int index) const;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessible::State state() const override;

    // The page's text.
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    using QAccessibleWidget::text;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                             int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                            int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

private:
    HelpBrowser* browser() const;
    // Qt's own search for the word or sentence at the very end of a text never ends: the
    // searches start from the last character instead.
    int offsetInsideText(int offset, QAccessible::TextBoundaryType boundaryType) const;
    // Forgets the items of a page no longer shown.
    void dropItemsOfOldPage() const;

    mutable QList<QAccessible::Id> m_itemIds;  // by index, 0 when not made yet
    mutable int m_itemsPage = -1;              // the page they belong to
};

// Makes HelpBrowserAccessible the interface of every HelpBrowser.
void InstallHelpBrowserAccessible();
