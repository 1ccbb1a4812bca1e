// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QCoreApplication;

// Puts Qt's own texts (the context menus of the text boxes and of the help: "Annuler",
// "Copier", "Coller"...) in French whatever the system's language: qtbase_fr.qm from
// Qt's translations folder (Debian package qt6-translations-l10n). Without that file
// they stay English. Call once, after the application. Returns whether it was loaded.
bool InstallQtFrenchTranslations(QCoreApplication& app);
