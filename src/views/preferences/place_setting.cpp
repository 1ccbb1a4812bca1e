// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/preferences/place_setting.h"

#include "ui/desktop_calendar.h"
#include "views/preferences/settings_file.h"

#include <QDir>

namespace {

const QString PlaceKeyName = QStringLiteral("lieu");

// Built from the place now shown, so the message names what stays in force until the calendar
// closes even though saving failed.
QString NotSavedMessage(const QString& reason, const Place& place)
{
    return QStringLiteral("Impossible d'enregistrer le lieu dans le fichier\n« %1 » : %2.\n"
                          "Le lieu « %3 » vaut jusqu'à la fermeture du calendrier.")
        .arg(QDir::toNativeSeparators(SettingsPath()), reason, QString::fromStdString(PlaceName(place)));
}

}  // namespace

std::optional<Place> LoadPlaceSetting()
{
    const QString saved = ReadSetting(PlaceKeyName);
    // An empty saved text counts as no choice, which is what ChoosePlace writes when the place
    // follows the region.
    if (saved.isEmpty())
        return std::nullopt;
    return PlaceOfKey(saved.toStdString());
}

QString ChoosePlace(const std::optional<Place>& place)
{
    DesktopCalendar& calendar = TheCalendar();
    calendar.setPlace(place);
    // The calendar decides whether a place of its own is chosen; when none is, an empty text is
    // written so the next run follows the region again.
    const QString saved = calendar.placeChosen() ? QString::fromStdString(PlaceKey(calendar.place())) : QString();
    const QString notSaved = SaveSetting(PlaceKeyName, saved);
    return notSaved.isEmpty() ? QString() : NotSavedMessage(notSaved, calendar.place());
}
