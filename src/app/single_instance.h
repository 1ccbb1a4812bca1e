// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "engine/day_numbers.h"

#include <optional>

class QObject;

// One desktop program per session. The first one takes the application id as its name on
// the session bus; a later launch asks it to show its year view in front, on the later
// launch's date when one was given, and ends. Without a session bus each launch is a
// program of its own.

// Asks the program that holds the name to show its year view. True once it has answered;
// false without a session bus, when no program holds the name, or when it does not answer
// within a second (this launch then starts as a program of its own).
bool AskRunningProgramToShow(const std::optional<CivilDate>& date);

// Takes the name on the session bus, so that later launches reach the year view of this
// program, through the window hub; the answering object is owned by `owner`. Does nothing
// without a session bus or when another program holds the name.
void AnswerLaterLaunches(QObject* owner);
