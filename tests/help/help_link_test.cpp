#include "help/help_link.h"

#include <gtest/gtest.h>

namespace {

using enum HelpLinkAction;

TEST(HelpLink, EachAddressIsShownRunCancelledHandedOnOrRefused)
{
    const struct {
        const char* address;
        bool inManualFolder;
        HelpLinkAction action;
        const char* command;
    } cases[] = {
        // Local pages go to the manual's reader, which keeps to the manual's folder.
        {"file:///home/anne/Aide/Manuel.htm#tstat", true, Show, ""},
        {"file:///home/anne/Aide/autre.htm", true, Show, ""},
        {"file:///etc/passwd", false, Show, ""},
        {"bx_st.gif", false, Show, ""},  // no separator before "bx_": no command file
        // A picture named bx_ and a command, with either separator, in any case.
        {"file:///home/anne/Aide/bx_st.gif", true, Command, "st"},
        {"C:\\Calendrier\\Aide\\bx_mo.gif", true, Command, "mo"},
        {"file:///home/anne/Aide/BX_AU.GIF", true, Command, "au"},
        {"file:///home/anne/Aide/bx_li.png", true, Command, "li"},
        // A folder named bx_... above the manual does not turn its links into commands.
        {"file:///home/bx_anne/Aide/Manuel.htm#tjour", true, Show, ""},
        {"file:///home/bx_anne/Aide/bx_jo.gif", true, Command, "jo"},
        // Cancelled: an unknown command, a command file that names no picture, the
        // browser's error page for an unknown host.
        {"file:///home/anne/Aide/bx_zz.gif", true, Cancel, ""},
        {"file:///home/anne/Aide/bx_mo.htm", true, Cancel, ""},
        {"file:///home/anne/Aide/bx_st.gif#haut", true, Cancel, ""},
        {"file:///home/anne/Aide/bx_g", true, Cancel, ""},
        {"res://ieframe.dll/dnserror.htm#http://x/", false, Cancel, ""},
        // A command file outside the manual runs nothing, on the web or on the disk.
        {"http://ailleurs.example/bx_st.gif", false, Cancel, ""},
        {"https://ailleurs.example/Aide/bx_pr.png", false, Cancel, ""},
        {"file:///tmp/bx_st.gif", false, Cancel, ""},
        // Web and mail addresses go to the desktop.
        {"https://example.org/page.png", false, Desktop, ""},
        {"HTTP://example.org/", false, Desktop, ""},
        {"mailto:anne@example.org", false, Desktop, ""},
        // Every other scheme is refused.
        {"javascript:alert(1)", false, Refuse, ""},
        {"JavaScript:void(0)", false, Refuse, ""},
        {"data:text/html,<p>x</p>", false, Refuse, ""},
        {"ftp://example.org/Manuel.htm", false, Refuse, ""},
        {"smb://serveur/partage/page.htm", false, Refuse, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const HelpNavigation n = ClassifyHelpAddress(c.address, c.inManualFolder);
        EXPECT_EQ(n.action, c.action);
        EXPECT_EQ(n.command, c.command);
    }
}

TEST(HelpLink, KnownCommandsAreTheWindows)
{
    for (const char* command : {"an", "mo", "jo", "pr", "st", "li", "ex", "au", "pf"})
        EXPECT_TRUE(IsKnownHelpCommand(command)) << command;
    for (const char* command : {"zz", "", "AN", "a", "ann"})
        EXPECT_FALSE(IsKnownHelpCommand(command)) << command;
}

}  // namespace
