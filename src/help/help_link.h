// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

// What the help window does with a link of the manual before following it.
//
// A command link is an address whose file name begins with "bx_" (after a "/" or a "\",
// in any case) and names a picture: the whole address ends with the letter "g"
// (".png", ".jpg") or with ".gif", such as "file:///.../Aide/bx_st.gif". It is never
// followed, and the two characters after "bx_" name the command ("st"). Only a link to
// a file of the manual's own folder runs its command: "http://ailleurs/bx_st.gif" or a
// "bx_st.gif" of another folder is cancelled like an address whose file name begins with
// "bx_" but names no picture ("bx_mo.htm", "bx_st.gif#haut"), or that holds "DNSERROR"
// in any case, or whose command is unknown ("bx_zz.gif").
//
// Only the file name is looked at, not the folders above it, so that a manual kept under
// a folder such as "/home/bx_anne/" still follows its own links.
//
// Other links: a local file (file:, a drive letter, no scheme) is shown in the window
// if the manual's reader accepts it (help/manual_file.h); a web or mail address (http,
// https, mailto) goes to the desktop's own program; anything else (javascript:, data:,
// ftp:...) is refused.
enum class HelpLinkAction {
    Show,
    Command,
    Cancel,
    Desktop,
    Refuse,
};

// The windows that the manual's command links open; the link names each by two letters.
enum class HelpCommand {
    YearView,     // "an"
    MonthView,    // "mo"
    DaySheet,     // "jo"
    FirstNames,   // "pr"
    Statistics,   // "st"
    DayList,      // "li"
    ExportPanel,  // "ex"
    TodayStrip,   // "au"
    Preferences,  // "pf"
};

struct HelpNavigation {
    HelpLinkAction action = HelpLinkAction::Show;
    std::optional<HelpCommand> command;  // for Command alone
};

// address: the link made absolute against the page shown. inManualFolder: it is a local
// file inside the manual's folder, links followed (which only the caller can tell).
HelpNavigation ClassifyHelpAddress(std::string_view address, bool inManualFolder);

// The command of the two letters of a link ("st"), in lower case; none when unknown.
std::optional<HelpCommand> HelpCommandNamed(std::string_view letters);
