// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help_link.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using enum HelpLinkAction;
using enum HelpCommand;
constexpr std::nullopt_t None = std::nullopt;

TEST(HelpLink, EachAddressIsShownRunCancelledHandedOnOrRefused)
{
    const struct {
        const char* address;
        bool inManualFolder;
        HelpLinkAction action;
        std::optional<HelpCommand> command;
    } cases[] = {
        // Local pages go to the manual's reader, which keeps to the manual's folder.
        {"file:///home/anne/Aide/Manuel.htm#tstat", true, Show, None},
        {"file:///home/anne/Aide/autre.htm", true, Show, None},
        {"file:///etc/passwd", false, Show, None},
        {"bx_st.gif", false, Show, None},  // no separator before "bx_": no command file
        // A picture named bx_ and a command, with either separator, in any case.
        {"file:///home/anne/Aide/bx_st.gif", true, Command, Statistics},
        {"C:\\Calendrier\\Aide\\bx_mo.gif", true, Command, MonthView},
        {"file:///home/anne/Aide/BX_AU.GIF", true, Command, TodayStrip},
        {"file:///home/anne/Aide/bx_li.png", true, Command, DayList},
        // A folder named bx_... above the manual does not turn its links into commands.
        {"file:///home/bx_anne/Aide/Manuel.htm#tjour", true, Show, None},
        {"file:///home/bx_anne/Aide/bx_jo.gif", true, Command, DaySheet},
        // Cancelled: an unknown command, a command file that names no picture, the
        // browser's error page for an unknown host.
        {"file:///home/anne/Aide/bx_zz.gif", true, Cancel, None},
        {"file:///home/anne/Aide/bx_mo.htm", true, Cancel, None},
        {"file:///home/anne/Aide/bx_st.gif#haut", true, Cancel, None},
        {"file:///home/anne/Aide/bx_g", true, Cancel, None},
        {"res://ieframe.dll/dnserror.htm#http://x/", false, Cancel, None},
        // A command file outside the manual runs nothing, on the web or on the disk.
        {"http://ailleurs.example/bx_st.gif", false, Cancel, None},
        {"https://ailleurs.example/Aide/bx_pr.png", false, Cancel, None},
        {"file:///tmp/bx_st.gif", false, Cancel, None},
        // Web and mail addresses go to the desktop.
        {"https://example.org/page.png", false, Desktop, None},
        {"HTTP://example.org/", false, Desktop, None},
        {"mailto:anne@example.org", false, Desktop, None},
        // Every other scheme is refused.
        {"javascript:alert(1)", false, Refuse, None},
        {"JavaScript:void(0)", false, Refuse, None},
        {"data:text/html,<p>x</p>", false, Refuse, None},
        {"ftp://example.org/Manuel.htm", false, Refuse, None},
        {"smb://serveur/partage/page.htm", false, Refuse, None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const HelpNavigation n = ClassifyHelpAddress(c.address, c.inManualFolder);
        EXPECT_EQ(n.action, c.action);
        EXPECT_EQ(n.command, c.command);
    }
}

TEST(HelpLink, EachWindowHasItsTwoLetters)
{
    const struct {
        const char* letters;
        std::optional<HelpCommand> command;
    } cases[] = {
        {"an", YearView},   {"mo", MonthView},  {"jo", DaySheet},
        {"pr", FirstNames}, {"st", Statistics}, {"li", DayList},
        {"ex", ExportPanel}, {"au", TodayStrip}, {"pf", Preferences},
        // Unknown: other letters, capitals (the address is lowered first), other lengths.
        {"zz", None}, {"", None}, {"AN", None}, {"a", None}, {"ann", None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.letters);
        EXPECT_EQ(HelpCommandNamed(c.letters), c.command);
    }
}

}  // namespace
