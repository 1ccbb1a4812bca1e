#pragma once

#include <string>
#include <string_view>

// What the help window does with a link of the manual before following it.
//
// A command link is an address whose file name begins with "bx_" (after a "/" or a "\",
// in any case) and names a picture: the whole address ends with the letter "g"
// (".png", ".jpg") or with ".gif", such as "file:///.../Aide/bx_st.gif". It is never
// followed, and the two characters after "bx_" name the command ("st"). An address whose
// file name begins with "bx_" but names no picture ("bx_mo.htm", "bx_st.gif#haut"), or
// that holds "DNSERROR" in any case, is cancelled without a command. Every other
// address is followed.
//
// Only the file name is looked at, not the folders above it, so that a manual kept under
// a folder such as "/home/bx_anne/" still follows its own links.
struct HelpNavigation {
    bool follow = true;
    std::string command;  // lower case, two characters; empty when there is none
};

HelpNavigation ClassifyHelpAddress(std::string_view address);

// The commands that open a window: "an" year view, "mo" month view, "jo" day sheet,
// "pr" first names, "st" statistics, "li" day list, "ex" export panel, "au" today strip.
bool IsKnownHelpCommand(std::string_view command);
