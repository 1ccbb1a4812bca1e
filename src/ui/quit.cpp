// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/quit.h"

#include "ui/temp_folder.h"

#include <QApplication>

void QuitProgram()
{
    DeleteTempFiles();
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
