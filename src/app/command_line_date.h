// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <QString>

#include <optional>

// The date given on the command line: "14/07/1789" (JJ/MM/AAAA), "1789-07-14"
// (AAAA-MM-JJ), or French words as QLocale(QLocale::French) reads them: "14 juillet 1789",
// "mardi 14 juillet 1789", "14 juil. 1789", "1er janvier 2000". Blanks around the text
// are ignored and letters may be in any case. Years 1..9999; nothing for anything else.
std::optional<CivilDate> ParseCommandLineDate(const QString& text);

// The French line that start-up writes on standard error for an argument that is no date.
QString NotADateMessage(const QString& argument);

// The reference date of the program's argument: nothing for an empty argument (today),
// and for one that is no date, nothing after NotADateMessage written on standard error.
std::optional<CivilDate> ReferenceDateArgument(const QString& argument);
