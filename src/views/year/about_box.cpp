// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/year/about_box.h"

#include "engine/region.h"
#include "ui/desktop_calendar.h"
#include "ui/message_box.h"
#include "ui/window_hub.h"
#include "views/year/about_config.h"
#include "program_version.h"

#include <QStringList>

QString CopyrightText(const QString& contact, const QString& webAddress)
{
    QStringList lines = {
        QStringLiteral("Calendrier Perpétuel, version %1").arg(QString::fromUtf8(ProgramVersion)),
        QStringLiteral("Copyright © 2026 les auteurs du Calendrier perpétuel"),
        QString(),
        // The blanks between the keys are part of the texts: five, four, three.
        QStringLiteral("Echap : Quitter     F1 : Aide"),
        QStringLiteral("F3 : Recherche    F6 : Statistiques"),
        QStringLiteral("F7 : Biorythmes   F11 : Export"),
        QStringLiteral("F9 : Préférences  F12 : Impression"),
        QStringLiteral("Entrée : Jour     F4 : Mois"),
        QStringLiteral("Ctrl+W : Fermer la fenêtre"),
    };
    if (const Region region = TheCalendar().region(); region != Region::Metropole)
        lines << QString() << QStringLiteral("Jours fériés : ") + QString::fromUtf8(NamesOf(region).name.data());
    if (!contact.isEmpty())
        lines << QString() << QStringLiteral("Suggestions bienvenues : ") << contact;
    if (!webAddress.isEmpty())
        lines << QString() << QStringLiteral("Web et kit gratuit :") << webAddress;
    return lines.join(u'\n');
}

void ShowAboutBox(int icon)
{
    const QString text = CopyrightText(QString::fromUtf8(MakerContact), QString::fromUtf8(MakerWebAddress));
    if (ShowStyledMessageOr(text, icon, QStringLiteral("Préférences…")))
        Windows().ShowPreferences();
}
