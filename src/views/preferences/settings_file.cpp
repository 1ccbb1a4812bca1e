// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <filesystem>
#include <system_error>

namespace {

// A regular file, a link to one, or nothing yet.
bool MayOpenSettings(const QString& path)
{
    std::error_code error;
    // status follows links, so a link to a regular file reports regular; an absent file reports
    // not_found, while a path that cannot be examined reports neither type and is refused.
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    return type == std::filesystem::file_type::regular || type == std::filesystem::file_type::not_found;
}

}  // namespace

QString SettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/calendrier-perpetuel/calendrier.conf");
}

std::optional<QString> LoadSetting(const QString& key)
{
    const QString path = SettingsPath();
    if (!MayOpenSettings(path))
        return std::nullopt;
    const QSettings settings(path, QSettings::IniFormat);
    // contains tells an absent key apart from one saved with an empty value.
    if (!settings.contains(key))
        return std::nullopt;
    return settings.value(key).toString();
}

std::optional<QString> SaveSetting(const QString& key, const QString& value)
{
    const QString path = SettingsPath();
    // A pipe, device or folder at the path is reported without the file being opened.
    if (!MayOpenSettings(path))
        return QStringLiteral("ce n'est pas un fichier ordinaire");
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue(key, value);
    // sync writes the file at once, so that status reports the outcome of this write.
    settings.sync();
    switch (settings.status()) {
    case QSettings::NoError:
        return std::nullopt;
    case QSettings::AccessError:
        // A read-only file or folder, or a file that cannot be read.
        return QStringLiteral("accès refusé");
    case QSettings::FormatError:
        // A format error, like any status not listed, ends in the unreadable-content message.
        break;
    }
    return QStringLiteral("son contenu n'est pas lisible");
}
