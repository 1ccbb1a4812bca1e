// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "views/names/sex_filter_pictures.h"

#include <QPainter>

namespace {

// The signs are drawn in a box of 16 × 16 units: a ring, and an arrow towards the upper
// right (male) or a cross below (female).
void drawMaleSign(QPainter& p)
{
    p.setPen(QPen(QColor::fromRgb(MaleSignColor), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(6.5, 9.5), 4.2, 4.2);
    p.drawLine(QPointF(9.5, 6.5), QPointF(14.5, 1.5));
    p.drawLine(QPointF(14.5, 1.5), QPointF(10, 1.5));
    p.drawLine(QPointF(14.5, 1.5), QPointF(14.5, 6));
}

void drawFemaleSign(QPainter& p)
{
    p.setPen(QPen(QColor::fromRgb(FemaleSignColor), 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawEllipse(QPointF(8, 5.8), 4.2, 4.2);
    p.drawLine(QPointF(8, 10), QPointF(8, 15));
    p.drawLine(QPointF(5.2, 12.8), QPointF(10.8, 12.8));
}

}  // namespace

QImage SexFilterPicture(int filter, int pixels)
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 16.0, pixels / 16.0);
    p.setBrush(Qt::NoBrush);
    switch (filter) {
    case 1: drawMaleSign(p); break;
    case 2: drawFemaleSign(p); break;
    default:
        // Both signs at half size, the male one up left, the female one down right.
        p.save();
        p.scale(0.62, 0.62);
        drawMaleSign(p);
        p.restore();
        p.save();
        p.translate(6, 6);
        p.scale(0.62, 0.62);
        drawFemaleSign(p);
        p.restore();
        break;
    }
    return image;
}
