// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "views/help/help_browser.h"

#include "help/help_link.h"
#include "ui/lazy_window.h"

#include <QUrl>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The help window (HelpWindow, caption "AIDE"): the manual Aide/Manuel.htm in a browser.
// Every link goes through allowNavigation first (the rules are in help/help_link.h):
// command links of the manual ("bx_st.gif") open a window of the program, web and mail
// addresses go to the desktop's own programs; only the manual's own files are shown.
// A link that is refused, or leads to a missing page, says why in French and leaves the
// window on the page it showed.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Opens the help window `help`, made on first use, at the manual's anchor "t" + topic
    // ("an", "mois", "stat", "home"...). When the manual cannot be found, shows "Fichiers
    // d'aide absents !" and leaves the help window as it was (not even made).
    static void ShowHelp(LazyWindow<HelpWindow>& help, const QString& topic);

    HelpBrowser* browser() const { return m_browser; }

    // Shows the manual page `page` (a file URL, usually with the anchor "t" + topic),
    // with the main window's icon, restored when minimised and brought to the front.
    // The page's folder becomes the manual's folder, the only one whose files are shown.
    void showPage(const QUrl& page);
    // The manual's page at the anchor "t" + topic; none, and the message, when the manual
    // cannot be found.
    static std::optional<QUrl> TopicPage(const QString& topic);

    // The test made before each navigation to `target` (absolute): true lets the browser show it.
    // Otherwise it has done what the link asks instead (a command, the desktop's
    // browser) or said why the link is not followed.
    bool allowNavigation(const QUrl& target);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void linkClicked(const QUrl& link);
    void keyDown(int& keyCode, int shift);
    void keyUp(int& keyCode);
    // allowNavigation, with the bytes of the page to show when it lets it go.
    std::optional<std::string> beforeNavigate(const QUrl& target);
    void runCommand(HelpCommand command);
    // The bytes of the local page, when the manual's reader accepts it in the folder
    // given; none, and a French message, otherwise.
    static std::optional<std::string> readPage(const QUrl& page, const std::filesystem::path& folder);

    HelpBrowser* m_browser = nullptr;
};

// Where the manual is: FindDataFile("Aide/Manuel.htm") unless a test installed its own
// finder (an empty function puts FindDataFile back).
using ManualFinder = std::function<std::optional<std::filesystem::path>()>;
void SetManualFinder(ManualFinder finder);

// Puts ShowHelp in the window hub, so that F1 of every window reaches it; the window,
// `help`, is made on first use. The entries are owned by `owner`, which holds `help`.
void ConnectHelp(QObject* owner, LazyWindow<HelpWindow>& help);
