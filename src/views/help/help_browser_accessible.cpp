// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_browser_accessible.h"

#include "views/help/help_browser.h"

#include <QPointer>
#include <QWindow>

#include <algorithm>

namespace {

// One heading or link of the page shown when it was made; invalid once another page is.
class HelpItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // page is the browser's page number when the item is made; once the browser shows another page
    // the item stops being valid.
    HelpItemAccessible(HelpBrowser* browser, int page, int index)
        : m_browser(browser), m_page(page), m_index(index)
    {
    }

    bool isValid() const override
    {
        // Valid only while the browser exists, still shows the page the item was made for, and
        // still has an item at m_index.
        return m_browser && m_browser->pageNumber() == m_page
               && m_index < static_cast<int>(m_browser->pageItems().size());
    }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_browser ? m_browser->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_browser ? QAccessible::queryAccessibleInterface(m_browser) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override
    {
        // Only the name is given, and only while valid; HelpPageItemsOf has already made the text
        // readable.
        return t == QAccessible::Name && isValid() ? item().text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        if (!isValid())
            return {};
        // The union of the caret rectangles at the item's start and end; for a link wrapped onto a
        // second line it is the box round both carets.
        QTextCursor span(m_browser->document());
        span.setPosition(item().start);
        QRect r = m_browser->cursorRect(span);
        span.setPosition(item().end);
        r = r.united(m_browser->cursorRect(span));
        // cursorRect gives viewport coordinates, while screen readers expect global ones.
        return r.translated(m_browser->viewport()->mapToGlobal(QPoint(0, 0)));
    }
    QAccessible::Role role() const override
    {
        // Headings report Heading; links, and items no longer valid, report Link.
        return isValid() && item().kind == HelpPageItem::Kind::Heading ? QAccessible::Heading
                                                                        : QAccessible::Link;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            // An item of an old page reports nothing but invisible.
            s.invisible = true;
            return s;
        }
        // Only links take the focus from Tab, yet a heading can still be focused below, since
        // currentItem returns the heading that holds the cursor.
        s.focusable = item().kind == HelpPageItem::Kind::Link;
        s.focused = m_browser->hasFocus() && m_browser->currentItem() == m_index;
        s.readOnly = true;
        const QRect shown(QPoint(0, 0), m_browser->viewport()->size());
        // rect() is global, so it is moved back into viewport coordinates; an item partly in view
        // is not offscreen.
        s.offscreen = !shown.intersects(rect().translated(-m_browser->viewport()->mapToGlobal(QPoint(0, 0))));
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the action interface is offered; items have no text interface of their own.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }

    QStringList actionNames() const override
    {
        return isValid() && item().kind == HelpPageItem::Kind::Link ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& name) override
    {
        // The same checks as actionNames, so pressing a heading or an item of an old page does
        // nothing.
        if (name == pressAction() && isValid() && item().kind == HelpPageItem::Kind::Link)
            m_browser->followItem(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Callers check isValid first: m_index indexes the browser's current items.
    const HelpPageItem& item() const { return m_browser->pageItems()[static_cast<std::size_t>(m_index)]; }

    // Becomes null when the browser is destroyed, so items that outlive it answer empty.
    QPointer<HelpBrowser> m_browser;
    int m_page;
    int m_index;
};

QAccessibleInterface* HelpBrowserFactory(const QString&, QObject* object)
{
    // Qt asks the factory for every object's interface; nullptr for anything but a HelpBrowser
    // leaves it to Qt's other factories.
    if (auto* browser = dynamic_cast<HelpBrowser*>(object))
        return new HelpBrowserAccessible(browser);
    return nullptr;
}

}  // namespace

HelpBrowserAccessible::HelpBrowserAccessible(HelpBrowser* browser)
    : QAccessibleWidget(browser, QAccessible::Document)
{
}

HelpBrowserAccessible::~HelpBrowserAccessible()
{
    // -2 never equals the shown page (0 or more, or -1 with no browser), so every registered item
    // is deleted.
    m_itemsPage = -2;
    dropItemsOfOldPage();
}

HelpBrowser* HelpBrowserAccessible::browser() const
{
    return static_cast<HelpBrowser*>(widget());
}

