// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/bridge_picture.h"

#include <QPainter>
#include <QPainterPath>

QImage BridgePicture(int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 28 x 28 grid, scaled to the size asked for.
    p.scale(pixels / 28.0, pixels / 28.0);

    // Water under the arch.
    p.setPen(QPen(QColor(0, 0, 255), 1.5));
    for (const double y : {22.5, 25.5}) {
        QPainterPath wave;
        wave.moveTo(2, y);
        for (double x = 2; x < 26; x += 6) {
            wave.quadTo(x + 1.5, y - 1.5, x + 3, y);
            wave.quadTo(x + 4.5, y + 1.5, x + 6, y);
        }
        p.drawPath(wave);
    }

    // The deck and its parapet, and the piers, with the arch cut out.
    QPainterPath stone;
    stone.addRect(1, 7, 26, 13);
    QPainterPath arch;
    arch.addEllipse(QPointF(14, 21), 8.5, 9.5);
    p.setPen(QPen(QColor(80, 40, 0), 1));
    p.setBrush(QColor(176, 120, 64));
    p.drawPath(stone.subtracted(arch));
    p.drawLine(QPointF(1, 4.5), QPointF(27, 4.5));
    for (const double x : {3.0, 9.0, 14.0, 19.0, 25.0})
        p.drawLine(QPointF(x, 4.5), QPointF(x, 7));
    return image;
}
