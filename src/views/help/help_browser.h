// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/help/help_page_items.h"

#include <QTextBrowser>

#include <filesystem>
#include <optional>
#include <string>

// The help window's browser: it reads the pages and pictures of the manual itself,
// only those that help/manual_file.h accepts from the manual's folder; any other
// resource a page names (a picture elsewhere, a device, a named pipe) stays empty.
// The file a local address names.
std::filesystem::path LocalPathOf(const QUrl& url);

class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent = nullptr);

    void setManualFolder(const std::filesystem::path& folder) { m_manualFolder = folder; }
    const std::filesystem::path& manualFolder() const { return m_manualFolder; }

    // Shows page, whose file the help window has just read and checked as `bytes`: they
    // are shown rather than the file read a second time.
    void showReadPage(const QUrl& page, std::string bytes);
    // Goes back (step -1) or forward (1) one page through the pages seen, whose file the
    // help window has just read and checked as `bytes`.
    void showHistoryPage(int step, std::string bytes);

    QVariant loadResource(int type, const QUrl& name) override;

    // The headings and links of the page shown, for screen readers; pageNumber() changes
    // with every page shown.
    const std::vector<HelpPageItem>& pageItems() const { return m_pageItems; }
    int pageNumber() const { return m_pageNumber; }
    // The item the keyboard is on: the link Tab reached, otherwise the heading that holds
    // the cursor; -1 for none.
    int currentItem() const;
    // Follows the link `index` of pageItems() as a click does.
    void followItem(int index);

protected:
    // Tab and Shift+Tab: the next or previous link, told to screen readers.
    bool focusNextPrevChild(bool next) override;

private:
    // A page is shown: its items, and the keyboard on its heading at the anchor, told to
    // screen readers.
    void pageShown();
    void tellCurrentItemLater();

    struct ReadPage {
        std::filesystem::path path;
        std::string bytes;
    };

    std::filesystem::path m_manualFolder;
    std::optional<ReadPage> m_readPage;  // only while showReadPage or showHistoryPage shows it
    std::vector<HelpPageItem> m_pageItems;
    int m_pageNumber = 0;
    int m_toldItem = -1;  // the item screen readers were last told has the focus
};