void HelpBrowserAccessible::dropItemsOfOldPage() const
{
    // E.g. ids made on page 3 while page 4 is shown are all deleted and m_itemsPage becomes 4.
    const int shown = browser() ? browser()->pageNumber() : -1;
    if (m_itemsPage == shown)
        return;
    for (const QAccessible::Id id : std::as_const(m_itemIds)) {
        // Zero marks a slot whose item was never asked for.
        if (id)
            QAccessible::deleteAccessibleInterface(id);
    }
    m_itemIds.clear();
    m_itemsPage = shown;
}

QAccessibleInterface* HelpBrowserAccessible::item(int index) const
{
    // Dropped first, so an id made for the old page is never returned for the new one.
    dropItemsOfOldPage();
    const int count = static_cast<int>(browser()->pageItems().size());
    if (index < 0 || index >= count)
        return nullptr;
    // The list grows with zeros as far as the page needs and never shrinks here; items are made
    // only when asked for.
    if (m_itemIds.size() < count)
        m_itemIds.resize(count, 0);
    QAccessible::Id& id = m_itemIds[index];
    // Made and registered on first request; QAccessible keeps it from then on until
    // dropItemsOfOldPage deletes it by id.
    if (!id)
        id = QAccessible::registerAccessibleInterface(new HelpItemAccessible(browser(), m_itemsPage, index));
    return QAccessible::accessibleInterface(id);
}

void* HelpBrowserAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

int HelpBrowserAccessible::childCount() const
{
    // Widget children such as scroll bars come first, then the page items: with 2 widgets and 5
    // items, child(3) is item 1.
    return QAccessibleWidget::childCount() + static_cast<int>(browser()->pageItems().size());
}

QAccessibleInterface* HelpBrowserAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    return index < widgets ? QAccessibleWidget::child(index) : item(index - widgets);
}

int HelpBrowserAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // An item is found by its id among m_itemIds; uniqueId takes a non-const interface.
    const qsizetype index =
        child ? m_itemIds.indexOf(QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child))) : -1;
    if (index >= 0)
        return QAccessibleWidget::childCount() + static_cast<int>(index);
    return QAccessibleWidget::indexOfChild(child);
}

QAccessibleInterface* HelpBrowserAccessible::focusChild() const
{
    if (!browser()->hasFocus())
        return nullptr;
    // item() rejects -1, so with no current item there is no focus child.
    return item(browser()->currentItem());
}

QAccessible::State HelpBrowserAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.multiLine = true;
    return s;
}

// --- The text ---

void HelpBrowserAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = browser()->textCursor();
    *startOffset = *endOffset = 0;
    // The browser's cursor holds one selection at most, index 0; anything else reads as an empty
    // range at 0.
    if (selectionIndex == 0 && cursor.hasSelection()) {
        *startOffset = cursor.selectionStart();
        *endOffset = cursor.selectionEnd();
    }
}

int HelpBrowserAccessible::selectionCount() const
{
    return browser()->textCursor().hasSelection() ? 1 : 0;
}

void HelpBrowserAccessible::addSelection(int startOffset, int endOffset)
{
    // Replaces the one selection, as the cursor cannot hold two.
    setSelection(0, startOffset, endOffset);
}

void HelpBrowserAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = browser()->textCursor();
    cursor.clearSelection();
    browser()->setTextCursor(cursor);
}

void HelpBrowserAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0)
        return;
    const int last = characterCount();
    QTextCursor cursor(browser()->document());
    // Offsets are clamped into the text: setSelection(0, -5, 10000) on a 300-character page
    // selects 0 to 300.
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    // Moving the cursor fires cursorPositionChanged, so the browser tells readers of the item it
    // now lands on.
    browser()->setTextCursor(cursor);
}

int HelpBrowserAccessible::cursorPosition() const
{
    return browser()->textCursor().position();
}

void HelpBrowserAccessible::setCursorPosition(int position)
{
    setSelection(0, position, position);
}

