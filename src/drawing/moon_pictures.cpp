// SPDX-FileCopyrightText: 2026 Les auteurs du Calendrier perpétuel
// SPDX-License-Identifier: GPL-3.0-or-later

#include "drawing/moon_pictures.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace {

const QColor DarkSide(58, 64, 92);
const QColor LitSide(255, 240, 140);
const QColor Rim(30, 30, 40);

// The lit part of a disc of radius 1 at the origin for a phase angle of `eighth` × 45
// degrees (0 new, 180 full): a half disc on the lit side, less (crescent) or plus
// (gibbous) the ellipse of the terminator, whose half-width is |cos angle|.
QPainterPath litPart(int eighth)
{
    const double angle = eighth * std::numbers::pi / 4;
    const double cosine = std::cos(angle);
    const double terminator = std::abs(cosine);
    QPainterPath half;
    half.moveTo(0, -1);
    half.arcTo(QRectF(-1, -1, 2, 2), 90, -180);  // the right half, top to bottom
    half.closeSubpath();
    QPainterPath ellipse;
    ellipse.addEllipse(QPointF(0, 0), terminator, 1);
    QPainterPath lit = cosine > 0 ? half.subtracted(ellipse) : half.united(ellipse);
    if (eighth > 4)  // waning: lit on the left
        lit = QTransform::fromScale(-1, 1).map(lit);
    return lit;
}

}  // namespace

QImage MoonPicture(int eighth, int pixels)
{
    eighth = ((eighth % 8) + 8) % 8;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double radius = pixels / 2.0 - 1;
    p.translate(pixels / 2.0, pixels / 2.0);
    p.setPen(QPen(Rim, 1));
    p.setBrush(DarkSide);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    if (eighth != 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(LitSide);
        p.drawPath(QTransform::fromScale(radius, radius).map(litPart(eighth)));
    }
    return image;
}

const QIcon& MoonIcon(int eighth)
{
    // Pixmaps need the application: the icons go with it, before the platform does.
    static std::array<QIcon, 8>* icons = nullptr;
    if (!icons) {
        icons = new std::array<QIcon, 8>;
        for (int e = 0; e < 8; ++e) {
            QIcon& icon = (*icons)[std::size_t(e)];
            icon.addPixmap(QPixmap::fromImage(MoonPicture(e, 16)));
            icon.addPixmap(QPixmap::fromImage(MoonPicture(e, 32)));
        }
        qAddPostRoutine([] {
            delete icons;
            icons = nullptr;
        });
    }
    return (*icons)[std::size_t(((eighth % 8) + 8) % 8)];
}
