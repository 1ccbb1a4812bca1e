// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/help/help_browser.h"

#include "help/manual_file.h"

HelpBrowser::HelpBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    // The document colours its links from the application's palette, which a dark
    // desktop theme sets and the window's own light palette does not reach: the links
    // keep the window's colour, below any colour the manual gives them itself.
    document()->setDefaultStyleSheet(
        QStringLiteral("a[href] { color: %1; }").arg(palette().color(QPalette::Link).name()));
}

void HelpBrowser::showReadPage(const QUrl& page, std::string bytes)
{
    m_readPage = ReadPage{std::filesystem::path(page.toLocalFile().toStdString()), std::move(bytes)};
    setSource(page);
    m_readPage.reset();
}

void HelpBrowser::showHistoryPage(int step, std::string bytes)
{
    m_readPage = ReadPage{LocalPathOf(historyUrl(step)), std::move(bytes)};
    if (step < 0)
        backward();
    else
        forward();
    m_readPage.reset();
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
