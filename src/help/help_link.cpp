#include "help/help_link.h"

#include <algorithm>
#include <array>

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
    const HelpNavigation cancelled{HelpLinkAction::Cancel, {}};

    if (commandFile || lower.find("dnserror") != std::string::npos) {
        // The address ends with "g" (".png", ".jpg"), or names a GIF picture.
        const bool picture = lower.ends_with('g') || lower.ends_with(".gif");
        if (!commandFile || !picture || fileName.size() < 5 || !local || !inManualFolder)
            return cancelled;
        std::string command(fileName.substr(3, 2));
        if (!IsKnownHelpCommand(command))
            return cancelled;
        return {HelpLinkAction::Command, std::move(command)};
    }
    if (local)
        return {HelpLinkAction::Show, {}};
    if (scheme == "http" || scheme == "https" || scheme == "mailto")
        return {HelpLinkAction::Desktop, {}};
    return {HelpLinkAction::Refuse, {}};
}

bool IsKnownHelpCommand(std::string_view command)
{
    static constexpr std::array<std::string_view, 9> Known{"an", "mo", "jo", "pr", "st",
                                                           "li", "ex", "au", "pf"};
    return std::find(Known.begin(), Known.end(), command) != Known.end();
}
