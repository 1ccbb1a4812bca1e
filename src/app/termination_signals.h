// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes SIGINT, SIGTERM and SIGHUP (Ctrl+C in a terminal, the end of a session) end the
// program as Esc does, so that the temporary folder is removed then too. The signal is
// handed to the event loop, which runs QuitProgram. Call once, after the application.
void QuitOnTerminationSignals();
