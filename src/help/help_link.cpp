// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "help/help_link.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace {

char AsciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

std::string Lowered(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), AsciiLower);
    return lower;
}

bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The scheme of an address in lower case ("file", "https", "javascript"); empty when it
// has none, as a relative address or a path ("C:\..." is a drive, not a scheme).
std::string SchemeOf(std::string_view lowerAddress)
{
    const std::size_t colon = lowerAddress.find(':');
    if (colon == std::string_view::npos || colon < 2 || !IsAsciiLetter(lowerAddress[0]))
        return {};
    const std::string_view scheme = lowerAddress.substr(0, colon);
    const bool wellFormed = std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
    });
    return wellFormed ? std::string(scheme) : std::string();
}

}  // namespace

HelpNavigation ClassifyHelpAddress(std::string_view address, bool inManualFolder)
{
    const std::string lower = Lowered(address);
    const std::string scheme = SchemeOf(lower);
    const bool local = scheme.empty() || scheme == "file";
    const std::size_t separator = lower.find_last_of("/\\");
    const std::string_view fileName =
        std::string_view(lower).substr(separator == std::string::npos ? 0 : separator + 1);
    const bool commandFile = separator != std::string::npos && fileName.starts_with("bx_");
    const HelpNavigation cancelled{HelpLinkAction::Cancel, std::nullopt};

    if (commandFile || lower.find("dnserror") != std::string::npos) {
        // The address ends with "g" (".png", ".jpg"), or names a GIF picture.
        const bool picture = lower.ends_with('g') || lower.ends_with(".gif");
        if (!commandFile || !picture || fileName.size() < 5 || !local || !inManualFolder)
            return cancelled;
        const std::optional<HelpCommand> command = HelpCommandNamed(fileName.substr(3, 2));
        if (!command)
            return cancelled;
        return {HelpLinkAction::Command, command};
    }
    if (local)
        return {HelpLinkAction::Show, std::nullopt};
    if (scheme == "http" || scheme == "https" || scheme == "mailto")
        return {HelpLinkAction::Desktop, std::nullopt};
    return {HelpLinkAction::Refuse, std::nullopt};
}

std::optional<HelpCommand> HelpCommandNamed(std::string_view letters)
{
    using enum HelpCommand;
    static constexpr std::array<std::pair<std::string_view, HelpCommand>, 9> Named{{
        {"an", YearView},
        {"mo", MonthView},
        {"jo", DaySheet},
        {"pr", FirstNames},
        {"st", Statistics},
        {"li", DayList},
        {"ex", ExportPanel},
        {"au", TodayStrip},
        {"pf", Preferences},
    }};
    const auto named = std::find_if(Named.begin(), Named.end(),
                                    [letters](const auto& entry) { return entry.first == letters; });
    return named == Named.end() ? std::nullopt : std::optional<HelpCommand>(named->second);
}
