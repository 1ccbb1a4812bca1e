#include "help/help_link.h"

#include <gtest/gtest.h>

TEST(HelpLink, AddressesAreFollowedCancelledOrCommands)
{
    const struct {
        const char* address;
        bool follow;
        const char* command;
    } cases[] = {
        // Ordinary pages and anchors of the manual are followed.
        {"file:///home/anne/Aide/Manuel.htm#tstat", true, ""},
        {"file:///home/anne/Aide/autre.htm", true, ""},
        {"https://example.org/page.png", true, ""},
        // A picture named bx_ and a command, with either separator, in any case.
        {"file:///home/anne/Aide/bx_st.gif", false, "st"},
        {"C:\\Calendrier\\Aide\\bx_mo.gif", false, "mo"},
        {"file:///home/anne/Aide/BX_AU.GIF", false, "au"},
        {"file:///home/anne/Aide/bx_li.png", false, "li"},
        // An unknown command is cancelled all the same.
        {"file:///home/anne/Aide/bx_zz.gif", false, "zz"},
        // Not ending with "g": cancelled, no command.
        {"file:///home/anne/Aide/bx_mo.htm", false, ""},
        {"file:///home/anne/Aide/bx_st.gif#haut", false, ""},
        {"file:///home/anne/Aide/bx_g", false, ""},
        // The browser's error page for an unknown host is never shown.
        {"res://ieframe.dll/dnserror.htm#http://x/", false, ""},
        // A folder named bx_... above the manual does not turn its links into commands.
        {"file:///home/bx_anne/Aide/Manuel.htm#tjour", true, ""},
        {"file:///home/bx_anne/Aide/bx_jo.gif", false, "jo"},
        // Without a separator before it, "bx_" is no command file.
        {"bx_st.gif", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        const HelpNavigation n = ClassifyHelpAddress(c.address);
        EXPECT_EQ(n.follow, c.follow);
        EXPECT_EQ(n.command, c.command);
    }
}

TEST(HelpLink, KnownCommandsAreTheEightWindows)
{
    for (const char* command : {"an", "mo", "jo", "pr", "st", "li", "ex", "au"})
        EXPECT_TRUE(IsKnownHelpCommand(command)) << command;
    for (const char* command : {"zz", "", "AN", "a", "ann"})
        EXPECT_FALSE(IsKnownHelpCommand(command)) << command;
}
