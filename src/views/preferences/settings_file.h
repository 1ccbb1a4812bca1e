// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QSettings;

// The desktop program's settings file, kept from one run to the next:
// $XDG_CONFIG_HOME/calendrier-perpetuel/calendrier.conf (~/.config when the variable is
// unset). It is read and written only when it is a regular file (or a link to one) or
// absent: a named pipe or a device there would block the program.

QString SettingsPath();

// The saved value of `key`, or none when the file may not be opened or holds no such key.
std::optional<QString> LoadSetting(const QString& key);

// Saves `value` under `key`. None when it is saved, otherwise why not, in French, to end
// a sentence ("accès refusé").
std::optional<QString> SaveSetting(const QString& key, const QString& value);
