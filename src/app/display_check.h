// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

// Makes the application, whose making opens the display. Where Qt cannot open it (no
// DISPLAY, a display that does not answer, no usable platform plugin) Qt would abort
// with English messages; instead a French message is written on standard error and the
// program ends with status 1. Qt's messages while the application is made are held back
// and passed on once it stands. argc must outlive the application.
std::unique_ptr<QApplication> MakeApplicationOrExit(int& argc, char** argv);
