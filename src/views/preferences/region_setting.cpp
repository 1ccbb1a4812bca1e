// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/region_setting.h"

#include "ui/desktop_calendar.h"
#include "views/preferences/settings_file.h"

#include <QDir>

namespace {

const QString RegionKey = QStringLiteral("region");

// Region names and keys are read with their size, not up to a terminating zero.
QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString NotSavedMessage(const QString& path, const QString& reason, Region region)
{
    return QStringLiteral("Impossible d'enregistrer la région dans le fichier\n« %1 » : %2.\n"
                          "La région « %3 » vaut jusqu'à la fermeture du calendrier.")
        .arg(QDir::toNativeSeparators(path), reason, FromUtf8(NamesOf(region).name));
}

}  // namespace

Region LoadRegionSetting()
{
    const std::optional<QString> saved = LoadSetting(RegionKey);
    // A missing setting and a key RegionOfKey does not know both fall back to the mainland.
    return saved ? RegionOfKey(saved->toStdString()).value_or(Region::Metropole) : Region::Metropole;
}

QString ChooseRegion(Region region)
{
    // The calendar takes the region before saving, so a failed save still leaves it shown.
    TheCalendar().setRegion(region);
    // The region's key, not its display name, is written; LoadRegionSetting reads it back through
    // RegionOfKey.
    const std::optional<QString> notSaved = SaveSetting(RegionKey, FromUtf8(NamesOf(region).key));
    return notSaved ? NotSavedMessage(SettingsPath(), *notSaved, region) : QString();
}
