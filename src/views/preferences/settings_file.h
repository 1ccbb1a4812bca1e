// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// The desktop program's settings, kept in its settings file from one run to the next:
// $XDG_CONFIG_HOME/calendrier-perpetuel/calendrier.conf (~/.config when the variable is
// unset), an INI file. The file is read and written only when it is a regular file (or a
// link to one) or absent: a named pipe or a device there would block the program.

QString SettingsPath();

// The text saved under `key`; an empty text when none is, or the file cannot be read.
QString ReadSetting(const QString& key);

// Saves `value` under `key`, or removes the key when `value` is null. Returns an empty
// text when it is saved, otherwise in French why it is not ("accès refusé").
QString SaveSetting(const QString& key, const QString& value);
