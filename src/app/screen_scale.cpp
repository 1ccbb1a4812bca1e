// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/screen_scale.h"

#include <QGuiApplication>
#include <QScreen>

// Qt has no public call for a scale chosen while the program runs: QT_SCALE_FACTOR is
// read once, when the application is made. Its own per-screen factor is the same scale,
// multiplied with the environment's.
#include <QtGui/private/qhighdpiscaling_p.h>

namespace {

double Factor = 1.0;

void ScaleScreen(QScreen* screen)
{
    QHighDpiScaling::setScreenFactor(screen, Factor);
}

}  // namespace

void ScaleScreens(int percent)
{
    static const QMetaObject::Connection LaterScreens =
        QObject::connect(qGuiApp, &QGuiApplication::screenAdded, qGuiApp, &ScaleScreen);
    Factor = percent / 100.0;
    for (QScreen* screen : QGuiApplication::screens())
        ScaleScreen(screen);
}
