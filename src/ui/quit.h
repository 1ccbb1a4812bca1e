// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Deletes the temporary files and ends the program, closing every window.
void QuitProgram();
