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

}  // namespace

HelpNavigation ClassifyHelpAddress(std::string_view address)
{
    const std::string lower = Lowered(address);
    const std::size_t separator = lower.find_last_of("/\\");
    const std::string_view fileName =
        std::string_view(lower).substr(separator == std::string::npos ? 0 : separator + 1);
    const bool commandFile = separator != std::string::npos && fileName.starts_with("bx_");
    if (!commandFile && lower.find("dnserror") == std::string::npos)
        return {};

    // The address ends with "g" (".png", ".jpg"), or names a GIF picture.
    const bool picture = lower.ends_with('g') || lower.ends_with(".gif");
    HelpNavigation cancelled{false, {}};
    if (commandFile && picture && fileName.size() >= 5)
        cancelled.command = std::string(fileName.substr(3, 2));
    return cancelled;
}

bool IsKnownHelpCommand(std::string_view command)
{
    static constexpr std::array<std::string_view, 8> Known{"an", "mo", "jo", "pr",
                                                           "st", "li", "ex", "au"};
    return std::find(Known.begin(), Known.end(), command) != Known.end();
}
