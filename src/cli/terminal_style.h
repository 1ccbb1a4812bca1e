// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/cli_args.h"

#include <optional>
#include <string_view>

// Whether calendrier-cli may colour what it writes: as the user asks with --couleur; by
// default only on a terminal that can show it, unless the environment forces colours
// (CLICOLOR_FORCE, for a pager such as less -R) or forbids them (https://no-color.org).

enum class ColourChoice { Auto, Always, Never };

// "--couleur QUAND": auto (the default), toujours or jamais.
inline constexpr OptionSpec ColourOption{"--couleur", true};

// The choice --couleur names, auto without the option; nothing, with the message in
// error, for a word of no choice.
std::optional<ColourChoice> ColourChoiceOf(const ParsedArguments& args, std::string& error);

// What decides the automatic choice: whether the output is a terminal, and the values of
// NO_COLOR, CLICOLOR_FORCE and TERM (null when unset).
struct StyleEnvironment {
    bool isTerminal = false;
    const char* noColor = nullptr;
    const char* cliColorForce = nullptr;
    const char* term = nullptr;
};

// Always and Never decide alone. Auto: CLICOLOR_FORCE set to anything but "" or "0" gives
// styles; otherwise NO_COLOR set and not empty forbids them, and a TERM unset, empty or
// "dumb" names a terminal that cannot show them.
bool StylesWanted(ColourChoice choice, const StyleEnvironment& env);

// StylesWanted for standard output and this process's environment.
bool StandardOutputWantsStyles(ColourChoice choice);