QString HelpBrowserAccessible::text(int startOffset, int endOffset) const
{
    const int last = characterCount();
    // A negative or too large end means the end of the text: text(50, -1) on 300 characters reads
    // 50 to 300.
    if (endOffset < 0 || endOffset > last)
        endOffset = last;
    startOffset = std::clamp(startOffset, 0, endOffset);
    QTextCursor span(browser()->document());
    span.setPosition(startOffset);
    span.setPosition(endOffset, QTextCursor::KeepAnchor);
    // Paragraphs, lines and frames (a table, a boxed paragraph) begin or end with the
    // document's own marks; a picture is an object character, which readers take for an
    // object they should find among the children. Each becomes one character that reads,
    // which keeps the offsets.
    constexpr char16_t BeginningOfFrame = 0xfdd0;
    constexpr char16_t EndOfFrame = 0xfdd1;
    // Each replacement is one character for one character, so the length and offsets stay those of
    // characterCount.
    return span.selectedText()
        .replace(QChar::ParagraphSeparator, u'\n')
        .replace(QChar::LineSeparator, u'\n')
        .replace(BeginningOfFrame, u'\n')
        .replace(EndOfFrame, u'\n')
        .replace(QChar::ObjectReplacementCharacter, u' ');
}

int HelpBrowserAccessible::characterCount() const
{
    // Qt counts the separator that ends the document: a document holding Abc counts 4, this 3.
    return browser()->document()->characterCount() - 1;  // less the document's last separator
}

QRect HelpBrowserAccessible::characterRect(int offset) const
{
    QTextCursor at(browser()->document());
    at.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect caret = browser()->cursorRect(at);
    at.movePosition(QTextCursor::NextCharacter);
    const QRect next = browser()->cursorRect(at);
    // The width runs to the next caret on the same line, at least 1; at a line's end or a wrap it
    // is 1. Carets at x=40 and 47 give 7.
    const int width = next.top() == caret.top() ? std::max(next.left() - caret.left(), 1) : 1;
    return QRect(caret.topLeft(), QSize(width, caret.height()))
        .translated(browser()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int HelpBrowserAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint local = browser()->viewport()->mapFromGlobal(point);
    // -1 for a point outside the visible viewport.
    if (!browser()->viewport()->rect().contains(local))
        return -1;
    return browser()->cursorForPosition(local).position();
}

void HelpBrowserAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    QTextCursor span(browser()->document());
    span.setPosition(std::clamp(endIndex, 0, characterCount()));
    // The end is brought into view first, then the start, so the start is visible; the cursor is
    // left at the start without a selection.
    browser()->setTextCursor(span);
    browser()->ensureCursorVisible();
    span.setPosition(std::clamp(startIndex, 0, characterCount()));
    browser()->setTextCursor(span);
    browser()->ensureCursorVisible();
}

QString HelpBrowserAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // One run over the whole text: a run that ends where it starts, as Qt's own text
    // interfaces give, makes a screen reader drop a line's last character.
    Q_UNUSED(offset);
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

int HelpBrowserAccessible::offsetInsideText(int offset, QAccessible::TextBoundaryType boundaryType) const
{
    const int count = characterCount();
    const bool wholeUnit = boundaryType != QAccessible::CharBoundary && boundaryType != QAccessible::NoBoundary;
    // With 300 characters, a word search at 300 starts at 299; character searches and an empty
    // text keep the offset.
    return wholeUnit && count > 0 && offset >= count ? count - 1 : offset;
}

QString HelpBrowserAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                                int* startOffset, int* endOffset) const
{
    // Qt's own search does the rest from the adjusted offset, here and in the two members below.
    return QAccessibleTextInterface::textBeforeOffset(offsetInsideText(offset, boundaryType), boundaryType,
                                                      startOffset, endOffset);
}

QString HelpBrowserAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                               int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAfterOffset(offsetInsideText(offset, boundaryType), boundaryType,
                                                     startOffset, endOffset);
}

QString HelpBrowserAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    return QAccessibleTextInterface::textAtOffset(offsetInsideText(offset, boundaryType), boundaryType,
                                                  startOffset, endOffset);
}

void InstallHelpBrowserAccessible()
{
    // A static local is initialised once, so the factory is installed once however many browsers
    // are made.
    static const bool installed = [] {
        QAccessible::installFactory(HelpBrowserFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
