// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>

// Qt has no public call for a scale chosen while the program runs: QT_SCALE_FACTOR is
// read once, when the application is made. Its per-screen factor is the same scale, which
// Qt multiplies with QT_SCALE_FACTOR's.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

double DisplayFactor = 1.0;

// The screen's own factor, which QT_SCREEN_SCALE_FACTORS may set through the same call as
// the display size's: measured before the display size first changes it, and multiplied.
const char* const EnvironmentFactor = "calendrierEnvironmentFactor";

void ScaleScreen(QScreen* screen)
{
    if (!screen->property(EnvironmentFactor).isValid()) {
        const qreal withEnvironment = QHighDpiScaling::factor(screen);
        QHighDpiScaling::setScreenFactor(screen, 1.0);
        const qreal without = QHighDpiScaling::factor(screen);
        screen->setProperty(EnvironmentFactor, without > 0 ? withEnvironment / without : 1.0);
    }
    QHighDpiScaling::setScreenFactor(screen, screen->property(EnvironmentFactor).toDouble() * DisplayFactor);
}

}  // namespace

void ScaleScreens(int percent)
{
    static const QMetaObject::Connection LaterScreens =
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, &ScaleScreen);
    DisplayFactor = percent / 100.0;
    for (QScreen* screen : QGuiApplication::screens())
        ScaleScreen(screen);
}
