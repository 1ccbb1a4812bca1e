// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The options of "calendrier", answered before any window or connection to the display
// is made: "--help" writes the French usage and "--version" the program's name and
// version on standard output (status 0); any other argument that begins with "--" is
// refused with a French message on standard error (status 2). Returns the exit status
// when the program is to end there, nothing when it runs: the other arguments are the
// words of the reference date.
std::optional<int> AnswerCommandLineOptions(int argc, char** argv);
