// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/region_setting.h"

#include "ui/desktop_calendar.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

const QString RegionKey = QStringLiteral("region");

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/calendrier-perpetuel/calendrier.conf");
}

// A regular file, a link to one, or nothing yet.
bool MayOpenSettings(const QString& path)
{
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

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
    Region region = Region::Metropole;
    const QString path = SettingsPath();
    if (MayOpenSettings(path)) {
        const QSettings settings(path, QSettings::IniFormat);
        region = RegionOfKey(settings.value(RegionKey).toString().toStdString()).value_or(region);
    }
    return region;
}

QString ChooseRegion(Region region)
{
    TheCalendar().setRegion(region);
    const QString path = SettingsPath();
    if (!MayOpenSettings(path))
        return NotSavedMessage(path, QStringLiteral("ce n'est pas un fichier ordinaire"), region);
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(RegionKey, FromUtf8(NamesOf(region).key));
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return {};
    case QSettings::AccessError:
        // A read-only file or folder, or a file that cannot be read.
        return NotSavedMessage(path, QStringLiteral("accès refusé"), region);
    case QSettings::FormatError:
        break;
    }
    return NotSavedMessage(path, QStringLiteral("son contenu n'est pas lisible"), region);
}
