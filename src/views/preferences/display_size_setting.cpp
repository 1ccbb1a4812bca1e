// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/display_size_setting.h"

#include "views/preferences/settings_file.h"

#include <QDir>

#include <algorithm>

namespace {

const QString DisplaySizeKey = QStringLiteral("taille_affichage");

bool IsOffered(int percent)
{
    return std::find(DisplaySizes.begin(), DisplaySizes.end(), percent) != DisplaySizes.end();
}

}  // namespace

QString DisplaySizeText(int percent)
{
    return QStringLiteral("%1\u00a0%").arg(percent);
}

int LoadDisplaySizeSetting()
{
    bool isNumber = false;
    const int percent = ReadSetting(DisplaySizeKey).toInt(&isNumber);
    return isNumber && IsOffered(percent) ? percent : 100;
}

QString SaveDisplaySizeSetting(int percent)
{
    const QString notSaved = SaveSetting(DisplaySizeKey, QString::number(percent));
    if (notSaved.isEmpty())
        return {};
    return QStringLiteral("Impossible d'enregistrer la taille d'affichage dans le fichier\n« %1 » : %2.\n"
                          "La taille « %3 » vaut jusqu'à la fermeture du calendrier.")
        .arg(QDir::toNativeSeparators(SettingsPath()), notSaved, DisplaySizeText(percent));
}
