// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/terminal_style.h"

#include <cstdlib>
#include <unistd.h>

namespace {

bool setAndNotEmpty(const char* value)
{
    // An unset variable (null) and an empty one count alike.
    return value && *value;
}

} // namespace

std::optional<ColourChoice> ColourChoiceOf(const ParsedArguments& args, std::string& error)
{
    // Without the option the word is "auto"; comparisons are exact, so "Auto" is refused.
    const std::string_view word = args.value(ColourOption.name).value_or("auto");
    if (word == "auto")
        return ColourChoice::Auto;
    if (word == "toujours")
        return ColourChoice::Always;
    if (word == "jamais")
        return ColourChoice::Never;
    error = std::string(ColourOption.name) + " : valeur inconnue " + Quoted(word) +
            " ; les valeurs sont auto, toujours et jamais.";
    return std::nullopt;
}

bool StylesWanted(ColourChoice choice, const StyleEnvironment& env)
{
    // Always and Never ignore the environment entirely.
    if (choice != ColourChoice::Auto)
        return choice == ColourChoice::Always;
    // CLICOLOR_FORCE is checked first, so it wins over a non-terminal output and over NO_COLOR; ""
    // or "0" does not force colours.
    if (setAndNotEmpty(env.cliColorForce) && std::string_view(env.cliColorForce) != "0")
        return true;
    if (!env.isTerminal || setAndNotEmpty(env.noColor))
        return false;
    // A terminal with TERM unset, empty or "dumb" gets no styles.
    return setAndNotEmpty(env.term) && std::string_view(env.term) != "dumb";
}

bool StandardOutputWantsStyles(ColourChoice choice)
{
    // getenv returns null for an unset variable, which is what StyleEnvironment expects.
    return StylesWanted(choice, {isatty(STDOUT_FILENO) == 1, std::getenv("NO_COLOR"),
                                 std::getenv("CLICOLOR_FORCE"), std::getenv("TERM")});
}
