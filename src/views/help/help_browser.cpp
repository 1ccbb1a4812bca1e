// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_browser.h"

#include "help/manual_file.h"
#include "ui/painted_items.h"
#include "views/help/help_browser_accessible.h"

#include <QAccessible>
#include <QScrollBar>
#include <QTimer>

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    // The document colours its links from the application's palette, which a dark
    // desktop theme sets and the window's own light palette does not reach: the links
    // keep the window's colour, below any colour the manual gives them itself.
    document()->setDefaultStyleSheet(
        QStringLiteral("a[href] { color: %1; }").arg(palette().color(QPalette::Link).name()));
    InstallHelpBrowserAccessible();
    // A click in the text moves the keyboard to another heading.
    connect(this, &QTextEdit::cursorPositionChanged, this, &HelpBrowser::tellCurrentItemLater);
}

bool HelpBrowser::focusNextPrevChild(bool next)
{
    // The browser selects the next link itself, without a signal; past the last link the
    // focus leaves it.
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    tellCurrentItemLater();
    return moved;
}

void HelpBrowser::showReadPage(const QUrl& page, std::string bytes)
{
    m_readPage = ReadPage{std::filesystem::path(page.toLocalFile().toStdString()), std::move(bytes)};
    setSource(page);
    m_readPage.reset();
    pageShown();
}

void HelpBrowser::showHistoryPage(int step, std::string bytes)
{
    m_readPage = ReadPage{LocalPathOf(historyUrl(step)), std::move(bytes)};
    if (step < 0)
        backward();
    else
        forward();
    m_readPage.reset();
    pageShown();
}

void HelpBrowser::pageShown()
{
    m_pageItems = HelpPageItemsOf(*document());
    ++m_pageNumber;
    m_toldItem = -1;
    // The keyboard starts at the heading of the anchor shown (the page's first heading
    // without one), selected: Tab goes on to the links after a selection, and from the
    // top of the page without one.
    const int anchor = source().hasFragment() ? AnchorPosition(*document(), source().fragment()) : -1;
    int heading = -1;
    for (std::size_t i = 0; i < m_pageItems.size() && heading < 0; ++i) {
        const HelpPageItem& item = m_pageItems[i];
        if (item.kind == HelpPageItem::Kind::Heading && item.end >= std::max(anchor, 0))
            heading = static_cast<int>(i);
    }
    QTextCursor at(document());
    if (heading >= 0) {
        at.setPosition(m_pageItems[static_cast<std::size_t>(heading)].start);
        at.setPosition(m_pageItems[static_cast<std::size_t>(heading)].end, QTextCursor::KeepAnchor);
    } else if (anchor >= 0)
        at.setPosition(anchor);
    const int scrolled = verticalScrollBar()->value();
    setTextCursor(at);
    verticalScrollBar()->setValue(scrolled);  // the anchor stays at the top
    tellCurrentItemLater();
}

int HelpBrowser::currentItem() const
{
    const QTextCursor cursor = textCursor();
    const int index = HelpPageItemAt(m_pageItems, cursor.hasSelection() ? cursor.selectionStart() : cursor.position());
    // A link only while Tab has selected it.
    if (index >= 0 && m_pageItems[static_cast<std::size_t>(index)].kind == HelpPageItem::Kind::Link
        && !cursor.hasSelection())
        return -1;
    return index;
}

void HelpBrowser::followItem(int index)
{
    if (index < 0 || index >= static_cast<int>(m_pageItems.size()))
        return;
    const HelpPageItem& link = m_pageItems[static_cast<std::size_t>(index)];
    if (link.kind == HelpPageItem::Kind::Link)
        emit anchorClicked(QUrl(link.href));
}

void HelpBrowser::tellCurrentItemLater()
{
    // Once the event loop comes back: a page shown moves the cursor several times.
    QTimer::singleShot(0, this, [this] {
        const int current = currentItem();
        if (current == m_toldItem || current < 0 || !hasFocus())
            return;
        m_toldItem = current;
        auto* face = dynamic_cast<HelpBrowserAccessible*>(QAccessible::queryAccessibleInterface(this));
        if (QAccessibleInterface* item = face ? face->item(current) : nullptr) {
            QAccessibleEvent focus(item, QAccessible::Focus);
            TellScreenReaders(&focus);
        }
    });
}

QVariant HelpBrowser::loadResource(int /*type*/, const QUrl& name)
{
    // An empty value, not a null one: on a null value the document would read the file
    // itself, unchecked.
    const QByteArray refused;
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile() || m_manualFolder.empty())
        return refused;
    const std::filesystem::path path = LocalPathOf(url);
    if (m_readPage && m_readPage->path == path)
        return QByteArray::fromStdString(m_readPage->bytes);
    const ManualFile file = ReadManualFile(m_manualFolder, path);
    if (!file.refusal.empty())
        return refused;
    return QByteArray::fromStdString(file.bytes);
}

std::filesystem::path LocalPathOf(const QUrl& url)
{
    return std::filesystem::path(url.toLocalFile().toStdString());
}
